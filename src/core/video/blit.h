// Putting a picture on a page at its own size, inside the clip rectangle. Sprites and tiles both
// come through here.
#pragma once

#include <cstdint>
#include <span>

#include "core/video/sprite.h"

namespace keldrave {

// `pixels` holds at least width * height bytes, row after row.
struct Picture {
    std::span<const std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

// The picture's values are the colours.
void blit(const Picture& picture, int x, int y, Opacity opacity, VideoPage& page);

// The same for rows first_row .. first_row + row_count - 1 of a tile of 20 x 20 pixels whose top
// left corner is at (x, y). Those rows must lie wholly inside the clip rectangle, which is not
// looked at.
void blit_tile_rows(std::span<const std::uint8_t> tile, int x, int y, int first_row, int row_count,
                    Opacity opacity, VideoPage& page);

// The picture's values choose from the palette; value 0 is transparent.
void blit(const Picture& picture, int x, int y, const Palette16& palette, VideoPage& page);

}  // namespace keldrave
