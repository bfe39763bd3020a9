// Commands on the tile sets of the map's layers and on their animation.
//
// A tile set is read through the page that holds the backdrop, so that is loaded again afterwards.
#pragma once

#include <array>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "data/map/tilesets.h"
#include "world/map/map_loading.h"

namespace keldrave::commands {

inline void load_sets_of_header() {
    load_map_tilesets(tilesets, gmap, /*reset_animation=*/false);
}

inline void load_set_into_plain_layers(int set) {
    for (int layer = 0; layer < map_layer_count; ++layer) {
        if (gmap[layer_tileset_word(layer)] == 0) load_tileset_for_layer(tilesets, layer, set);
    }
}

// Leaves the header alone. A layer may follow; without one, it goes to the layers that have no set
// of their own, and a negative set brings back those of the header.
inline void load_tileset(int set, OptionalArg<none> layer_arg) {
    const int layer = layer_arg.value;
    if (set > gen[Gen::last_tileset]) return;
    if (layer < 0 && set < 0) load_sets_of_header();
    if (layer < 0 && set >= 0) load_set_into_plain_layers(set);
    if (is_index(layer, tilesets) && set >= 0) load_tileset_for_layer(tilesets, layer, set);
    load_backdrop();
}

// Changes the header. A negative layer stands for the map's own set, and a negative set makes a
// layer use that one.
inline void change_tileset(int set, int layer) {
    if (set > gen[Gen::last_tileset]) return;
    if (is_index(layer, tilesets)) gmap[layer_tileset_word(layer)] = larger(plus_1(set), 0);
    if (layer < 0 && set >= 0) gmap[MapWord::tileset] = set;
    load_sets_of_header();
    load_backdrop();
}

inline int tileset_of_layer(int layer) {
    const SharedTileset tileset = entry_or(tilesets, layer);
    return tileset ? tileset->set : 0;
}

// Layer 0 unless the call names one.
using PatternLayerArg = OptionalArg<0>;

// Null when there is no such layer or pattern.
inline TilePatternPosition* find_pattern(int pattern, PatternLayerArg layer) {
    const SharedTileset tileset = entry_or(tilesets, layer.value);
    if (!tileset || !is_index(pattern, tileset->graphics.patterns)) return nullptr;
    return &tileset->graphics.patterns[pattern];
}

inline int animation_offset(int pattern, PatternLayerArg layer) {
    const TilePatternPosition* position = find_pattern(pattern, layer);
    return position ? position->offset : 0;
}

inline void set_animation_offset(int pattern, int offset, PatternLayerArg layer) {
    TilePatternPosition* position = find_pattern(pattern, layer);
    if (position) position->offset = offset % tileset_tile_count;
}

// The tile that a map's tile number shows while its pattern's offset is 0.
inline int animated_tile(int tile, PatternLayerArg layer) {
    if (tile < tileset_tile_count) return tile;
    const int animated = tile - tileset_tile_count;
    const TilePatternPosition* position = find_pattern(animated / tiles_per_pattern, layer);
    return position ? position->first_tile + animated % tiles_per_pattern : 0;
}

constexpr std::array tileset_commands = {
    entry<CommandId::load_tileset, load_tileset>,
    entry<CommandId::change_tileset, change_tileset>,
    entry<CommandId::layer_tileset, tileset_of_layer>,
    entry<CommandId::animation_offset, animation_offset>,
    entry<CommandId::set_animation_offset, set_animation_offset>,
    entry<CommandId::animated_tile, animated_tile>,
};

}  // namespace keldrave::commands
