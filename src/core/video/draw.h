// Pixels and filled rectangles. A colour is a master-palette index; its low eight bits count.
#pragma once

#include "core/video/pages.h"

namespace keldrave {

// An x past the right edge runs on into the following rows. A position off the page is logged, and
// reads as 0.
void putpixel(int x, int y, int color, int page = draw_page);
int readpixel(int x, int y, int page);

void fill_rect(int x, int y, int width, int height, int color, int page = draw_page);

// Sets every other pixel, like the dark squares of a chessboard.
void fill_rect_dithered(int x, int y, int width, int height, int color, int page = draw_page);

}  // namespace keldrave
