/*
 * Finds a record by multiplying its number by its size, and moves words or raw bytes between it
 * and a buffer. The `loadrecord` family works on an open file and can go on from its current
 * position; its by-name forms open the file for one record. In the other family, the overloads for
 * words convert to or from bytes, and the overloads for bytes with a size do the file access.
 */
#include "core/files/records.h"

#include <algorithm>
#include <vector>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/files.h"

namespace keldrave {
namespace {

// As much of the buffer as a record of `count` elements covers.
template <typename Element>
std::span<Element> covered(std::span<Element> buffer, int count) {
    // A negative count gives an empty span, and one beyond the buffer gives the whole buffer.
    return buffer.first(clamp(count, 0, saturate(std::ssize(buffer))));
}

// Moves to a record of `count` words, and returns the position of its end.
std::int64_t seek_record(BinaryFile& file, int count, int n) {
    // In 64 bits, so that the offset of a far record does not overflow an int. Record 2 of 3 words
    // starts at byte 12 and ends at 18.
    const std::int64_t size = std::int64_t{count} * bytes_per_word;
    if (n != next_record) file.seek(n * size);
    return file.position() + size;
}

int size_in_bytes(std::span<const int> words) {
    return saturate(std::ssize(words) * bytes_per_word);
}

}  // namespace

bool loadrecord(std::span<int> buffer, BinaryFile& file, int count, int n) {
    if (count <= 0) return false;
    if (count > std::ssize(buffer)) {
        debug_log("loadrecord: {} ints will not fit in {} element array", count, buffer.size());
    }
    const std::int64_t end = seek_record(file, count, n);
    // Checked before anything is read, which is what leaves the buffer untouched on failure.
    if (file.position() < 0 || end > file.size()) return false;
    std::vector<std::uint8_t> bytes(size_in_bytes(covered(buffer, count)));
    file.read(bytes);
    // A short buffer has read only part of the record. Moving to its end lets a following
    // `next_record` start at the right place.
    file.seek(end);
    bytes_to_words(bytes, buffer);
    return true;
}

void storerecord(std::span<const int> buffer, BinaryFile& file, int count, int n) {
    if (count <= 0) return;
    const std::int64_t end = seek_record(file, count, n);
    std::vector<std::uint8_t> bytes = words_to_bytes(covered(buffer, count));
    // Pads with zero bytes up to the full record: 3 words in a record of 5 grow from 6 bytes to
    // 10.
    bytes.resize(end - file.position());
    file.write(bytes);
}

bool loadrecord_by_name(std::span<int> buffer, const Path& file, int count, int n) {
    if (count <= 0) return false;
    if (BinaryFile source = open_for_reading(file)) return loadrecord(buffer, source, count, n);
    debug_log("File not found loading record {} from {}", n, file.string());
    // Only a file that cannot be opened clears the buffer; a record that is not all there leaves
    // the old words in it.
    std::ranges::fill(covered(buffer, count), 0);
    return false;
}

bool storerecord_by_name(std::span<const int> buffer, const Path& file, int count, int n) {
    BinaryFile destination(file, OpenMode::update);
    storerecord(buffer, destination, count, n);
    // `storerecord` returns nothing, so the outcome is taken from the flush.
    return destination.flush();
}

bool read_record(const Path& file, int n, std::span<int> words) {
    return read_record(file, n, words, size_in_bytes(words));
}

bool read_record(const Path& file, int n, std::span<std::uint8_t> bytes) {
    return read_record(file, n, bytes, saturate(std::ssize(bytes)));
}

bool write_record(const Path& file, int n, std::span<const int> words) {
    return write_record(file, n, words, size_in_bytes(words));
}

bool write_record(const Path& file, int n, std::span<const std::uint8_t> bytes) {
    return write_record(file, n, bytes, saturate(std::ssize(bytes)));
}

bool read_record(const Path& file, int n, std::span<int> words, int size) {
    // Limited by both the record and the buffer, while the full `size` is still passed on to find
    // the record. With a size of 5 and room for two words, record 2 starts at byte 10 and its
    // first 4 bytes are read.
    std::vector<std::uint8_t> bytes(clamp(size, 0, size_in_bytes(words)));
    if (!read_record(file, n, bytes, size)) return false;
    bytes_to_words(bytes, words);
    return true;
}

bool write_record(const Path& file, int n, std::span<const int> words, int size) {
    return write_record(file, n, words_to_bytes(words), size);
}

bool read_record(const Path& file, int n, std::span<std::uint8_t> bytes, int size) {
    BinaryFile source = open_for_reading(file);
    if (!source) return false;
    source.seek(std::int64_t{n} * size);
    source.read(covered(bytes, size));
    return true;
}

bool write_record(const Path& file, int n, std::span<const std::uint8_t> bytes, int size) {
    BinaryFile destination(file, OpenMode::update);
    // The position depends on the record's size, not on how much the buffer holds, so a short
    // buffer does not shift the records.
    destination.seek(std::int64_t{n} * size);
    destination.write(covered(bytes, size));
    return destination.flush();
}

}  // namespace keldrave
