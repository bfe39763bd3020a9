// A map's header: its record of the ".map" lump. Scripts and the debug editor change the words of
// the current one by number, so any of them may hold any value at any time.
#pragma once

#include "core/base/enum_array.h"
#include "core/base/path.h"

namespace keldrave {

enum class MapWord {
    tileset = 0,  // of the layers that have none of their own
    music = 1,    // song + 1, or one of the map_music_... values
    minimap_allowed = 2,
    saving_allowed = 3,
    name_ticks = 4,  // how long the name shows on arrival
    edge_mode = 5,
    outside_tile = 6,
    entry_script = 7,
    entry_script_argument = 8,
    harm_damage = 9,
    harm_flash_color = 10,  // 0 for no flash
    walker_y_offset = 11,
    after_battle_script = 12,
    random_battle_script = 13,  // runs instead of the battle
    each_step_script = 14,
    keypress_script = 15,
    drawing_order = 16,
    npc_memory = 17,
    tile_memory = 18,
    layer_bits = 19,
    save_offset_x = 20,
    save_offset_y = 21,
    first_layer_tileset = 22,  // see layer_tileset_word()
};

constexpr int map_music_silence = 0;
constexpr int map_music_unchanged = -1;  // after a battle: back to the song before it

// The 25 words of a record and a spare one, which only the debug editor shows.
constexpr int map_header_size = 26;

// Scripts can reach the words below this number.
constexpr int map_header_public_size = 20;

using MapHeader = EnumArray<MapWord, int, map_header_size>;

// The header of the current map.
extern MapHeader gmap;

Path map_header_file();

// Reads a map's record over `header`. A missing lump is logged and gives zeros; a record that the
// lump does not hold in full leaves `header` as it was.
void load_map_header(MapHeader& header, int map);

// A header may hold other values too. They bound the map like `crop`.
enum class EdgeMode { crop, wrap, outside_tile };

EdgeMode edge_mode(const MapHeader& header);

// What a map remembers of its NPCs or its tiles once the party has left.
enum class MapMemory {
    load_only,      // uses a snapshot that a script made, but makes none
    save_and_load,  // makes a snapshot on leaving
    none,           // always starts from the lumps
};

MapMemory npc_memory(const MapHeader& header);
MapMemory tile_memory(const MapHeader& header);

bool npcs_cover_party(const MapHeader& header);

// Layers are 0..2. The ground layer is always shown.
bool shows_layer(const MapHeader& header, int layer);

// The word with a layer's own tile set + 1, or 0 when it uses the map's.
constexpr MapWord layer_tileset_word(int layer) {
    return static_cast<MapWord>(to_int(MapWord::first_layer_tileset) + layer);
}

// The tile set that a layer is drawn with.
int layer_tileset(const MapHeader& header, int layer);

}  // namespace keldrave
