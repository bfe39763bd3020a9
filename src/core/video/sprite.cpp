/*
 * Draws a sprite frame into a page at its own size or enlarged. An enlarged sprite is first cut to
 * the clip rectangle, and only the part left is built as a new frame and drawn like any other.
 */
#include "core/video/sprite.h"

#include "core/base/debug_log.h"
#include "core/video/blit.h"

namespace keldrave {
namespace {

// The part of the enlarged frame that `area` covers.
SpriteFrame enlarged_part(const SpriteFrame& frame, int x, int y, int scale, PixelArea area) {
    SpriteFrame part{area.width(), area.height()};
    // The 64-bit counters keep row - y from overflowing for a sprite placed far off the screen.
    // With y -4 and scale 3, screen row 0 shows frame row 4 / 3 = 1. The area must lie within the
    // enlarged frame, or the index would leave the image.
    for (std::int64_t row = area.top; row <= area.bottom; ++row) {
        for (std::int64_t column = area.left; column <= area.right; ++column) {
            part.image.push_back(
                frame.image[(row - y) / scale * frame.width + (column - x) / scale]);
        }
    }
    return part;
}

void draw_frame(const SpriteFrame& frame, const Palette16* palette, int x, int y, Opacity opacity,
                VideoPage& pixels) {
    const Picture picture{frame.image, frame.width, frame.height};
    // A palette takes precedence, and `opacity` then goes unused.
    if (palette) {
        blit(picture, x, y, *palette, pixels);
    } else {
        blit(picture, x, y, opacity, pixels);
    }
}

}  // namespace

void draw_sprite(const SpriteFrame* frame, const Palette16* palette, int x, int y, int scale,
                 Opacity opacity, int page) {
    if (!frame) {
        debug_log("trying to draw null sprite");
        return;
    }
    // Any negative page means the work page; any other becomes the work page for later draws.
    VideoPage& pixels = target_page(page < 0 ? work_page : page);
    if (scale == 0 || scale == 1) {
        draw_frame(*frame, palette, x, y, opacity, pixels);
        return;
    }
    // Clipping before enlarging keeps the new frame no larger than the clip rectangle, whatever
    // the scale. A negative scale gives an empty area.
    const PixelArea area =
        clipped_area(x, y, std::int64_t{scale} * frame->width, std::int64_t{scale} * frame->height);
    draw_frame(enlarged_part(*frame, x, y, scale, area), palette, area.left, area.top, opacity,
               pixels);
}

}  // namespace keldrave
