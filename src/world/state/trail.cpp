/*
 * Keeps the party's positions, heights and directions along one trail, and each hero's step, speed
 * and frame. hero_walker() joins the two: the position comes from point 5 * hero of the trail, the
 * step from the hero's own entry, so moving a walker changes the trail itself. Shifting draws the
 * followers along, gathering puts them on the leader, and interpolating fills the gaps between
 * heroes.
 */
#include "world/state/trail.h"

#include <algorithm>

#include "core/base/numbers.h"
#include "core/video/tile_map.h"

namespace keldrave {

std::array<int, trail_length> cat_x;
std::array<int, trail_length> cat_y;
std::array<int, trail_length> cat_z;
std::array<Direction, trail_length> cat_dir;
std::array<int, active_party_size> hero_xgo;
std::array<int, active_party_size> hero_ygo;
std::array<int, active_party_size> hero_speed;
std::array<int, active_party_size> hero_walk_frame;

namespace {

// The last point between two walkers comes to lie on the second of them.
void interpolate_axis(std::array<int, trail_length>& axis, int anchor) {
    const double distance = static_cast<double>(axis[anchor + trail_spacing]) - axis[anchor];
    for (int point = anchor + 1; point < anchor + trail_spacing; ++point) {
        // Four steps lead to the next walker: from 0 to 20 the step is 5, and the points become 5,
        // 10, 15 and 20.
        axis[point] = round_half_even(axis[point - 1] + distance / (trail_spacing - 1));
    }
}

}  // namespace

Walker hero_walker(int hero) {
    const int point = trail_point_of(hero);
    return {cat_x[point], cat_y[point], hero_xgo[hero], hero_ygo[hero]};
}

Point trail_position(int point) {
    return {cat_x[point], cat_y[point]};
}

void set_trail_position(int point, Point position) {
    cat_x[point] = position.x;
    cat_y[point] = position.y;
}

Point leader_position() {
    return trail_position(0);
}

Point hero_tile(int hero) {
    const Point position = trail_position(trail_point_of(hero));
    return {floor_div(position.x, tile_size), floor_div(position.y, tile_size)};
}

Point leader_tile() {
    return hero_tile(0);
}

void shift_trail() {
    // From the back, as each point copies the one before it; from the front, the leader's place
    // would spread over the whole trail.
    for (int point = trail_length - 1; point > 0; --point) {
        set_trail_position(point, trail_position(point - 1));
        cat_dir[point] = cat_dir[point - 1];
    }
}

void gather_trail() {
    for (int point = 1; point < trail_length; ++point) {
        set_trail_position(point, leader_position());
        cat_dir[point] = cat_dir[0];
    }
    cat_z.fill(0);
}

void set_party_height(int height) {
    // Sets points 0, 5, 10 and 15 only, the ones that heroes stand on.
    for (int hero = 0; hero < active_party_size; ++hero) cat_z[trail_point_of(hero)] = height;
}

void interpolate_trail() {
    for (int anchor = 0; anchor + trail_spacing < trail_length; anchor += trail_spacing) {
        interpolate_axis(cat_x, anchor);
        interpolate_axis(cat_y, anchor);
        std::fill_n(&cat_dir[anchor + 1], trail_spacing - 1, cat_dir[anchor]);
    }
}

}  // namespace keldrave
