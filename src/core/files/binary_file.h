// An open file. Reading past its end gives zeros, which the record loaders rely on; a file that
// could not be opened behaves like an empty one that takes no writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/backend/system.h"
#include "core/base/path.h"

namespace keldrave {

class BinaryFile {
public:
    BinaryFile() = default;
    explicit BinaryFile(const Path& file, OpenMode mode = OpenMode::read);

    // Takes over a stream that stands at its start.
    explicit BinaryFile(Stream stream);

    // Whether it is open.
    explicit operator bool() const { return stream_ != nullptr; }

    // Positions count bytes from 0 and may lie anywhere: before the start nothing is read or
    // written, and a write beyond the end fills the gap with zeros.
    std::int64_t size();
    std::int64_t position() const { return position_; }
    bool at_end() { return position_ >= size(); }
    void seek(std::int64_t position) { position_ = position; }
    void skip(std::int64_t count) { position_ += count; }

    // Fills all of `bytes`, and returns how many of them were in the file.
    std::size_t read(std::span<std::uint8_t> bytes);
    std::string read_text(std::size_t length);

    void write(std::span<const std::uint8_t> bytes);
    void write(std::string_view text);

    // Writes what reading `count` bytes from `source` gives.
    void write_from(BinaryFile& source, std::int64_t count);

    // Both tell whether the file is open and every write so far has worked. The second waits for
    // the disk itself.
    bool flush();
    bool flush_to_disk();

private:
    enum class Access { none, reading, writing };

    void fail();
    bool prepare(Access access);

    Stream stream_;
    std::int64_t position_ = 0;

    // Where the stream stands and what it did last, so that a run of small reads never seeks.
    std::int64_t stream_position_ = 0;
    Access last_access_ = Access::none;
    bool write_failed_ = false;
};

}  // namespace keldrave
