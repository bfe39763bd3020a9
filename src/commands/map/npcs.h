// Commands on one NPC, named by a `reference` as npc_ref takes it. When that finds none, a command
// does nothing and yields 0.
#pragma once

#include <array>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "core/video/tile_map.h"
#include "world/map/edges.h"
#include "world/map/walls.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"

namespace keldrave::commands {

// Null when there is none.
inline NPCInst* find_npc(int reference) {
    // npc_ref yields an index. The test is on the optional and not on the number in it, so
    // instance 0 counts as found.
    const auto instance = npc_ref(reference);
    return instance ? &npc_insts[*instance] : nullptr;
}

// The empty point is what lets the position commands yield 0 for a missing NPC without a test of
// their own.
inline Point position_of_npc(int reference) {
    const NPCInst* npc = find_npc(reference);
    return npc ? npc_position(*npc) : Point{};
}

// The axis is a member pointer fixed at compile time, so one body serves x and y and the command
// keeps a single parameter.
template <int Point::*axis>
int npc_pixel_along(int reference) {
    return position_of_npc(reference).*axis;
}

template <int Point::*axis>
int npc_tile_along(int reference) {
    return tile_of(position_of_npc(reference)).*axis;
}

inline void put_npc_on_tile(int reference, int x, int y) {
    NPCInst* npc = find_npc(reference);
    // The edge rule is applied in tiles, with 1 as the size of a step, and only then are the
    // numbers turned into pixels. put_npc_at_pixel passes tile_size instead, because its numbers
    // are pixels already.
    if (npc) npc_walker(*npc).put_at(position_of(wrap_or_clamp({x, y}, 1)));
}

inline void put_npc_at_pixel(int reference, int x, int y) {
    NPCInst* npc = find_npc(reference);
    if (npc) npc_walker(*npc).put_at(wrap_or_clamp({x, y}, tile_size));
}

inline int npc_direction(int reference) {
    const NPCInst* npc = find_npc(reference);
    return npc ? to_int(npc->direction) : 0;
}

// The number is converted without a test here, whereas walk_npc and npc_faces_wall refuse one that
// is no exact direction.
inline void turn_npc(int reference, int direction) {
    if (NPCInst* npc = find_npc(reference)) npc->direction = unsigned_direction(direction);
}

inline void walk_npc(int reference, int direction, int tiles) {
    NPCInst* npc = find_npc(reference);
    const auto way = exact_direction(direction);
    // Both checks come before the first write, so a number that is no direction leaves the NPC
    // facing as before. walk_hero differs, as it stores such a number.
    if (!npc || !way) return;
    npc->direction = *way;
    npc_walker(*npc).start_walk(*way, tiles);
}

inline bool npc_is_moving(int reference) {
    NPCInst* npc = find_npc(reference);
    return npc && npc_walker(*npc).is_moving();
}

// This is not the plain opposite of npc_is_moving: when the reference finds no NPC, both yield
// false.
inline bool npc_is_still(int reference) {
    NPCInst* npc = find_npc(reference);
    return npc && !npc_walker(*npc).is_moving();
}

inline int npc_frame(int reference) {
    const NPCInst* npc = find_npc(reference);
    return npc ? picture_of_walk_frame(npc->walk_frame) : 0;
}

inline void set_npc_frame(int reference, int picture) {
    if (NPCInst* npc = find_npc(reference)) npc->walk_frame = walk_frame_of_picture(picture);
}

// The direction comes from the call, and the one the NPC faces is not looked at. An NPC between
// two tiles is judged by the one that tile_of gives.
inline bool npc_faces_wall(int reference, int direction) {
    const NPCInst* npc = find_npc(reference);
    const auto way = exact_direction(direction);
    return npc && way && wall_blocks(tile_of(npc_position(*npc)), *way);
}

// Odd numbers name the first extra word and even ones the second. Negative odd ones name neither.
inline int* find_npc_extra(int reference, int which) {
    NPCInst* npc = find_npc(reference);
    // The remainder takes the sign of the dividend: 3 % 2 is 1 and names extra1, -2 % 2 is 0 and
    // names extra2, and -3 % 2 is -1 and is refused here.
    if (!npc || which % 2 < 0) return nullptr;
    return which % 2 == 1 ? &npc->extra1 : &npc->extra2;
}

// A result of 0 can be the stored value, a missing NPC or a number that names no extra word.
inline int npc_extra(int reference, int which) {
    const int* extra = find_npc_extra(reference, which);
    return extra ? *extra : 0;
}

inline void set_npc_extra(int reference, int which, int value) {
    if (int* extra = find_npc_extra(reference, which)) *extra = value;
}

constexpr std::array npc_commands = {
    entry<CommandId::npc_pixel_x, npc_pixel_along<&Point::x>>,
    entry<CommandId::npc_pixel_y, npc_pixel_along<&Point::y>>,
    entry<CommandId::npc_tile_x, npc_tile_along<&Point::x>>,
    entry<CommandId::npc_tile_y, npc_tile_along<&Point::y>>,
    entry<CommandId::put_npc_on_tile, put_npc_on_tile>,
    entry<CommandId::put_npc_at_pixel, put_npc_at_pixel>,
    entry<CommandId::npc_direction, npc_direction>,
    entry<CommandId::turn_npc, turn_npc>,
    entry<CommandId::walk_npc, walk_npc>,
    entry<CommandId::npc_is_moving, npc_is_moving>,
    entry<CommandId::npc_is_still, npc_is_still>,
    entry<CommandId::npc_frame, npc_frame>,
    entry<CommandId::set_npc_frame, set_npc_frame>,
    entry<CommandId::npc_faces_wall, npc_faces_wall>,
    entry<CommandId::npc_extra, npc_extra>,
    entry<CommandId::set_npc_extra, set_npc_extra>,
};

}  // namespace keldrave::commands
