// Files made of records of one size. There are two families, which differ at the end of a file:
// `loadrecord` refuses a record that is not all there, and `read_record` completes it with zeros.
// A negative record number (but for `next_record`) lies outside the file, and is never written.
#pragma once

#include <cstdint>
#include <span>

#include "core/base/path.h"
#include "core/files/binary_file.h"

namespace keldrave {

// As a record number: the record at the file's current position.
constexpr int next_record = -1;

// Reads record `n` of `count` words. False, with the buffer untouched, unless the whole record is
// in the file. A buffer that is too short is logged and gets the words that fit.
bool loadrecord(std::span<int> buffer, BinaryFile& file, int count, int n = next_record);

// Words that the buffer lacks are written as 0.
void storerecord(std::span<const int> buffer, BinaryFile& file, int count, int n = next_record);

// A missing file is logged, and the record reads as zeros.
bool loadrecord_by_name(std::span<int> buffer, const Path& file, int count, int n);

// Creates a missing file. Returns whether the record was written.
bool storerecord_by_name(std::span<const int> buffer, const Path& file, int count, int n);

// Reads record `n`, which is as large as the buffer. False, silently and with the buffer untouched,
// when the file cannot be read.
bool read_record(const Path& file, int n, std::span<int> words);
bool read_record(const Path& file, int n, std::span<std::uint8_t> bytes);

// Creates or extends the file as needed. Returns whether the record was written.
bool write_record(const Path& file, int n, std::span<const int> words);
bool write_record(const Path& file, int n, std::span<const std::uint8_t> bytes);

// For records of `size` bytes, which may be odd or differ from the buffer's size. Only what both
// the record and the buffer have is moved.
bool read_record(const Path& file, int n, std::span<int> words, int size);
bool write_record(const Path& file, int n, std::span<const int> words, int size);
bool read_record(const Path& file, int n, std::span<std::uint8_t> bytes, int size);
bool write_record(const Path& file, int n, std::span<const std::uint8_t> bytes, int size);

}  // namespace keldrave
