// Text on the pages: one line of 8x8 characters, plain or outlined.
#pragma once

#include <string_view>

#include "core/video/font.h"
#include "core/video/pages.h"

namespace keldrave {

// Text is drawn with this very array from now on, so it must outlive its use. At first it is
// `font_data`.
void set_font(const Font& font);
void set_font(const Font&& font) = delete;

// The colours of `print_text`. A background of 0 or less lets the page show through.
void set_text_color(int foreground, int background = 0);

// (x, y) is the top left corner of the first character.
void print_text(std::string_view text, int x, int y, int page = draw_page);

// The two colours together, as master-palette indices.
struct Ink {
    int text = 0;
    int background = 0;
};

// Sets the text colours and prints.
void print_with_ink(std::string_view text, int x, int y, Ink ink);

// (x, y) is the corner of the outline, so the characters lie one pixel further right and down.
// Leaves the text colour set to `color` without a background.
void print_text_outlined(std::string_view text, int x, int y, int color, int page = draw_page);

// In pixels.
int text_width(std::string_view text);

// The left x that centres the text on `x`, moved so as to keep the text's end on the screen.
int center_text_x(std::string_view text, int x = screen_width / 2);

// Outlined text placed by `center_text_x`.
void print_text_centered(std::string_view text, int center_x, int y, int color,
                         int page = draw_page);

// The same in the colour of plain text.
void print_caption(std::string_view text, int center_x, int y);

// Outlined text that ends at `right`.
void print_right_aligned(std::string_view text, int right, int y, int color);

}  // namespace keldrave
