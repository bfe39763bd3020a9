/*
 * Loads a map's record into a header and interprets single words of a header. Nothing is checked
 * on loading; odd values are dealt with, where they are, by the function that reads the word.
 */
#include "data/map/map_header.h"

#include <algorithm>
#include <vector>

#include "core/base/bits.h"
#include "core/base/numbers.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/encoding/record_sizes.h"

namespace keldrave {

MapHeader gmap;

namespace {

MapMemory to_map_memory(int word) {
    // Words of 2 or more mean none, 1 means save_and_load, and 0 or any negative number means
    // load_only.
    if (word >= to_int(MapMemory::none)) return MapMemory::none;
    return word == to_int(MapMemory::save_and_load) ? MapMemory::save_and_load
                                                    : MapMemory::load_only;
}

}  // namespace

Path map_header_file() {
    return game_lump(".map");
}

void load_map_header(MapHeader& header, int map) {
    // A newer kit's record is longer than the header.
    const int stored_words = stored_record_words(BinSize::map_header);
    // Starts from the header's present words, so that any the load does not write go back
    // unchanged.
    std::vector<int> words(header.begin(), header.end());
    // A stored record of 30 words needs a buffer of 30, one of 20 still needs 26 for the copy
    // back.
    words.resize(larger(stored_words, map_header_size));
    loadrecord_by_name(words, map_header_file(), stored_words, map);
    std::copy_n(words.begin(), header.size(), header.begin());
}

EdgeMode edge_mode(const MapHeader& header) {
    return static_cast<EdgeMode>(header[MapWord::edge_mode]);
}

MapMemory npc_memory(const MapHeader& header) {
    return to_map_memory(header[MapWord::npc_memory]);
}

MapMemory tile_memory(const MapHeader& header) {
    return to_map_memory(header[MapWord::tile_memory]);
}

bool npcs_cover_party(const MapHeader& header) {
    return header[MapWord::drawing_order] == 1;
}

bool shows_layer(const MapHeader& header, int layer) {
    // Layer 1 is bit 0 and layer 2 is bit 1.
    return layer == 0 || readbit(header, to_int(MapWord::layer_bits), layer - 1);
}

int layer_tileset(const MapHeader& header, int layer) {
    const int own = header[layer_tileset_word(layer)];
    return own == 0 ? header[MapWord::tileset] : saturating_sub(own, 1);
}

}  // namespace keldrave
