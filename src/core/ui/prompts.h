// Messages that stop everything until a key is pressed.
#pragma once

#include <string_view>

namespace keldrave {

// For when the game cannot safely go on. Escape prints the message and ends the program with
// code 1; any other key returns.
void fatal_error_prompt(std::string_view message);

// Logs the message and shows it over the visible page.
void notice_box(std::string_view message);

}  // namespace keldrave
