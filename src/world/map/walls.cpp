/*
 * Decides whether a step out of a tile is possible, from the passability bytes of the tile left
 * and the tile entered. `check_walls` and `wall_blocks` both go through `way_is_barred`, so walls
 * and edges count the same for both.
 */
#include "world/map/walls.h"

#include "world/map/edges.h"
#include "world/state/current_map.h"
#include "world/state/ride.h"

namespace keldrave {
namespace {

constexpr EnumArray<Direction, PassBit, direction_count> wall_towards = {
    {PassBit::north_wall, PassBit::east_wall, PassBit::south_wall, PassBit::west_wall}};

// A wall stops movement from either side: going east is barred by the east wall of `tile` or the
// west wall of `next`. The edge test has to come before the byte of `next` is read.
bool way_is_barred(Point tile, Direction direction, Riding riding) {
    const Point next = step_and_wrap(tile, direction, 1, 1);
    if (!is_on_map(next)) return true;
    const int entered = pass_byte_at(next);
    return has_pass_bit(pass_byte_at(tile), wall_towards[direction]) ||
           has_pass_bit(entered, wall_towards[opposite(direction)]) ||
           (riding == Riding::yes &&
            vehicle_blocks(vehicle_state.vehicle.blocked_by, entered, false));
}

}  // namespace

bool vehicle_blocks(VehicleRule rule, int pass_byte, bool fallback) {
    const bool a = has_pass_bit(pass_byte, PassBit::vehicle_a);
    const bool b = has_pass_bit(pass_byte, PassBit::vehicle_b);
    switch (rule) {
        case VehicleRule::a: return a;
        case VehicleRule::b: return b;
        case VehicleRule::a_and_b: return a && b;
        case VehicleRule::a_or_b: return a || b;
        case VehicleRule::not_a: return !a;
        case VehicleRule::not_b: return !b;
        case VehicleRule::neither: return !a && !b;
        case VehicleRule::always: return true;
        case VehicleRule::unset: break;
    }
    return fallback;
}

// Positive `xgo` means left and positive `ygo` up. The axes are checked separately, so a wall on
// one leaves the other's step as it is.
Step check_walls(Point tile, Step step, Riding riding) {
    const auto check = [&](int go, Direction positive) {
        const Direction direction = go > 0 ? positive : opposite(positive);
        return at_tile_step(go) && way_is_barred(tile, direction, riding) ? 0 : go;
    };
    return {check(step.xgo, Direction::left), check(step.ygo, Direction::up)};
}

bool wall_blocks(Point tile, Direction direction) {
    return way_is_barred(tile, direction, Riding::no);
}

}  // namespace keldrave
