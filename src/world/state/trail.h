// The party on the map. It walks as a caterpillar: the trail holds the leader's last positions, and
// a hero stands on every fifth point of it.
#pragma once

#include <array>

#include "core/base/geometry.h"
#include "data/map/direction.h"
#include "data/party/party_tables.h"
#include "world/state/walker.h"

namespace keldrave {

constexpr int trail_length = 16;
constexpr int trail_spacing = 5;

// In map pixels; point 0 is the leader. `cat_z` is the height above the ground.
extern std::array<int, trail_length> cat_x;
extern std::array<int, trail_length> cat_y;
extern std::array<int, trail_length> cat_z;
extern std::array<Direction, trail_length> cat_dir;

// For each of the four walkers.
extern std::array<int, active_party_size> hero_xgo;
extern std::array<int, active_party_size> hero_ygo;
extern std::array<int, active_party_size> hero_speed;
extern std::array<int, active_party_size> hero_walk_frame;  // 0..3

constexpr int normal_walk_speed = 4;

// Where walker 0..3 stands on the trail.
constexpr int trail_point_of(int hero) {
    return hero * trail_spacing;
}

Walker hero_walker(int hero);

inline Walker leader_walker() {
    return hero_walker(0);
}

Point trail_position(int point);
void set_trail_position(int point, Point position);

Point leader_position();

// Rounded down, unlike tile_of(): a hero that a script has put over the edge is on no tile of the
// map.
Point hero_tile(int hero);
Point leader_tile();

// Every point takes the position and direction of the one before it.
void shift_trail();

// Puts every point on the ground where the leader stands, facing the same way.
void gather_trail();

// Of all four walkers.
void set_party_height(int height);

// Rebuilds the points between the four walkers.
void interpolate_trail();

}  // namespace keldrave
