/*
 * Reads what random battles need: set records of a fixed size, and a byte for each tile from a
 * map's foemap. load_foemap holds the bytes of the map's own tiles and notes how many the lump
 * has; read_formation_set opens the file again only for a place between those two counts.
 */
#include "data/map/formation_sets.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/base/numbers.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "data/map/map_lumps.h"

namespace keldrave {
namespace {

constexpr int set_record_size = 50;

// A foemap has a tile map's header, but the size in it counts for nothing.
constexpr int foemap_header_size = 11;

BinaryFile open_sets() {
    return open_for_reading(game_lump(".efs"));
}

FormationSet read_set(BinaryFile& lump, int set) {
    // Set 1 starts at byte 0 and set 3 at byte 100.
    lump.seek((std::int64_t{set} - 1) * set_record_size);
    FormationSet record{.encounter_rate = read_word(lump)};
    read_words(lump, record.slots);
    return record;
}

}  // namespace

FormationSet load_formation_set(int set) {
    BinaryFile lump = open_sets();
    return read_set(lump, set);
}

FormationSetRates load_formation_set_rates() {
    BinaryFile lump = open_sets();
    FormationSetRates rates{};
    int set = 0;
    // The increment comes first, so index 0 gets set 1.
    for (int& rate : rates) rate = read_set(lump, ++set).encounter_rate;
    return rates;
}

std::optional<Foemap> load_foemap(int map, std::int64_t tiles) {
    const std::int64_t reach =
        foemap_header_size + std::clamp<std::int64_t>(tiles, 0, max_lump_bytes);
    const Path file = get_map_lump_name(map, MapLump::foemap);
    const auto bytes = read_file(file, reach);
    if (!bytes) return std::nullopt;
    // A file shorter than the header gives no sets, instead of an iterator past its end.
    const auto header = std::min<std::ptrdiff_t>(foemap_header_size, std::ssize(*bytes));
    return Foemap{.sets = {bytes->begin() + header, bytes->end()},
                  .file = file,
                  .stored_sets = file_length(file) - foemap_header_size};
}

int read_formation_set(const Foemap& foemap, Point tile, int map_width) {
    // An x off the map runs into the neighbouring row: with a width of 20, tile (-1, 2) is place
    // 39, the end of row 1. Negative places are left to entry_or.
    const std::int64_t place = std::int64_t{tile.y} * map_width + tile.x;
    if (place < std::ssize(foemap.sets) || place >= foemap.stored_sets) {
        return entry_or(foemap.sets, place);
    }
    BinaryFile lump = open_for_reading(foemap.file);
    lump.seek(foemap_header_size + place);
    return read_byte(lump);
}

}  // namespace keldrave
