/*
 * Turns key presses into characters through a table indexed by scancode. build_key_char_map must
 * have filled the table first; until then no key but Space gives a character.
 */
#include "core/input/text_entry.h"

#include <array>
#include <string_view>

#include "core/input/keyboard.h"

namespace keldrave {
namespace {

// 0 where a key has no character.
struct KeyChars {
    char plain = 0;
    char shifted = 0;
};

std::array<KeyChars, to_int(Key::slash) + 1> key_chars;

// Relies on the row's keys having consecutive scancodes, and on `shifted` being at least as long
// as `plain`. From Key::q, index 2 fills the third key with 'e' and 'E'.
void fill_row(Key first, std::string_view plain, std::string_view shifted) {
    for (std::size_t i = 0; i < plain.size(); ++i) {
        key_chars[to_int(first) + i] = {plain[i], shifted[i]};
    }
}

// When several keys are pressed in one tick, the lowest scancode wins and the others are dropped.
std::optional<char> character_pressed(bool shift) {
    for (int scancode = 0; scancode < std::ssize(key_chars); ++scancode) {
        const char character = shift ? key_chars[scancode].shifted : key_chars[scancode].plain;
        if (character != 0 && key_pressed(Key{scancode})) return character;
    }
    return std::nullopt;
}

std::optional<char> typed_character() {
    if (key_pressed(Key::space)) return ' ';
    return character_pressed(shift_down());
}

}  // namespace

void build_key_char_map() {
    fill_row(Key::digit_1, "1234567890-=", "!@#$%^&*()_+");
    fill_row(Key::q, "qwertyuiop[]", "QWERTYUIOP{}");
    fill_row(Key::a, "asdfghjkl;'`", "ASDFGHJKL:\"~");
    fill_row(Key::backslash, "\\zxcvbnm,./", "|ZXCVBNM<>?");
}

std::optional<char> plain_character_pressed() {
    return character_pressed(/*shift=*/false);
}

bool edit_text_by_keys(std::string& text, int max_length) {
    // Comparing whole texts, not lengths, gives the right answer when one tick both deletes and
    // types: "ab" to "ac" is a change, "ab" back to "ab" is none.
    const std::string before = text;
    if (key_pressed(Key::backspace) && !text.empty()) text.pop_back();
    if (std::ssize(text) < max_length) {
        if (const auto character = typed_character()) text += *character;
    }
    return text != before;
}

}  // namespace keldrave
