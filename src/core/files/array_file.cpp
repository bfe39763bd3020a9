#include "core/files/array_file.h"

#include <vector>

#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/fields.h"
#include "core/files/files.h"

namespace keldrave {
namespace {

constexpr int marker = 0xFD;
constexpr int unused_segment = 0x9999;
constexpr int unused_offset = 0;
constexpr int length_position = 6;

// Half a word at the end counts only after an even number of whole ones.
int words_in(int length) {
    return larger(0, round_half_even(length / 2.0 - 1) + 1);
}

}  // namespace

ArrayFileState read_bsave(const Path& file, std::span<int> array) {
    BinaryFile source = open_for_reading(file);
    if (!source) return ArrayFileState::missing;
    const bool marked = read_byte(source) == marker;
    const int length = read_word(source, length_position);
    std::vector<std::uint8_t> bytes(words_in(length) * bytes_per_word);
    source.read(bytes);
    bytes_to_words(bytes, array);
    return marked ? ArrayFileState::good : ArrayFileState::bad_marker;
}

bool save_bsave(const Path& file, std::span<const int> array, int length) {
    std::vector<std::uint8_t> data = words_to_bytes(array);
    const bool too_short = std::ssize(data) < length;
    data.resize(larger(length, 0));
    // An odd last byte is never padding: it falls back on the array's last element.
    if (too_short && length % bytes_per_word != 0 && !array.empty()) data.back() = array.back();

    std::vector<std::uint8_t> content =
        words_to_bytes(std::array{unused_segment, unused_offset, length});
    content.insert(content.begin(), marker);
    content.insert(content.end(), data.begin(), data.end());
    return replace_file(file, content);
}

}  // namespace keldrave
