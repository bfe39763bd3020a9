// The pictures of a tile set, and which of them a map's tile number shows.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/video/sprite.h"

namespace keldrave {

// On its page a tile set is a grid of 16 x 10 tiles.
constexpr int tileset_columns = 16;
constexpr int tileset_tile_count = 160;
constexpr int tile_pattern_count = 2;
constexpr int tiles_per_pattern = 48;

// Where an animation pattern stands: its 48 tile numbers show the run of the sheet that begins at
// first_tile + offset.
struct TilePatternPosition {
    int first_tile = 0;
    int offset = 0;
};

// All that is needed to draw with a tile set.
struct TileGraphics {
    SpriteFrame sheet;
    std::array<TilePatternPosition, tile_pattern_count> patterns{};  // tiles 160..207, 208..255
};

// Cuts a page into a tile sheet: one tile wide, with the tiles one below the other.
SpriteFrame make_tileset_frame(int page);
void free_tileset_frame(SpriteFrame& sheet);

// The 20 x 20 pixels that a map's tile number shows now, row after row. Empty when it shows
// nothing, as when its pattern has run off the start of the sheet.
std::span<const std::uint8_t> tile_pixels(const TileGraphics& tileset, int tile);

}  // namespace keldrave
