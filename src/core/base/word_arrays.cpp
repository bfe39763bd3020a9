/*
 * Treats an int array as a run of bytes, two to an element with the low byte first, and converts
 * between that view and bytes or strings. Reads and writes by byte index share one bounds test,
 * and a byte outside the array is dropped or reads as 0. Runs of bytes are stored as signed 16-bit
 * words, while single-byte writes and the image swap leave elements in 0..65535.
 */
#include "core/base/word_arrays.h"

#include <algorithm>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"

namespace keldrave {
namespace {

constexpr int byte_mask = 0xFF;

bool has_byte(std::span<const int> array, std::int64_t index) {
    // The sign is tested by itself because -1 / 2 rounds to 0 and would pass.
    return index >= 0 && index / bytes_per_word < std::ssize(array);
}

bool is_low_byte(std::int64_t index) {
    return index % bytes_per_word == 0;
}

int low_byte(int word) {
    return word & byte_mask;
}

int high_byte(int word) {
    // The mask also removes the sign bits that the shift brings in: -2 gives 255.
    return low_byte(word >> 8);
}

int unsigned_word(int low, int high) {
    return low | high << 8;
}

// One of a run of bytes that are stored in rising order.
void store_next_byte(std::span<int> array, std::int64_t index, std::uint8_t byte) {
    if (!has_byte(array, index)) return;
    int& element = array[index / bytes_per_word];
    // A low byte replaces the whole element, so a run that ends on one leaves a high byte of 0.
    // Bytes 0x34 and 0x12 make 4660; two of 0xFF make -1.
    element = is_low_byte(index) ? byte : wrap16(unsigned_word(low_byte(element), byte));
}

}  // namespace

void fill_int_array(std::span<int> array, int last, int value) {
    for (int i = 0; i <= last && is_index(i, array); ++i) array[i] = value;
}

void bytes_to_words(std::span<const std::uint8_t> bytes, std::span<int> words) {
    for (std::int64_t i = 0; i < std::ssize(bytes); ++i) store_next_byte(words, i, bytes[i]);
}

std::vector<std::uint8_t> words_to_bytes(std::span<const int> words) {
    std::vector<std::uint8_t> bytes(words.size() * bytes_per_word);
    auto next = bytes.begin();
    for (const int word : words) {
        *next++ = low_byte(word);
        *next++ = high_byte(word);
    }
    return bytes;
}

void put_words(std::vector<std::uint8_t>& bytes, std::int64_t first, std::span<const int> words) {
    const std::vector<std::uint8_t> patch = words_to_bytes(words);
    const std::int64_t start = first * bytes_per_word;
    // Never shrinks, and fills any gap before `start` with zeros. Two words at 3 take bytes 6..9,
    // so the vector ends up with at least 10.
    bytes.resize(std::max<std::int64_t>(std::ssize(bytes), start + std::ssize(patch)));
    std::ranges::copy(patch, bytes.begin() + start);
}

std::string array_to_string(std::span<const int> array, int offset, int length) {
    std::string text;
    for (int index = offset; std::ssize(text) < length && has_byte(array, index); ++index) {
        text += static_cast<char>(read_array_byte(array, index));
    }
    return text;
}

void string_to_array(std::string_view text, std::span<int> array, int offset) {
    std::int64_t index = offset;
    for (const char character : text) store_next_byte(array, index++, character);
}

int read_array_byte(std::span<const int> array, int index) {
    if (!has_byte(array, index)) return 0;
    const int element = array[index / bytes_per_word];
    return is_low_byte(index) ? low_byte(element) : high_byte(element);
}

void write_array_byte(std::span<int> array, int index, int value) {
    const int byte = low_byte(value);
    // 300 is stored as 44, and 256 is logged as discarded.
    if (byte != value) {
        debug_log("Warning: {} is not an 8-bit number. Discarding bits: {}", value, value - byte);
    }
    if (!has_byte(array, index)) return;
    int& element = array[index / bytes_per_word];
    element = is_low_byte(index) ? unsigned_word(byte, high_byte(element))
                                 : unsigned_word(low_byte(element), byte);
}

void swap_image_words(std::span<int> image, int width, int height) {
    constexpr int pixels_per_word = 4;
    constexpr int header_words = 2;
    const std::int64_t count = std::int64_t{width} * height / pixels_per_word;
    // An 8 by 4 image has 8 words and needs 10 elements; one that does not fit is left unchanged,
    // without a header.
    if (!in_range(count, 0, std::ssize(image) - header_words)) return;
    // Runs from the end because each word moves two elements up, where a forward pass would
    // overwrite words not yet read. The header goes in last for the same reason.
    for (std::int64_t i = count - 1; i >= 0; --i) {
        image[i + header_words] = unsigned_word(high_byte(image[i]), low_byte(image[i]));
    }
    image[0] = width;
    image[1] = height;
}

}  // namespace keldrave
