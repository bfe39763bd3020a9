/*
 * Keeps the front part of a lump in memory, serves record reads and writes from it, and puts the
 * file back together in store(). The constructor does the only reading until then, and writes
 * change nothing on the disk, so a caller that wants its changes kept has to call store() last. A
 * missing lump is an empty optional, which the first write turns into an empty buffer.
 */
#include "data/upgrade/lump_copy.h"

#include <algorithm>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/binary_file.h"
#include "core/files/files.h"
#include "core/files/write_failure.h"
#include "data/upgrade/lump_edits.h"

namespace keldrave {

LumpCopy::LumpCopy(const Path& file, std::int64_t reach) : file_(file) {
    BinaryFile lump = open_for_reading(file);
    if (!lump) {
        // Tells a file that exists but does not open from one that is absent; only the latter may
        // be created by store().
        unopenable_ = name_is_taken(file);
        return;
    }
    length_ = lump.size();
    std::vector<std::uint8_t> content(
        std::min({length_, std::max<std::int64_t>(reach, 0), max_lump_bytes}));
    lump.read(content);
    bytes_ = std::move(content);
}

bool LumpCopy::load_record(std::span<int> buffer, int count, int n) const {
    if (count <= 0) return false;
    const std::span<int> record = buffer.first(clamp(count, 0, saturate(std::ssize(buffer))));
    if (!bytes_) {
        // In the words of loadrecord_by_name.
        debug_log("File not found loading record {} from {}", n, file_.string());
        std::ranges::fill(record, 0);
        return false;
    }
    const std::int64_t start = std::int64_t{n} * count * bytes_per_word;
    // A record that is only partly held counts as absent, and the buffer keeps its old content.
    if (start < 0 || start + std::int64_t{count} * bytes_per_word > std::ssize(*bytes_)) {
        return false;
    }
    bytes_to_words(std::span(*bytes_).subspan(start, record.size() * bytes_per_word), record);
    return true;
}

bool LumpCopy::read_record(int n, std::span<int> words) const {
    if (!bytes_) return false;
    std::vector<std::uint8_t> record(words.size() * bytes_per_word);
    const std::int64_t start = std::int64_t{n} * std::ssize(record);
    const std::int64_t size = std::ssize(*bytes_);
    if (start >= 0 && start < size) {
        // Here a partial record does count: with 80-byte records in 200 held bytes, record 2
        // starts at 160, gets 40 bytes and ends in 40 zeros. A record wholly outside reads as
        // zeros.
        const std::int64_t length = std::min(std::ssize(record), size - start);
        std::copy_n(bytes_->begin() + start, length, record.begin());
    }
    bytes_to_words(record, words);
    return true;
}

void LumpCopy::write_record(int n, std::span<const int> words) {
    // Even a record before the start, which is not written, creates a missing lump.
    if (!bytes_) bytes_.emplace();
    written_ = true;
    if (n >= 0) put_words(*bytes_, std::int64_t{n} * std::ssize(words), words);
}

int LumpCopy::records_held(int count, int size) const {
    if (count <= 0 || size <= 0) return larger(count, 0);
    // The disk length covers what was not read in, and the buffer's size what writes have added.
    const std::int64_t length = bytes_ ? std::max(length_, std::ssize(*bytes_)) : 0;
    // Rounds up for a partial last record: 250 bytes in records of 100 give 3.
    return static_cast<int>(std::min<std::int64_t>((length + size - 1) / size, count));
}

void LumpCopy::store() const {
    if (!written_) return;
    if (unopenable_) {
        report_write_failure();
        return;
    }
    if (!check_lump_length(file_, length_)) return;
    std::vector<std::uint8_t> content = *bytes_;
    if (std::ssize(content) < length_) {
        // What lies beyond the records is kept as it is.
        BinaryFile lump = open_for_reading(file_);
        lump.seek(std::ssize(content));
        content.resize(length_);
        lump.read(std::span(content).subspan(std::ssize(*bytes_)));
    }
    replace_file(file_, content);
}

}  // namespace keldrave
