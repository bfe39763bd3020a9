// The screen that shows the whole map in small, with a mark where the leader stands.
#pragma once

#include "core/base/geometry.h"
#include "core/video/tile_map.h"
#include "data/map/tilesets.h"

namespace keldrave {

// The leader's position is in map pixels.
void minimap_screen(Point leader, const TileMap& tiles, const Tilesets& layers);

}  // namespace keldrave
