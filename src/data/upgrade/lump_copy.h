// A lump held in memory while its records are read and written one at a time, with the results
// that the record routines would have on the disk, and stored again in one replacement. Long runs
// of records then cost no file opening each.
//
// Only the part of the lump that the records reach is read, so that a lump far longer than its
// records costs no more than they do. One longer than any lump can be is never written back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/base/path.h"

namespace keldrave {

class LumpCopy {
public:
    // Holds the lump's first `reach` bytes, where the records lie that are to be read and
    // written. A lump that cannot be opened, for whatever reason, is missing; the reason is
    // logged here, once.
    LumpCopy(const Path& file, std::int64_t reach);

    // As loadrecord_by_name, into a buffer that holds the record: false unless the whole record is
    // there. A missing lump is logged, and the record reads as zeros.
    bool load_record(std::span<int> buffer, int count, int n) const;

    // As read_record and write_record, for records as large as the buffer. A missing lump reads as
    // nothing and is created by a write.
    bool read_record(int n, std::span<int> words) const;
    void write_record(int n, std::span<const int> words);

    // How many of the first `count` records of `size` bytes the lump has, in whole or in part;
    // those after them read as zeros or not at all.
    int records_held(int count, int size) const;

    // Whether reading a record may log, as it does for a missing lump.
    bool logs_reads() const { return !bytes_; }

    // Replaces the file, if anything was written: with what was held and the rest of the lump as
    // it was. A lump that was there but could not be opened cannot be replaced either, and one
    // that is too long is left as it is, which is logged.
    void store() const;

private:
    Path file_;
    std::optional<std::vector<std::uint8_t>> bytes_;  // nothing for a missing lump
    std::int64_t length_ = 0;                         // of the whole lump on the disk
    bool unopenable_ = false;
    bool written_ = false;
};

}  // namespace keldrave
