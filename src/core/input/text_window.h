// The plain window for the version and help texts, which are shown in place of a game.
#pragma once

#include <string_view>

namespace keldrave {

// Shows up to 30 lines of 80 characters until a key is pressed; returns at once when there is no
// display. It overwrites `font_data` and the `draw_page`.
void show_text_in_window(std::string_view text);

}  // namespace keldrave
