// Reads the parts of a map from the game's own lumps into the current map's tables.
#pragma once

namespace keldrave {

// Scripts select the parts of a map by the sum of these.
namespace map_part {
constexpr int header = 1;
constexpr int npc_locations = 2;
constexpr int npc_definitions = 4;
constexpr int tiles = 8;
constexpr int passability = 16;

constexpr int npcs = npc_locations + npc_definitions;
constexpr int layers = tiles + passability;
}  // namespace map_part

// Reads `gmap` and applies it.
void loadmap_gmap(int map);

// Sets the layers' tile sets, the backdrop and the outside tile by `gmap`.
void apply_map_header();

void load_map_npc_locations_lump(int map);
void load_map_npc_definitions_lump(int map);
void load_map_tile_lump(int map);
void load_map_pass_lump(int map);

// Also brings the NPCs' pictures and visibility up to date, where `parts` calls for it.
void load_map_lumps(int map, int parts);

constexpr int backdrop_page = 3;

// While a text box or a script shows a backdrop, it takes the map's place on the screen.
bool is_backdrop_shown();

// Loads that backdrop, the text box's if there are both, into its page.
void load_backdrop();

}  // namespace keldrave
