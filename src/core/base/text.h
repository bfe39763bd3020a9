// Operations on texts. A text is a string of bytes, and only A to Z have a letter case.
#pragma once

#include <string>
#include <string_view>

namespace keldrave {

std::string lower_case(std::string_view text);
std::string upper_case(std::string_view text);

constexpr bool is_digit(char character) {
    return '0' <= character && character <= '9';
}

std::string without_leading_blanks(std::string_view text);
std::string without_trailing_blanks(std::string_view text);
std::string without_outer_blanks(std::string_view text);

// A copy.
std::string same_string(std::string_view text);

// The first `width` characters, with whole copies of `pad` added until they are that many or more.
std::string pad_string(std::string_view text, int width, std::string_view pad = " ");

// Moves every character code by `distance`, wrapping around within 0..255.
std::string shift_chars(std::string_view text, int distance);

// Puts a backslash before every character that occurs in `special`.
std::string escape_chars(std::string_view text, std::string_view special);

}  // namespace keldrave
