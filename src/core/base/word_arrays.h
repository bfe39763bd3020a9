// Game data is 16-bit little-endian words, held in memory one word to an int. This is the way
// between such arrays and their bytes: byte k is the low half of element k / 2 when k is even and
// the high half when it is odd. Bytes outside an array read as 0 and are never written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keldrave {

constexpr int bytes_per_word = 2;

// Sets elements 0..last, as far as the array has them.
void fill_int_array(std::span<int> array, int last, int value);

// Fills as many elements as there are bytes for, sign-extended; an odd last byte gives 0..255.
void bytes_to_words(std::span<const std::uint8_t> bytes, std::span<int> words);

// The low 16 bits of every element, low byte first.
std::vector<std::uint8_t> words_to_bytes(std::span<const int> words);

// Stores the words from word `first` on, which is not negative. The bytes grow as needed.
void put_words(std::vector<std::uint8_t>& bytes, std::int64_t first, std::span<const int> words);

// `length` bytes from byte `offset` on. The text ends early where the array does.
std::string array_to_string(std::span<const int> array, int offset, int length);

// Stores the text from byte `offset` on. A byte at an even position clears the high half of its
// element, so a text that ends there is followed by a zero.
void string_to_array(std::string_view text, std::span<int> array, int offset);

// Byte `index` as 0..255.
int read_array_byte(std::span<const int> array, int index);

// Replaces one byte and leaves the element unsigned. A value outside 0..255 is logged and cut.
void write_array_byte(std::span<int> array, int index, int value);

// Turns an image of width * height / 4 words into one that starts with its width and height, and
// swaps the two bytes of each word. Does nothing unless there is room for the two extra words.
void swap_image_words(std::span<int> image, int width, int height);

}  // namespace keldrave
