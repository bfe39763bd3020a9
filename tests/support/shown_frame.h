// What the player sees: the page that was last shown, in the colours that are on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/geometry.h"

namespace keldrave::test {

// The palette index.
int shown_pixel(int x, int y);

// 0xRRGGBB.
int shown_color(int x, int y);

// How many pages have been shown so far.
int frames_shown();

struct ShownText {
    Point position;  // of the first character's top left corner
    int color = 0;   // of the first character
};

// Looks for the glyphs of font_data, anywhere and in any colour; the topmost match is given.
// Blanks at either end of the text are ignored. Text is not found where it is partly covered, or
// where the background within a character's cell has the character's own colour.
std::optional<ShownText> find_shown_text(std::string_view text);

// Every run of text that can be made out, one to a line, for the message of a failed check.
std::string all_shown_text();

// Writes <name>.png into the folder that KELDRAVE_PICTURES names. Does nothing when it is not set.
void save_shown_picture(std::string_view name, int zoom = 3);

}  // namespace keldrave::test
