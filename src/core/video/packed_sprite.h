// Sprites in the form of their lumps, which is how walkers and menus keep them in a storage page.
#pragma once

#include <cstdint>
#include <vector>

#include "core/video/sprite.h"
#include "core/video/sprite_format.h"

namespace keldrave {

// Two pixels to a byte, the first in the high half; they run down each column in turn.
struct PackedSprite {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// All transparent. A size that is not positive or is larger than the screen gives an empty sprite.
PackedSprite make_packed_sprite(int width, int height);

// Stores record n of the game's sprite lump in a page, from the start of `row` on. A missing lump
// leaves the page as it is.
void load_sprite_record(SpriteType type, int n, int page, int row);

// Takes the sprite whose bytes start at byte y * 320 + x of a page. What lies off the page is 0.
PackedSprite fetch_packed_sprite(int x, int y, int width, int height, int page);

SpriteFrame unpack_sprite(const PackedSprite& sprite);

void draw_packed_sprite(const PackedSprite& sprite, const Palette16& palette, int x, int y,
                        int page = draw_page, Opacity opacity = Opacity::transparent);
void draw_packed_sprite_mirrored(const PackedSprite& sprite, const Palette16& palette, int x, int y,
                                 int page = draw_page, Opacity opacity = Opacity::transparent);

}  // namespace keldrave
