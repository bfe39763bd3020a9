// Typing text by scancode, on a US keyboard.
#pragma once

#include <optional>
#include <string>

namespace keldrave {

// Fills the table of the keys' characters. Called once at start-up.
void build_key_char_map();

// The character of the first key pressed in this tick, whatever Shift says. Space has none.
std::optional<char> plain_character_pressed();

// Applies this tick's keys: Backspace, then at most one character. Returns whether the text
// changed.
bool edit_text_by_keys(std::string& text, int max_length);

}  // namespace keldrave
