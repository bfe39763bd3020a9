/*
 * Reads the chosen parts of a map into the shared state that the rest of the world code works on,
 * and refreshes what depends on them. A header also brings its tilesets, the backdrop and the tile
 * drawn outside the map.
 */
#include "world/map/map_loading.h"

#include "core/base/numbers.h"
#include "core/video/map_drawing.h"
#include "core/video/page_file.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "data/map/map_lumps.h"
#include "data/map/tile_map_file.h"
#include "data/map/tilesets.h"
#include "world/map/npc_pictures.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"

namespace keldrave {
namespace {

// Both numbers are stored plus 1, so that 0 can mean none. The text box's backdrop hides the
// script's while it is set: 3 there shows page 2, whatever the script chose.
int backdrop_plus_1() {
    const int of_text_box = gen[Gen::text_box_backdrop];
    return of_text_box != 0 ? of_text_box : gen[Gen::script_backdrop];
}

}  // namespace

void loadmap_gmap(int map) {
    load_map_header(gmap, map);
    apply_map_header();
}

// Works from `gmap` as it stands, so a header that is already in place can be applied without
// being read again.
void apply_map_header() {
    load_map_tilesets(tilesets, gmap, /*reset_animation=*/true);
    load_backdrop();
    switch (edge_mode(gmap)) {
        case EdgeMode::crop:
        case EdgeMode::wrap: set_outside_tile(wrap_around); break;
        case EdgeMode::outside_tile: set_outside_tile(gmap[MapWord::outside_tile]); break;
    }
}

void load_map_npc_locations_lump(int map) {
    npc_insts = load_npc_locations(get_map_lump_name(map, MapLump::npc_locations));
}

void load_map_npc_definitions_lump(int map) {
    npc_defs = load_npc_definitions(get_map_lump_name(map, MapLump::npc_definitions));
}

void load_map_tile_lump(int map) {
    map_tiles = LoadTileMap(get_map_lump_name(map, MapLump::tiles), map_layer_count);
}

void load_map_pass_lump(int map) {
    pass_map = LoadTileMap(get_map_lump_name(map, MapLump::passability), pass_layer_count);
}

// `parts` is a set of bits, and parts not named in it keep what they held.
void load_map_lumps(int map, int parts) {
    if (parts & map_part::header) loadmap_gmap(map);
    if (parts & map_part::npc_locations) load_map_npc_locations_lump(map);
    if (parts & map_part::npc_definitions) load_map_npc_definitions_lump(map);
    if (parts & map_part::tiles) load_map_tile_lump(map);
    if (parts & map_part::passability) load_map_pass_lump(map);

    // Waits until the lumps are read, so that pictures and visibility follow from the new NPCs and
    // not from those held before.
    if (parts & map_part::npc_definitions) load_npc_sprites();
    if (parts & map_part::npcs) update_npc_visibility();
}

bool is_backdrop_shown() {
    return backdrop_plus_1() != 0;
}

void load_backdrop() {
    // With no backdrop the page keeps its old picture, so ask is_backdrop_shown() before relying
    // on it.
    if (!is_backdrop_shown()) return;
    loadpage(backdrop_file(), saturating_sub(backdrop_plus_1(), 1), backdrop_page);
}

}  // namespace keldrave
