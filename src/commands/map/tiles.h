// Commands on the current map's tiles and walls, and on the snapshots of its state.
#pragma once

#include <array>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "core/video/tile_map.h"
#include "world/map/map_loading.h"
#include "world/map/snapshots.h"
#include "world/state/current_map.h"

namespace keldrave::commands {

// Reads and writes single cells of the tile and wall maps, and passes the map's state to and from
// its snapshots. A cell command first moves its coordinates, and its layer if it has one, to the
// nearest valid ones, so a place outside the map reaches the edge instead of failing. The snapshot
// commands hand on `parts` unchanged, and saving and loading choose the kind of snapshot by the
// slot number.
inline int map_width() {
    return map_tiles.width;
}

inline int map_height() {
    return map_tiles.height;
}

// On a map 20 tiles wide, x = -3 becomes 0 and x = 25 becomes 19. Both sizes must be at least 1,
// or the upper limit would fall below the lower one.
inline Point nearest_tile(const TileMap& map, int x, int y) {
    return {clamp(x, 0, map.width - 1), clamp(y, 0, map.height - 1)};
}

// Layer 0 unless the call names one.
using LayerArg = OptionalArg<0>;

inline int nearest_layer(LayerArg layer) {
    return clamp(layer.value, 0, map_layer_count - 1);
}

inline int tile_at(int x, int y, LayerArg layer) {
    const Point place = nearest_tile(map_tiles, x, y);
    return read_map_tile(map_tiles, place.x, place.y, nearest_layer(layer));
}

inline void set_tile_at(int x, int y, int tile, LayerArg layer) {
    const Point place = nearest_tile(map_tiles, x, y);
    // The number is limited to a byte and not cut to its low bits, so 300 is written as 255 and
    // not as 44.
    write_map_tile(map_tiles, place.x, place.y, nearest_layer(layer), clamp_byte(tile));
}

inline int pass_bits_at(int x, int y) {
    return pass_byte_at(nearest_tile(pass_map, x, y));
}

inline void set_pass_bits_at(int x, int y, int bits) {
    const Point place = nearest_tile(pass_map, x, y);
    write_pass_tile(pass_map, place.x, place.y, clamp_byte(bits));
}

// In place of one of the scripts' own slots: the snapshot that is used when the map is entered.
constexpr int own_snapshot_of_map = -1;

// A slot that is neither -1 nor one of the state slots is ignored.
inline void save_snapshot(int parts, int slot) {
    if (slot == own_snapshot_of_map) {
        save_map_state(current_map, parts, SnapshotKind::map);
    } else if (in_range(slot, 0, state_slot_count - 1)) {
        save_map_state(slot, parts, SnapshotKind::state);
    }
}

inline void load_snapshot(int parts, int slot) {
    if (slot == own_snapshot_of_map) {
        // Only the map's own snapshot names the map lumps as its fallback; a numbered slot asks
        // for Fallback::keep.
        load_map_state(current_map, parts, SnapshotKind::map, Fallback::map_lumps);
    } else if (in_range(slot, 0, state_slot_count - 1)) {
        load_map_state(slot, parts, SnapshotKind::state, Fallback::keep);
    }
}

// There is no slot to give: the call names the current map, not a numbered slot.
inline void delete_snapshot(int parts) {
    delete_map_state(current_map, parts);
}

inline void reset_map(int parts) {
    load_map_lumps(current_map, parts);
}

constexpr std::array tile_commands = {
    entry<CommandId::current_map, value_of<current_map>>,
    entry<CommandId::map_width, map_width>,
    entry<CommandId::map_height, map_height>,
    entry<CommandId::read_map_tile, tile_at>,
    entry<CommandId::write_map_tile, set_tile_at>,
    entry<CommandId::read_pass_tile, pass_bits_at>,
    entry<CommandId::write_pass_tile, set_pass_bits_at>,
    entry<CommandId::save_map_state, save_snapshot>,
    entry<CommandId::load_map_state, load_snapshot>,
    entry<CommandId::delete_map_state, delete_snapshot>,
    entry<CommandId::reset_map_state, reset_map>,
};

}  // namespace keldrave::commands
