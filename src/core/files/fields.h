// Single words, bytes and strings of an open file. Positions here count bytes from 1; 0 and
// `current_position` mean where the last call left off, and any other negative one moves nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/files/binary_file.h"

namespace keldrave {

constexpr int current_position = -1;

// A signed 16-bit word, and a byte 0..255. Past the end of the file they are 0.
int read_word(BinaryFile& file, std::int64_t position = current_position);
int read_byte(BinaryFile& file, std::int64_t position = current_position);

// These keep the low 16 or 8 bits. Mind where each takes its position.
void write_word(BinaryFile& file, int value);
void write_word(BinaryFile& file, std::int64_t position, int value);
void write_raw_word(BinaryFile& file, std::int64_t position, std::array<std::uint8_t, 2> bytes);
void write_byte(BinaryFile& file, int value, std::int64_t position = current_position);

// A signed 32-bit number at the current position: two words, the low one first.
int read_long(BinaryFile& file);
void write_long(BinaryFile& file, int value);

// A run of words from the current position on.
void read_words(BinaryFile& file, std::span<int> words);
void write_words(BinaryFile& file, std::span<const int> words);

// A length word, then a zero-filled slot of `max_length` characters, each in a word of its own.
std::string read_word_string(BinaryFile& file, int max_length);
void write_word_string(BinaryFile& file, int max_length, std::string_view text);

// The same with a byte for each character.
std::string read_byte_string(BinaryFile& file, int max_length);
void write_byte_string(BinaryFile& file, int max_length, std::string_view text);

}  // namespace keldrave
