// The tile sets of the current map's layers. Layers that use the same set share one entry.
#pragma once

#include <array>
#include <memory>

#include "core/video/tile_map.h"
#include "core/video/tile_sheet.h"
#include "data/map/map_header.h"
#include "data/map/tile_animation.h"

namespace keldrave {

struct TilesetEntry {
    int set = 0;
    TileGraphics graphics;  // has each pattern's current offset
    TileAnimation animation;
    std::array<TilePatternProgress, tile_pattern_count> progress;
};

using SharedTileset = std::shared_ptr<TilesetEntry>;

// Null until a map has been loaded.
using Tilesets = std::array<SharedTileset, map_layer_count>;

extern Tilesets tilesets;

// These three keep an entry that holds the set already. Loading any other overwrites page 3.
void load_tileset_entry(SharedTileset& entry, int set);
void load_tileset_for_layer(Tilesets& layers, int layer, int set);
void load_map_tilesets(Tilesets& layers, const MapHeader& header, bool reset_animation);

void release_tileset_entry(SharedTileset& entry);
void unload_tilesets(Tilesets& layers);

// One tick of every pattern, once for each entry however many layers share it.
void animate_tilesets(const Tilesets& layers);

}  // namespace keldrave
