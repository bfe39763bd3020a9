// Sprite pictures in memory, and how they are drawn.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/video/pages.h"

namespace keldrave {

// A byte for each pixel, row after row: a value 0..15 in sprites, a master-palette index in tile
// sheets. Value 0 is the transparent one in both.
struct SpriteFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> image;
};

// The master-palette index that each sprite value stands for.
using Palette16 = std::array<std::uint8_t, 16>;

// Whether the pixels of value 0 let the page show through.
enum class Opacity { opaque, transparent };

// Draws the frame with its top left corner at (x, y), enlarged `scale` times. With a palette it is
// always transparent; without one its values are the colours. A null frame is logged. Page -1 is
// the `work_page`.
void draw_sprite(const SpriteFrame* frame, const Palette16* palette, int x, int y, int scale = 1,
                 Opacity opacity = Opacity::transparent, int page = draw_page);

}  // namespace keldrave
