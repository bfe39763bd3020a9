// Tile and passability maps in files: a whole-array header, the width and height as words, and
// then a byte for each tile, layer after layer.
#pragma once

#include "core/base/geometry.h"
#include "core/base/path.h"
#include "core/video/tile_map.h"

namespace keldrave {

constexpr int pass_layer_count = 1;

// A map of tile 0. A negative size counts as 0.
TileMap init_tile_map(int width, int height, int layers);

// The width and height that the file claims, unchecked; zero when it is missing.
Point read_tile_map_size(const Path& file);

// A file too short for all the layers gives the first only. A missing one gives a map without
// tiles, and so does one whose size is impossible, which is logged.
TileMap LoadTileMap(const Path& file, int layers);

void SaveTileMap(const Path& file, const TileMap& map, int layers);

}  // namespace keldrave
