#include "data/upgrade/lump_copy.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "core/backend/system.h"
#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/binary_file.h"
#include "core/files/files.h"
#include "core/files/letter_case.h"
#include "core/files/records.h"

namespace keldrave {

LumpCopy::LumpCopy(const Path& file) : file_(file) {
    Stream stream = open_stream(resolve_case(file), OpenMode::read);
    const int reason = errno;
    if (!stream) {
        // The reading routines log any other failure, and do so for every record.
        on_disk_ = reason != ENOENT && reason != ENOTDIR;
        return;
    }
    BinaryFile lump(std::move(stream));
    std::vector<std::uint8_t> content(lump.size());
    if (lump.read(content) == content.size()) {
        bytes_ = std::move(content);
    } else {
        on_disk_ = true;
    }
}

bool LumpCopy::load_record(std::span<int> buffer, int count, int n) const {
    if (on_disk_) return loadrecord_by_name(buffer, file_, count, n);
    if (count <= 0) return false;
    const std::span<int> record = buffer.first(clamp(count, 0, saturate(std::ssize(buffer))));
    if (!bytes_) {
        // In the words of loadrecord_by_name.
        debug_log("File not found loading record {} from {}", n, file_.string());
        std::ranges::fill(record, 0);
        return false;
    }
    const std::int64_t start = std::int64_t{n} * count * bytes_per_word;
    if (start < 0 || start + std::int64_t{count} * bytes_per_word > std::ssize(*bytes_)) {
        return false;
    }
    bytes_to_words(std::span(*bytes_).subspan(start, record.size() * bytes_per_word), record);
    return true;
}

bool LumpCopy::read_record(int n, std::span<int> words) const {
    if (on_disk_) return keldrave::read_record(file_, n, words);
    if (!bytes_) return false;
    std::vector<std::uint8_t> record(words.size() * bytes_per_word);
    const std::int64_t start = std::int64_t{n} * std::ssize(record);
    const std::int64_t size = std::ssize(*bytes_);
    if (start >= 0 && start < size) {
        const std::int64_t length = std::min(std::ssize(record), size - start);
        std::copy_n(bytes_->begin() + start, length, record.begin());
    }
    bytes_to_words(record, words);
    return true;
}

void LumpCopy::write_record(int n, std::span<const int> words) {
    if (on_disk_) {
        keldrave::write_record(file_, n, words);
        return;
    }
    // Even a record before the start, which is not written, creates a missing lump.
    if (!bytes_) bytes_.emplace();
    written_ = true;
    if (n >= 0) put_words(*bytes_, std::int64_t{n} * std::ssize(words), words);
}

int LumpCopy::records_held(int count, int size) const {
    if (on_disk_ || count <= 0 || size <= 0) return larger(count, 0);
    const std::int64_t length = bytes_ ? std::ssize(*bytes_) : 0;
    return static_cast<int>(std::min<std::int64_t>((length + size - 1) / size, count));
}

void LumpCopy::store() const {
    if (written_) replace_file(file_, *bytes_);
}

}  // namespace keldrave
