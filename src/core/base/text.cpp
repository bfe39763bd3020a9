/*
 * Builds a new string from each text and leaves the argument as it was. Blanks are spaces only;
 * tabs and line ends count as text.
 */
#include "core/base/text.h"

#include <algorithm>

#include "core/base/numbers.h"

namespace keldrave {
namespace {

// Moves the letters of the alphabet that begins with `from` to the one that begins with `to`.
std::string change_alphabet(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& character : result) {
        // 'G' is 6 past 'A' and becomes 'g'; a byte outside the 26 letters stays as it is.
        const int letter = character - from;
        if (in_range(letter, 0, 'z' - 'a')) character = static_cast<char>(to + letter);
    }
    return result;
}

}  // namespace

std::string lower_case(std::string_view text) {
    return change_alphabet(text, 'A', 'a');
}

std::string upper_case(std::string_view text) {
    return change_alphabet(text, 'a', 'A');
}

std::string without_leading_blanks(std::string_view text) {
    // In a text of nothing but blanks the search gives npos, for which `substr` would throw; the
    // length gives an empty string instead.
    return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string without_trailing_blanks(std::string_view text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    return std::string(text);
}

std::string without_outer_blanks(std::string_view text) {
    return without_leading_blanks(without_trailing_blanks(text));
}

std::string same_string(std::string_view text) {
    return std::string(text);
}

// Padding "ab" to 4 with "xyz" gives "abxyz", since the last copy is not cut.
std::string pad_string(std::string_view text, int width, std::string_view pad) {
    // A negative width would turn into a huge unsigned count and keep the whole text.
    std::string padded(text.substr(0, larger(width, 0)));
    while (!pad.empty() && std::ssize(padded) < width) padded += pad;
    return padded;
}

std::string shift_chars(std::string_view text, int distance) {
    std::string result(text);
    // Code 250 moved by 10 is 260, of which the cast keeps the low 8 bits: 4.
    for (char& character : result) character = static_cast<char>(wrapping_add(character, distance));
    return result;
}

// A backslash in the text is itself escaped only if `special` contains one.
std::string escape_chars(std::string_view text, std::string_view special) {
    std::string result;
    for (const char character : text) {
        if (special.find(character) != std::string_view::npos) result += '\\';
        result += character;
    }
    return result;
}

}  // namespace keldrave
