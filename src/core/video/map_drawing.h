// Drawing the layers of a tile map as a camera sees them.
#pragma once

#include "core/base/geometry.h"
#include "core/video/tile_map.h"
#include "core/video/tile_sheet.h"

namespace keldrave {

// The band of screen rows that a map covers.
struct MapView {
    int top = 0;
    int height = 0;
};

// A map made ready for drawing. It refers to the two maps, so bind afresh for each frame.
struct BoundMap {
    const TileMap& tiles;
    const TileMap& pass;
    MapView map_view;
};

BoundMap bind_map(const TileMap& tiles, const TileMap& pass, int top_margin = 0,
                  int bottom_margin = 0);

// In place of an outside tile: the map repeats beyond its edges.
constexpr int wrap_around = -1;

// The tile that layer 0 shows beyond the map's edges.
void set_outside_tile(int tile);

// Which tiles to draw, by their overhead bit.
enum class OverheadMode { all, ground_only, overhead_only };

// `camera` is the map pixel at the screen's top left corner. Above layer 0, tile 0 is empty.
void draw_map_layer(const BoundMap& bound_map, Point camera, int layer, OverheadMode mode,
                    const TileGraphics& tileset, int page, Opacity opacity);

}  // namespace keldrave
