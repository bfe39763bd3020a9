// The filled and edged boxes that every screen is made of.
#pragma once

#include "core/video/pages.h"

namespace keldrave {

enum class Fill { solid, dithered };

// The box styles that the built-in screens are made of. The game's interface colours say how each
// looks.
constexpr int main_box_style = 1;
constexpr int second_box_style = 2;
constexpr int alert_box_style = 3;
constexpr int panel_box_style = 4;
constexpr int plain_box_style = 15;

// A box centred on (x, y) in box style 0..15. Its right and bottom edges lie just outside the
// given size.
void centerbox(int x, int y, int width, int height, int style, int page = draw_page);
void centerbox_dithered(int x, int y, int width, int height, int style, int page = draw_page);

// A box with its corner at (x, y) and its frame inside the given size.
void draw_framed_box(int x, int y, int width, int height, int fill_color, int border_color,
                     int page = draw_page, Fill fill = Fill::solid);

// These styles are numbered as authors see them: style s here is style s + 1 of `centerbox`.
void draw_framed_box_style(int x, int y, int width, int height, int style, int page = draw_page,
                           Fill fill = Fill::solid);

// Four bands inside the rectangle.
void draw_thick_frame(int x, int y, int width, int height, int color, int thickness,
                      int page = draw_page);

}  // namespace keldrave
