// A small picture of a whole map.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/video/tile_map.h"
#include "data/map/tilesets.h"

namespace keldrave {

struct Minimap {
    int zoom = 1;  // pixels for each tile
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row after row
};

// Each pixel is a random sample of the part of a tile that it covers. The zoom is held to 1..20;
// without one it is the largest that fits the screen.
Minimap create_minimap(const TileMap& tiles, const Tilesets& layers,
                       std::optional<int> zoom = std::nullopt);

}  // namespace keldrave
