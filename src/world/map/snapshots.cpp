/*
 * Writes parts of the current map's live state to temporary files and reads them back, one file
 * for each part. A save goes from the live tables, through a flat array of numbers or a tile-map
 * file, to a path built from kind, number and suffix; a load goes the other way. A load that finds
 * no usable file leaves the live table alone or reads a map lump, as `Fallback` says.
 */
#include "world/map/snapshots.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include <fmt/core.h>

#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/listing.h"
#include "data/encoding/record_fields.h"
#include "data/map/map_header.h"
#include "data/map/map_lumps.h"
#include "data/map/tile_map_file.h"
#include "world/map/npc_pictures.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"

namespace keldrave {
namespace {

// The first three files are runs of 32-bit little-endian numbers, the other two tile-map files.
struct PartFile {
    int part = 0;
    std::string_view suffix;
};

constexpr PartFile header_file = {map_part::header, "_map.tmp"};
constexpr PartFile locations_file = {map_part::npc_locations, "_l.tmp"};
constexpr PartFile definitions_file = {map_part::npc_definitions, "_n.tmp"};
constexpr PartFile tiles_file = {map_part::tiles, "_t.tmp"};
constexpr PartFile passability_file = {map_part::passability, "_p.tmp"};

// Must equal the number of fields that `move_locations` moves. Nine numbers of 4 bytes make 36
// bytes for each NPC in the file.
constexpr int numbers_per_instance = 9;

using LocationNumbers = std::array<int, std::size_t{npc_inst_count} * numbers_per_instance>;
using DefinitionNumbers = std::array<int, std::size_t{npc_def_count} * npc_field_count>;

std::string_view prefix_of(SnapshotKind kind) {
    return kind == SnapshotKind::map ? "map" : "state";
}

// `+=` appends to the file name without a separator, so the tiles of map 12 go to `map12_t.tmp`
// and those of slot 3 to `state3_t.tmp`.
Path path_of(int n, SnapshotKind kind, const PartFile& file) {
    return state_file_base(n, kind) += file.suffix;
}

void write_numbers(const Path& file, std::span<const int> numbers) {
    BinaryFile snapshot(file, OpenMode::update);
    for (const int number : numbers) write_long(snapshot, number);
}

// False, with the numbers untouched, when there is no such file.
bool read_numbers(const Path& file, std::span<int> numbers) {
    BinaryFile snapshot = open_for_reading(file);
    if (!snapshot) return false;
    for (int& number : numbers) number = read_long(snapshot);
    return true;
}

// One field list serves both directions, so the order in the file cannot differ between saving and
// loading. A field added here also needs `numbers_per_instance` raised.
void move_locations(RecordFields fields) {
    for (NPCInst& npc : npc_insts) {
        fields.move(npc.x, npc.y, npc.xgo, npc.ygo, npc.id, npc.direction, npc.walk_frame,
                    npc.extra1, npc.extra2);
    }
}

void SaveMapGeneral(int n, SnapshotKind kind) {
    write_numbers(path_of(n, kind, header_file), gmap);
}

void SaveMapNpcLocations(int n, SnapshotKind kind) {
    LocationNumbers numbers{};
    move_locations({numbers, RecordFields::Way::write});
    write_numbers(path_of(n, kind, locations_file), numbers);
}

void SaveMapNpcDefs(int n, SnapshotKind kind) {
    DefinitionNumbers numbers{};
    // The flat index holds both numbers: `npc_field_count + 2` is field 2 of definition 1.
    for (int at = 0; at < std::ssize(numbers); ++at) {
        numbers[at] = get_npc_data(npc_defs[at / npc_field_count], at % npc_field_count);
    }
    write_numbers(path_of(n, kind, definitions_file), numbers);
}

void SaveMapTiles(int n, SnapshotKind kind) {
    SaveTileMap(path_of(n, kind, tiles_file), map_tiles, map_layer_count);
}

void SaveMapPassability(int n, SnapshotKind kind) {
    SaveTileMap(path_of(n, kind, passability_file), pass_map, pass_layer_count);
}

// A tile snapshot is accepted when its size equals that of the current map's lump, not of map
// `n`'s, since a slot filled on one map can be loaded on another. The existence test comes first
// so that no size is read from an absent file.
bool fits_current_map(const Path& file, MapLump lump) {
    return file_exists(file) &&
           read_tile_map_size(file) == read_tile_map_size(get_map_lump_name(current_map, lump));
}

}  // namespace

Path state_file_base(int n, SnapshotKind kind) {
    return temp_dir / fmt::format("{}{}", prefix_of(kind), n);
}

// The parts are distinct powers of two, so `&` takes a sum apart: 24 is 8 + 16 and saves tiles and
// passability. A part added twice would turn into another one, as 8 + 8 is 16.
void save_map_state(int n, int parts, SnapshotKind kind) {
    if (parts & map_part::header) SaveMapGeneral(n, kind);
    if (parts & map_part::npc_locations) SaveMapNpcLocations(n, kind);
    if (parts & map_part::npc_definitions) SaveMapNpcDefs(n, kind);
    if (parts & map_part::tiles) SaveMapTiles(n, kind);
    if (parts & map_part::passability) SaveMapPassability(n, kind);
}

void load_map_state(int n, int parts, SnapshotKind kind, Fallback fallback) {
    if (parts & map_part::header) LoadMapGeneral(n, kind, fallback);
    if (parts & map_part::npc_locations) LoadMapNpcLocations(n, kind, fallback);
    if (parts & map_part::npc_definitions) LoadMapNpcDefs(n, kind, fallback);
    if (parts & map_part::tiles) LoadMapTiles(n, kind, fallback);
    if (parts & map_part::passability) LoadMapPassability(n, kind, fallback);

    // Has to wait for the definitions, since the pictures are chosen from `npc_defs`. It runs for
    // the file and for the lump alike; whoever calls `LoadMapNpcDefs` directly has to see to the
    // pictures separately.
    if (parts & map_part::npc_definitions) load_npc_sprites();
}

// With `Fallback::map_lumps`, `n` doubles as a map number whatever `kind` is: slot 3 without a
// file would give the header of map 3. The other loaders do likewise.
void LoadMapGeneral(int n, SnapshotKind kind, Fallback fallback) {
    if (read_numbers(path_of(n, kind, header_file), gmap)) {
        apply_map_header();
    } else if (fallback == Fallback::map_lumps) {
        loadmap_gmap(n);
    }
}

void LoadMapNpcLocations(int n, SnapshotKind kind, Fallback fallback) {
    LocationNumbers numbers{};
    if (read_numbers(path_of(n, kind, locations_file), numbers)) {
        move_locations({numbers, RecordFields::Way::read});
        for (NPCInst& npc : npc_insts) make_npc_valid(npc);
    } else if (fallback == Fallback::map_lumps) {
        load_map_npc_locations_lump(n);
    }
}

void LoadMapNpcDefs(int n, SnapshotKind kind, Fallback fallback) {
    DefinitionNumbers numbers{};
    if (read_numbers(path_of(n, kind, definitions_file), numbers)) {
        for (int at = 0; at < std::ssize(numbers); ++at) {
            set_npc_data(npc_defs[at / npc_field_count], at % npc_field_count, numbers[at]);
        }
    } else if (fallback == Fallback::map_lumps) {
        load_map_npc_definitions_lump(n);
    }
}

void LoadMapTiles(int n, SnapshotKind kind, Fallback fallback) {
    const Path file = path_of(n, kind, tiles_file);
    if (fits_current_map(file, MapLump::tiles)) {
        map_tiles = LoadTileMap(file, map_layer_count);
    } else if (fallback == Fallback::map_lumps) {
        load_map_tile_lump(n);
    }
}

void LoadMapPassability(int n, SnapshotKind kind, Fallback fallback) {
    const Path file = path_of(n, kind, passability_file);
    if (fits_current_map(file, MapLump::passability)) {
        pass_map = LoadTileMap(file, pass_layer_count);
    } else if (fallback == Fallback::map_lumps) {
        load_map_pass_lump(n);
    }
}

void delete_map_state(int map, int parts) {
    for (const PartFile& file :
         {header_file, locations_file, definitions_file, tiles_file, passability_file}) {
        if (parts & file.part) delete_if_exists(path_of(map, SnapshotKind::map, file));
    }
}

// The patterns are `map*.tmp` and `state*.tmp`, which cover all the suffixes above because each of
// them ends in `.tmp`.
void purge_state_files() {
    for (const SnapshotKind kind : {SnapshotKind::map, SnapshotKind::state}) {
        delete_files(temp_dir, fmt::format("{}*.tmp", prefix_of(kind)));
    }
}

}  // namespace keldrave
