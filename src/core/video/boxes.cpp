/*
 * Builds boxes out of plain rectangle fills, the body first and the edges over it. Centred boxes
 * take both colours from a style; framed ones are given them, or look them up from a style, and
 * share the code for thick frames. Edge positions are saturated, so that extreme coordinates do
 * not wrap round.
 */
#include "core/video/boxes.h"

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/video/draw.h"
#include "core/video/ui_colors.h"

namespace keldrave {
namespace {

void fill_box(int x, int y, int width, int height, int color, int page, Fill fill) {
    if (fill == Fill::dithered) {
        fill_rect_dithered(x, y, width, height, color, page);
    } else {
        fill_rect(x, y, width, height, color, page);
    }
}

void draw_centered_box(int x, int y, int width, int height, int style, int page, Fill fill) {
    // Half the size is rounded down: width 5 at x = 10 fills columns 8 to 12 and puts the right
    // edge on 13.
    const int left = saturating_sub(x, floor_div(width, 2));
    const int top = saturating_sub(y, floor_div(height, 2));
    fill_box(left, top, width, height, box_fill_color(style), page, fill);

    const int edge = box_edge_color(style);
    fill_rect(left, top, width, 1, edge, page);
    fill_rect(left, saturating_add(top, height), width, 1, edge, page);
    fill_rect(left, top, 1, height, edge, page);
    // One pixel taller than the box, to fill the corner where the right and bottom edges meet.
    fill_rect(saturating_add(left, width), top, 1, saturating_add(height, 1), edge, page);
}

// Where the band at the far end of a side begins.
int far_band_start(int start, int length, int thickness) {
    // Start 10, length 20 and thickness 3 give 27, for a band on 27 to 29. The sum is made in 64
    // bits and only then cut to the range of an int.
    return saturate(std::int64_t{start} + length - thickness);
}

}  // namespace

void centerbox(int x, int y, int width, int height, int style, int page) {
    if (!in_range(style, 0, box_style_count - 1)) {
        // This only warns: the box is still drawn, with the style as given.
        debug_log("Warning: invalid box style {} in centerbox", style);
    }
    draw_centered_box(x, y, width, height, style, page, Fill::solid);
}

void centerbox_dithered(int x, int y, int width, int height, int style, int page) {
    draw_centered_box(x, y, width, height, style, page, Fill::dithered);
}

void draw_framed_box(int x, int y, int width, int height, int fill_color, int border_color,
                     int page, Fill fill) {
    fill_box(x, y, width, height, fill_color, page, fill);
    draw_thick_frame(x, y, width, height, border_color, 1, page);
}

void draw_framed_box_style(int x, int y, int width, int height, int style, int page, Fill fill) {
    const int box_style = saturating_add(style, 1);
    draw_framed_box(x, y, width, height, box_fill_color(box_style), box_edge_color(box_style), page,
                    fill);
}

void draw_thick_frame(int x, int y, int width, int height, int color, int thickness, int page) {
    fill_rect(x, y, width, thickness, color, page);
    // With height 0 and thickness 1 the far band would land on y - 1, outside the rectangle.
    if (height > 0) {
        fill_rect(x, far_band_start(y, height, thickness), width, thickness, color, page);
    }
    fill_rect(x, y, thickness, height, color, page);
    if (width > 0) {
        fill_rect(far_band_start(x, width, thickness), y, thickness, height, color, page);
    }
}

}  // namespace keldrave
