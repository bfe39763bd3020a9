#include "core/files/disk_faults.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keldrave::test {
namespace {

namespace fs = std::filesystem;

struct Room {
    std::mutex mutex;
    std::condition_variable ran_out_signal;
    std::string folder;  // absolute, and ending in "/"
    std::int64_t bytes = 0;
    std::string held;
    bool ran_out = false;
    std::set<std::string> files;  // every one written so far
};

Room room;
// While this is true, only `held`, `ran_out` and `files` of `room` change, under its mutex.
std::atomic<bool> limited = false;

std::optional<std::string> file_in_folder(int descriptor) {
    std::array<char, 4096> target{};
    const ssize_t length =
        readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), target.data(), target.size());
    if (length <= 0) return std::nullopt;
    std::string file(target.data(), static_cast<std::size_t>(length));
    if (!file.starts_with(room.folder)) return std::nullopt;
    return file;
}

// Writes go to the ends of files, so the room that they take is what the files hold.
std::int64_t used_room() {
    std::int64_t used = 0;
    for (const std::string& file : room.files) {
        struct stat status {};
        if (stat(file.c_str(), &status) == 0) used += status.st_size;
    }
    return used;
}

void wait_if_held(const std::string& file) {
    std::unique_lock lock(room.mutex);
    if (room.held.empty() || fs::path(file).filename() != room.held) return;
    room.held.clear();
    room.ran_out_signal.wait_for(lock, std::chrono::seconds(1), [] { return room.ran_out; });
}

// `write` is given the count of bytes that it may write.
template <class Write>
ssize_t within_room(int descriptor, std::size_t count, const Write& write) {
    if (!limited) return write(count);
    const std::optional<std::string> file = file_in_folder(descriptor);
    if (!file) return write(count);
    wait_if_held(*file);
    const std::lock_guard lock(room.mutex);
    room.files.insert(*file);
    const auto left = static_cast<std::size_t>(std::max<std::int64_t>(0, room.bytes - used_room()));
    if (count > left) {
        room.ran_out = true;
        room.ran_out_signal.notify_all();
    }
    if (left == 0 && count > 0) {
        errno = ENOSPC;
        return -1;
    }
    return write(std::min(count, left));
}

struct Appearing {
    std::string file;  // absolute
    std::string content;
};

Appearing appearing;
// `appearing` changes only while this is false.
std::atomic<bool> will_appear = false;

void appear_if_due(const char* file) {
    if (!will_appear || fs::absolute(file).lexically_normal() != appearing.file) return;
    if (!will_appear.exchange(false)) return;
    std::ofstream(appearing.file, std::ios::binary) << appearing.content;
}

}  // namespace

LimitedRoom::LimitedRoom(const fs::path& folder, std::int64_t bytes, std::string held) {
    // A process that has changed its user may not read its own /proc/self/fd otherwise.
    prctl(PR_SET_DUMPABLE, 1);
    const std::lock_guard lock(room.mutex);
    room.folder = (fs::canonical(folder) / "").string();
    room.bytes = bytes;
    room.held = std::move(held);
    room.ran_out = false;
    room.files.clear();
    limited = true;
}

LimitedRoom::~LimitedRoom() {
    limited = false;
}

AppearingFile::AppearingFile(const fs::path& file, std::string content) {
    appearing = {fs::absolute(file).lexically_normal().string(), std::move(content)};
    will_appear = true;
}

AppearingFile::~AppearingFile() {
    will_appear = false;
}

}  // namespace keldrave::test

extern "C" int __real_open(const char* file, int flags, ...);

extern "C" int __wrap_open(const char* file, int flags, ...) {
    keldrave::test::appear_if_due(file);
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return __real_open(file, flags, mode);
}

extern "C" ssize_t __real_write(int descriptor, const void* data, std::size_t count);

extern "C" ssize_t __wrap_write(int descriptor, const void* data, std::size_t count) {
    return keldrave::test::within_room(descriptor, count, [&](std::size_t allowed) {
        return __real_write(descriptor, data, allowed);
    });
}

extern "C" ssize_t __real_copy_file_range(int source, loff_t* source_at, int destination,
                                          loff_t* destination_at, std::size_t count,
                                          unsigned int flags);

extern "C" ssize_t __wrap_copy_file_range(int source, loff_t* source_at, int destination,
                                          loff_t* destination_at, std::size_t count,
                                          unsigned int flags) {
    return keldrave::test::within_room(destination, count, [&](std::size_t allowed) {
        return __real_copy_file_range(source, source_at, destination, destination_at, allowed,
                                      flags);
    });
}
