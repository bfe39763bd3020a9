// What the player sees: the page that was last shown, in the colours that are on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/text_search.h"

namespace keldrave::test {

// The palette index.
int shown_pixel(int x, int y);

// 0xRRGGBB.
int shown_color(int x, int y);

// How many pages have been shown so far.
int frames_shown();

std::optional<ShownText> find_shown_text(std::string_view text);

// Every run of text that can be made out, one to a line, for the message of a failed check.
std::string all_shown_text();

// Writes <name>.png into the folder that KELDRAVE_PICTURES names. Does nothing when it is not set.
void save_shown_picture(std::string_view name, int zoom = 3);

}  // namespace keldrave::test
