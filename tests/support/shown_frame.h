// What the player sees: the page that was last shown, in the colours that are on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/printing.h"
#include "support/text_search.h"

// These two print the screen's text when they fail.
#define EXPECT_SHOWN(text) EXPECT_TRUE(find_shown_text(text)) << all_shown_text()
#define EXPECT_NOT_SHOWN(text) EXPECT_FALSE(find_shown_text(text)) << all_shown_text()

namespace keldrave::test {

// The palette index.
int shown_pixel(int x, int y);

// 0xRRGGBB.
int shown_color(int x, int y);

// How many pages have been shown so far.
int frames_shown();

std::optional<ShownText> find_shown_text(std::string_view text);

// The corner and the palette index of the text's first character, not of its outline.
std::optional<Point> position_of(std::string_view text);
std::optional<int> color_of(std::string_view text);

// Every run of text that can be made out, one to a line, for the message of a failed check.
std::string all_shown_text();

// Writes <name>.png into the folder that KELDRAVE_PICTURES names. Does nothing when it is not set.
void save_shown_picture(std::string_view name, int zoom = 3);

}  // namespace keldrave::test
