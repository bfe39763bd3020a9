// A lump held in memory while its records are read and written one at a time, with the results
// that the record routines would have on the disk, and stored again in one replacement. Long runs
// of records then cost no file opening each.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/base/path.h"

namespace keldrave {

class LumpCopy {
public:
    // A lump that is there but cannot be read stays on the disk, where each record is read and
    // logged as it always was.
    explicit LumpCopy(const Path& file);

    // As loadrecord_by_name, into a buffer that holds the record: false unless the whole record is
    // there. A missing lump is logged, and the record reads as zeros.
    bool load_record(std::span<int> buffer, int count, int n) const;

    // As read_record and write_record, for records as large as the buffer. A missing lump reads as
    // nothing and is created by a write.
    bool read_record(int n, std::span<int> words) const;
    void write_record(int n, std::span<const int> words);

    // How many of the first `count` records of `size` bytes the lump has, in whole or in part;
    // those after them read as zeros or not at all. All of them when it stays on the disk.
    int records_held(int count, int size) const;

    // Whether reading a record may log, as it does for a missing lump or one on the disk.
    bool logs_reads() const { return on_disk_ || !bytes_; }

    // Replaces the file, if anything was written.
    void store() const;

private:
    Path file_;
    bool on_disk_ = false;
    std::optional<std::vector<std::uint8_t>> bytes_;  // nothing for a missing lump
    bool written_ = false;
};

}  // namespace keldrave
