/*
 * Reads and writes text in word buffers, in layouts that differ in how many characters share a
 * word. The lengths come from the data, so each reader limits them before it takes characters. A
 * writer cuts the text to its room, stores the cut length and fills the rest with zeros, so no end
 * of a longer old text stays behind.
 */
#include "data/encoding/buffer_strings.h"

#include <algorithm>
#include <cstdint>

#include "core/base/numbers.h"
#include "core/base/word_arrays.h"

namespace keldrave {
namespace {

void put_word(std::span<int> buffer, int index, int value) {
    if (is_index(index, buffer)) buffer[index] = value;
}

}  // namespace

std::string read_buffer_byte_string(std::span<const int> buffer, int index, int max) {
    const int length = clamp(entry_or(buffer, index), 0, max);
    return array_to_string(buffer, (index + 1) * bytes_per_word, length);
}

void write_buffer_byte_string(std::string_view text, std::span<int> buffer, int index, int width) {
    std::string field(text.substr(0, width));
    put_word(buffer, index, static_cast<int>(field.size()));
    // An odd width is rounded up so that whole words are written: width 5 gives six bytes, or
    // three words.
    field.resize(width + width % 2);
    string_to_array(field, buffer, (index + 1) * bytes_per_word);
}

std::string read_buffer_word_string(std::span<const int> buffer, int index, int max, int gap) {
    const int length = clamp(entry_or(buffer, index), 0, max);
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int code = entry_or(buffer, index + gap + 1 + i);
        if (in_range(code, 0, 255)) text += static_cast<char>(code);
    }
    return text;
}

void write_buffer_word_string(std::string_view text, std::span<int> buffer, int index, int max,
                              int gap) {
    text = text.substr(0, max);
    put_word(buffer, index, static_cast<int>(text.size()));
    for (int i = 0; i < max; ++i) {
        // Without the unsigned char, a character above 127 could be stored as a negative word,
        // which the reader skips.
        put_word(buffer, index + gap + 1 + i, static_cast<unsigned char>(entry_or(text, i)));
    }
}

std::string read_int_packed_string(std::span<const int> data, int index) {
    constexpr int characters_per_int = 4;
    if (!is_index(index, data)) return {};
    const std::span<const int> packed = data.subspan(index + 1);
    const std::int64_t length =
        std::min<std::int64_t>(data[index], std::ssize(packed) * characters_per_int);
    std::string text;
    for (int i = 0; i < length; ++i) {
        // Character 5 comes from packed[1], shifted right by 8 bits.
        text += static_cast<char>(packed[i / characters_per_int] >> (i % characters_per_int * 8));
    }
    return text;
}

}  // namespace keldrave
