#include "core/backend/system.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <span>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace keldrave {
namespace {

struct OpenFlags {
    int descriptor = 0;
    const char* stream = nullptr;
};

// Only reading follows a link.
OpenFlags flags_for(OpenMode mode) {
    switch (mode) {
        case OpenMode::update: return {O_RDWR | O_CREAT | O_NOFOLLOW, "r+b"};
        case OpenMode::rewrite: return {O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, "wb"};
        case OpenMode::create: return {O_WRONLY | O_CREAT | O_EXCL, "wb"};
        case OpenMode::read: break;
    }
    return {O_RDONLY, "rb"};
}

bool is_regular_file(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

struct CloseDescriptor {
    explicit CloseDescriptor(int open) : descriptor(open) {}
    CloseDescriptor(const CloseDescriptor&) = delete;
    CloseDescriptor& operator=(const CloseDescriptor&) = delete;
    ~CloseDescriptor() { close(descriptor); }

    int descriptor = -1;
};

// Fills `bytes` from `from` on, with zeros for what the file does not hold.
void read_at(int descriptor, std::int64_t from, std::span<char> bytes) {
    std::size_t count = 0;
    while (count < bytes.size()) {
        const ssize_t got = pread(descriptor, bytes.data() + count, bytes.size() - count,
                                  from + static_cast<std::int64_t>(count));
        if (got <= 0) break;
        count += static_cast<std::size_t>(got);
    }
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(count), bytes.end(), 0);
}

bool write_all(int descriptor, std::span<const char> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// A run of data in a file, from `start` up to `end`.
struct DataRun {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// The first run of data from `at` on and before `end`. Where the file system cannot tell a file's
// holes, the rest of it is one run; where only holes are left, there is none.
std::optional<DataRun> next_data_run(int descriptor, std::int64_t at, std::int64_t end) {
    const off64_t data = lseek(descriptor, at, SEEK_DATA);
    if (data < 0) return errno == ENXIO ? std::nullopt : std::optional<DataRun>({at, end});
    if (data >= end) return std::nullopt;
    const off64_t hole = lseek(descriptor, data, SEEK_HOLE);
    return DataRun{data, hole > data ? std::min(std::int64_t{hole}, end) : end};
}

// Writes bytes `at` to `end` of the source's range that starts at `from` to the same place of the
// destination: inside the kernel where it can, and through a buffer where it will not.
bool write_run(int source, std::int64_t from, int destination, std::int64_t at, std::int64_t end) {
    while (at < end) {
        off64_t read_at_offset = from + at;
        off64_t write_at_offset = at;
        const ssize_t copied =
            copy_file_range(source, &read_at_offset, destination, &write_at_offset,
                            static_cast<std::size_t>(end - at), 0);
        if (copied <= 0) break;
        at += copied;
    }
    constexpr std::int64_t buffer_size = 128 * 1024;
    std::vector<char> buffer;
    for (; at < end; at += std::ssize(buffer)) {
        buffer.resize(static_cast<std::size_t>(std::min(end - at, buffer_size)));
        read_at(source, from + at, buffer);
        if (lseek(destination, at, SEEK_SET) != at || !write_all(destination, buffer)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> environment_variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return value;
}

LocalTime local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec};
}

std::vector<Path> list_drives() {
    return {"/"};
}

std::string drive_label(const Path& drive) {
    return drive_has_media(drive) ? "" : "<not ready>";
}

bool drive_has_media(const Path& drive) {
    return access(drive.c_str(), R_OK | X_OK) == 0;
}

bool is_removable_drive(const Path& drive) {
    struct stat status {};
    if (stat(drive.c_str(), &status) != 0) return false;
    const Path device =
        fmt::format("/sys/dev/block/{}:{}", major(status.st_dev), minor(status.st_dev));
    // For a partition it is the disk around it that has the mark.
    return std::ifstream(device / "removable").get() == '1' ||
           std::ifstream(device / ".." / "removable").get() == '1';
}

Stream open_stream(const Path& file, OpenMode mode) {
    const OpenFlags flags = flags_for(mode);
    // Opening a pipe would wait for its other end; to a regular file O_NONBLOCK means nothing.
    const int descriptor = open(file.c_str(), flags.descriptor | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0) return nullptr;
    Stream stream(is_regular_file(descriptor) ? fdopen(descriptor, flags.stream) : nullptr);
    if (!stream) {
        close(descriptor);
        errno = ENOENT;
    }
    return stream;
}

std::int64_t stream_length(std::FILE* stream) {
    struct stat status {};
    return fstat(fileno(stream), &status) == 0 ? status.st_size : 0;
}

std::int64_t copy_range(std::FILE* source, std::int64_t from, std::FILE* destination,
                        std::int64_t to, std::int64_t count) {
    const int in = fileno(source);
    const int out = fileno(destination);
    struct stat source_status {};
    struct stat destination_status {};
    if (fstat(in, &source_status) != 0 || fstat(out, &destination_status) != 0) return 0;
    const std::int64_t end = std::min(from + count, std::int64_t{source_status.st_size});
    const bool keeps_holes = destination_status.st_size <= to;
    const off64_t source_offset = lseek(in, 0, SEEK_CUR);

    std::int64_t at = from;
    while (at < end) {
        std::int64_t run_end = end;
        if (keeps_holes) {
            const std::optional<DataRun> run = next_data_run(in, at, end);
            if (!run) {
                at = end;
                break;
            }
            at = run->start;
            run_end = run->end;
        }
        off64_t read_at = at;
        off64_t write_at = to + (at - from);
        const ssize_t copied = copy_file_range(in, &read_at, out, &write_at,
                                               static_cast<std::size_t>(run_end - at), 0);
        if (copied <= 0) break;
        at += copied;
    }
    if (keeps_holes) lseek(in, source_offset, SEEK_SET);
    // A hole that ends the range still counts towards the destination's length.
    if (at == end && at > from && keeps_holes && ftruncate(out, to + (at - from)) != 0) {
        return 0;
    }
    return at - from;
}

RangeWrite write_file_from_range(const Path& file, OpenMode mode, std::FILE* source,
                                 std::int64_t from, std::int64_t count) {
    const int descriptor =
        open(file.c_str(), flags_for(mode).descriptor | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0) return errno == EEXIST ? RangeWrite::name_taken : RangeWrite::not_opened;
    const CloseDescriptor closing{descriptor};
    if (!is_regular_file(descriptor)) return RangeWrite::not_opened;

    // Only the source's data is written. Its holes, and the zeros beyond its end, stay holes of
    // the new file, which is given its whole length at last; so a lump of a huge length that holds
    // next to nothing takes next to no room.
    const int source_descriptor = source == nullptr ? -1 : fileno(source);
    struct stat source_status {};
    const bool readable = source_descriptor >= 0 && fstat(source_descriptor, &source_status) == 0;
    const std::int64_t data_end =
        readable ? from + std::clamp<std::int64_t>(source_status.st_size - from, 0, count) : from;
    for (std::int64_t at = from; at < data_end;) {
        const std::optional<DataRun> run = next_data_run(source_descriptor, at, data_end);
        if (!run) break;
        if (!write_run(source_descriptor, from, descriptor, run->start - from, run->end - from)) {
            return RangeWrite::write_failed;
        }
        at = run->end;
    }
    if (ftruncate(descriptor, count) != 0) return RangeWrite::write_failed;
    return RangeWrite::written;
}

bool sync_to_disk(std::FILE* stream) {
    // Some file systems cannot be asked to, and say so with EINVAL.
    return std::fflush(stream) == 0 && (fsync(fileno(stream)) == 0 || errno == EINVAL);
}

void sync_folder_to_disk(const Path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

Stream lock_folder(const Path& folder, int patience_ms) {
    Stream handle(std::fopen(folder.c_str(), "re"));
    for (int waited = 0; handle && flock(fileno(handle.get()), LOCK_EX | LOCK_NB) != 0; ++waited) {
        if (errno != EWOULDBLOCK || waited >= patience_ms) return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return handle;
}

FolderCreation make_private_folder(const Path& folder) {
    if (mkdir(folder.c_str(), S_IRWXU) == 0) return FolderCreation::created;
    return errno == EEXIST ? FolderCreation::name_taken : FolderCreation::failed;
}

Path system_temp_folder() {
    return environment_variable("TMPDIR").value_or("/tmp");
}

}  // namespace keldrave
