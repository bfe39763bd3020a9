// The ways in which text lies inside records of 16-bit words, held one word to an int. Words
// outside the buffer read as 0 and are not written.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace keldrave {

// A byte string is a length at `index`, then two characters to a word, the first in the low byte.
std::string read_buffer_byte_string(std::span<const int> buffer, int index, int max);
void write_buffer_byte_string(std::string_view text, std::span<int> buffer, int index, int width);

// A word string is a length at `index`, then, after `gap` unused words, one character to a word.
// Words outside 0..255 are skipped.
std::string read_buffer_word_string(std::span<const int> buffer, int index, int max, int gap = 0);
void write_buffer_word_string(std::string_view text, std::span<int> buffer, int index, int max,
                              int gap = 0);

// A string of a compiled script is a length at `index`, then four characters to a 32-bit int, the
// first in the lowest byte. It ends with the data at the latest.
std::string read_int_packed_string(std::span<const int> data, int index = 0);

}  // namespace keldrave
