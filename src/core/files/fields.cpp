/*
 * Turns fields into little-endian bytes of a BinaryFile and back. Single words and bytes pass
 * through move_to, which converts the position and decides whether anything is read or written at
 * all. Longs and strings are built from those calls, each going on where the last one stopped, so
 * the order of the calls is the layout in the file.
 */
#include "core/files/fields.h"

#include <vector>

#include "core/base/numbers.h"
#include "core/base/word_arrays.h"

namespace keldrave {
namespace {

// Position 1 seeks to byte 0, while 0 and -1 stay where the file is. For -2 the result is false:
// readers then return 0, writers write nothing, and the file does not move.
bool move_to(BinaryFile& file, std::int64_t position) {
    if (position > 0) file.seek(position - 1);
    return position >= current_position;
}

template <typename ReadCharacter>
std::string read_string(BinaryFile& file, int max_length, ReadCharacter read_character) {
    const int length = read_word(file);
    std::string text;
    // Reads the whole slot even when the text is shorter, or the next field would start inside it.
    // Length 3 in a slot of 5 reads five characters and keeps three; a negative length keeps none.
    for (int i = 0; i < max_length; ++i) {
        const int code = read_character(file, current_position);
        if (i < length) text += static_cast<char>(code);
    }
    return text;
}

template <typename WriteCharacter>
void write_string(BinaryFile& file, int max_length, std::string_view text,
                  WriteCharacter write_character) {
    // Stores the length after the cut: 12 characters for a slot of 8 are recorded as 8.
    write_word(file, smaller(saturate(std::ssize(text)), max_length));
    for (int i = 0; i < max_length; ++i) {
        write_character(static_cast<std::uint8_t>(entry_or(text, i)));
    }
}

}  // namespace

int read_word(BinaryFile& file, std::int64_t position) {
    std::array<std::uint8_t, 2> bytes{};
    if (move_to(file, position)) file.read(bytes);
    return wrap16(bytes[0] | bytes[1] << 8);
}

int read_byte(BinaryFile& file, std::int64_t position) {
    std::uint8_t byte = 0;
    if (move_to(file, position)) file.read({&byte, 1});
    return byte;
}

void write_word(BinaryFile& file, int value) {
    write_word(file, current_position, value);
}

void write_word(BinaryFile& file, std::int64_t position, int value) {
    write_raw_word(file, position,
                   {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)});
}

void write_raw_word(BinaryFile& file, std::int64_t position, std::array<std::uint8_t, 2> bytes) {
    if (move_to(file, position)) file.write(bytes);
}

void write_byte(BinaryFile& file, int value, std::int64_t position) {
    const std::array bytes = {static_cast<std::uint8_t>(value)};
    if (move_to(file, position)) file.write(bytes);
}

int read_long(BinaryFile& file) {
    // The low word loses its sign first, or its extended sign bits would overwrite the high word.
    // The words FFFF and 0001 give 1FFFF, which is 131071.
    const auto low = static_cast<std::uint16_t>(read_word(file));
    return read_word(file) << 16 | low;
}

void write_long(BinaryFile& file, int value) {
    write_word(file, value);
    write_word(file, value >> 16);
}

void read_words(BinaryFile& file, std::span<int> words) {
    std::vector<std::uint8_t> bytes(words.size() * bytes_per_word);
    file.read(bytes);
    bytes_to_words(bytes, words);
}

void write_words(BinaryFile& file, std::span<const int> words) {
    for (const int word : words) write_word(file, word);
}

std::string read_word_string(BinaryFile& file, int max_length) {
    return read_string(file, max_length, read_word);
}

void write_word_string(BinaryFile& file, int max_length, std::string_view text) {
    write_string(file, max_length, text, [&](int code) { write_word(file, code); });
}

std::string read_byte_string(BinaryFile& file, int max_length) {
    return read_string(file, max_length, read_byte);
}

void write_byte_string(BinaryFile& file, int max_length, std::string_view text) {
    write_string(file, max_length, text, [&](int code) { write_byte(file, code); });
}

}  // namespace keldrave
