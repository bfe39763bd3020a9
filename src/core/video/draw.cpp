/*
 * Sets and reads single pixels and fills rectangles on a page. A single pixel is first carried
 * into a later row if need be, then checked, and logged when it is off the page. Rectangles are
 * clipped without a message and filled row by row, either whole or through a mask of alternating
 * pixels.
 */
#include "core/video/draw.h"

#include <cstring>

#include "core/base/debug_log.h"
#include "core/base/geometry.h"
#include "core/base/numbers.h"
#include "core/video/pixel_runs.h"

namespace keldrave {
namespace {

// 1, 0, 1, 0 ... for a whole row, whether it is entered at its first element or its second.
constexpr auto alternating_pixels = [] {
    std::array<std::uint8_t, screen_width + 1> row{};
    for (std::size_t x = 0; x < row.size(); x += 2) row[x] = 1;
    return row;
}();

// x = screen_width + 5 with y = 3 becomes (5, 4). A negative x is left as it is, for `on_page` to
// refuse.
Point carry_into_rows(int x, int y) {
    if (x < screen_width) return {x, y};
    return {x % screen_width, saturating_add(y, x / screen_width)};
}

bool on_page(Point at) {
    // x needs no upper check, as `carry_into_rows` has already brought it below `screen_width`.
    return at.x >= 0 && in_range(at.y, 0, screen_height - 1);
}

}  // namespace

void putpixel(int x, int y, int color, int page) {
    VideoPage& pixels = target_page(page);
    const Point at = carry_into_rows(x, y);
    if (!on_page(at)) {
        debug_log("attempt to putpixel off-screen {},{}={} on page {}", at.x, at.y, color, page);
        return;
    }
    pixels[pixel_index(at.x, at.y)] = static_cast<std::uint8_t>(color);
}

int readpixel(int x, int y, int page) {
    const VideoPage& pixels = target_page(page);
    const Point at = carry_into_rows(x, y);
    if (!on_page(at)) {
        debug_log("attempt to readpixel off-screen {},{} on page {}", at.x, at.y, page);
        return 0;
    }
    return pixels[pixel_index(at.x, at.y)];
}

void fill_rect(int x, int y, int width, int height, int color, int page) {
    VideoPage& pixels = target_page(page);
    const PixelArea area = clipped_area(x, y, width, height);
    for (int row = area.top; row <= area.bottom; ++row) {
        std::memset(&pixels[pixel_index(area.left, row)], color, area.width());
    }
}

void fill_rect_dithered(int x, int y, int width, int height, int color, int page) {
    VideoPage& pixels = target_page(page);
    const PixelArea area = clipped_area(x, y, width, height);
    std::array<std::uint8_t, screen_width> colors;
    // The mask and not the colour decides which pixels are set, so colour 0 is painted too.
    colors.fill(static_cast<std::uint8_t>(color));

    // The pattern hangs on the bottom left pixel of the visible part, which is never set.
    for (int row = area.top; row <= area.bottom; ++row) {
        // The bottom row counts 1 and enters the mask at its second element, a 0, so its first
        // pixel is left alone. The row above counts 2, enters at the first element and sets its
        // first pixel.
        const int rows_left = area.bottom - row + 1;
        overlay_row(&pixels[pixel_index(area.left, row)], colors.data(),
                    &alternating_pixels[rows_left % 2], area.width());
    }
}

}  // namespace keldrave
