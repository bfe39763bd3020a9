/*
 * Gives each map layer its tile set, with the graphics and the running state of its animation.
 * Before a set is loaded, the layers are searched for an entry that already holds it, and that
 * entry is shared. Sharing keeps the animation of such layers in step, so the tick must reach each
 * entry just once.
 */
#include "data/map/tilesets.h"

#include <algorithm>

#include "core/video/page_file.h"

namespace keldrave {

Tilesets tilesets;

namespace {

constexpr int scratch_page = 3;

bool holds(const SharedTileset& entry, int set) {
    return entry && entry->set == set;
}

void restart_animation(TilesetEntry& entry) {
    entry.progress = {};
    for (int pattern = 0; pattern < tile_pattern_count; ++pattern) {
        // Replaces the whole pattern state, so the offset goes back to its default as well.
        entry.graphics.patterns[pattern] = {.first_tile = entry.animation[pattern].first_tile};
    }
}

void animate(TilesetEntry& entry) {
    for (int pattern = 0; pattern < tile_pattern_count; ++pattern) {
        advance_tile_pattern(entry.animation[pattern], entry.progress[pattern],
                             entry.graphics.patterns[pattern].offset);
    }
}

}  // namespace

void load_tileset_entry(SharedTileset& entry, int set) {
    if (holds(entry, set)) return;
    // A new entry, not a change to the old one, which other layers may still be using.
    entry = std::make_shared<TilesetEntry>();
    entry->set = set;
    loadpage(tileset_file(), set, scratch_page);
    entry->graphics.sheet = make_tileset_frame(scratch_page);
    entry->animation = load_tile_animation(set);
    restart_animation(*entry);
}

void load_tileset_for_layer(Tilesets& layers, int layer, int set) {
    for (const SharedTileset& entry : layers) {
        if (holds(entry, set)) layers[layer] = entry;
    }
    // Returns at once if the loop found the set in some layer.
    load_tileset_entry(layers[layer], set);
}

void load_map_tilesets(Tilesets& layers, const MapHeader& header, bool reset_animation) {
    for (int layer = 0; layer < map_layer_count; ++layer) {
        load_tileset_for_layer(layers, layer, layer_tileset(header, layer));
        // An entry kept from the previous map would otherwise go on from where its patterns stood.
        if (reset_animation) restart_animation(*layers[layer]);
    }
}

void release_tileset_entry(SharedTileset& entry) {
    entry.reset();
}

void unload_tilesets(Tilesets& layers) {
    std::ranges::for_each(layers, release_tileset_entry);
}

void animate_tilesets(const Tilesets& layers) {
    for (const SharedTileset& entry : layers) {
        // If layers 0 and 2 share an entry, the search from layer 2 stops at layer 0, so layer 2
        // is skipped and the patterns do not run at double speed.
        const bool first_user = &*std::ranges::find(layers, entry) == &entry;
        if (entry && first_user) animate(*entry);
    }
}

}  // namespace keldrave
