/*
 * Keeps a position of its own apart from the C stream's and reconciles the two only when bytes
 * move. Seeking and skipping just change a number; reads and writes go through prepare, which
 * seeks if the place or the direction has changed. Both advance by the full requested length even
 * when fewer bytes were moved, so later fields keep their places. A failed write is remembered as
 * long as the object lives, so a caller can write a whole series and ask flush once at the end.
 */
#include "core/files/binary_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/files/letter_case.h"
#include "core/files/write_failure.h"

namespace keldrave {

BinaryFile::BinaryFile(const Path& file, OpenMode mode) {
    const Path resolved = resolve_case(file);
    std::error_code error;
    // symlink_status looks at the link itself, so a link that leads nowhere counts as existing and
    // is not announced as a new name in this folder.
    if (mode == OpenMode::read ||
        std::filesystem::exists(std::filesystem::symlink_status(resolved, error))) {
        stream_ = open_stream(resolved, mode);
        return;
    }
    // Has to be made before the file is opened, while the folder still has its old time; added()
    // then follows only if the file really came into being.
    const OwnChange creation(resolved);
    stream_ = open_stream(resolved, mode);
    if (stream_) creation.added();
}

BinaryFile::BinaryFile(Stream stream) : stream_(std::move(stream)) {}

std::int64_t BinaryFile::size() {
    flush();
    return stream_ ? stream_length(stream_.get()) : 0;
}

std::size_t BinaryFile::read(std::span<std::uint8_t> bytes) {
    std::size_t count = 0;
    if (!bytes.empty() && prepare(Access::reading)) {
        count = std::fread(bytes.data(), 1, bytes.size(), stream_.get());
        stream_position_ += static_cast<std::int64_t>(count);
        std::clearerr(stream_.get());
    }
    // With 4 bytes left, a read of 10 returns 4, zeroes the other 6 and moves position_ by 10 but
    // stream_position_ by 4, so the next access seeks.
    std::ranges::fill(bytes.subspan(count), 0);
    position_ += std::ssize(bytes);
    return count;
}

std::string BinaryFile::read_text(std::size_t length) {
    std::string text(length, '\0');
    read({reinterpret_cast<std::uint8_t*>(text.data()), length});
    return text;
}

void BinaryFile::write(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    std::size_t count = 0;
    if (prepare(Access::writing)) {
        count = std::fwrite(bytes.data(), 1, bytes.size(), stream_.get());
        stream_position_ += static_cast<std::int64_t>(count);
    }
    // A closed file or a negative position leaves the count at 0 and so is a failed write too.
    if (count != bytes.size()) fail();
    position_ += std::ssize(bytes);
}

void BinaryFile::write(std::string_view text) {
    write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void BinaryFile::write_from(BinaryFile& source, std::int64_t count) {
    if (count <= 0 || !flush()) return;
    if (source.flush()) {
        const std::int64_t copied =
            copy_range(source.stream_.get(), source.position_, stream_.get(), position_, count);
        source.skip(copied);
        skip(copied);
        count -= copied;
    }
    constexpr std::int64_t buffer_size = 128 * 1024;
    std::vector<std::uint8_t> buffer;
    // Does whatever copy_range left undone. If that is 300 KiB, the rounds take 128, 128 and 44;
    // past the end of the source they write zeros.
    for (; count > 0; count -= std::ssize(buffer)) {
        buffer.resize(std::min(count, buffer_size));
        source.read(buffer);
        write(buffer);
    }
}

bool BinaryFile::flush() {
    if (!stream_) return false;
    // fflush is undefined after a read, hence the test of the last access.
    if (last_access_ == Access::writing && std::fflush(stream_.get()) != 0) fail();
    return !write_failed_;
}

bool BinaryFile::flush_to_disk() {
    return flush() && sync_to_disk(stream_.get());
}

void BinaryFile::fail() {
    write_failed_ = true;
    report_write_failure();
}

// Brings the stream to `position_`. A stream also needs a seek between reading and writing.
bool BinaryFile::prepare(Access access) {
    if (!stream_ || position_ < 0) return false;
    const bool turns = last_access_ != Access::none && last_access_ != access;
    if (turns || stream_position_ != position_) {
        flush();
        if (std::fseek(stream_.get(), position_, SEEK_SET) != 0) return false;
        stream_position_ = position_;
    }
    last_access_ = access;
    return true;
}

}  // namespace keldrave
