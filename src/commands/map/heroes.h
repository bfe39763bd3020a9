// Commands on the party as it walks the map. A `hero` is one of the four walkers; with any other
// number a command does nothing and yields 0.
#pragma once

#include <array>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "core/video/tile_map.h"
#include "world/map/edges.h"
#include "world/map/walls.h"
#include "world/state/current_map.h"
#include "world/state/trail.h"

namespace keldrave::commands {

inline Point hero_position(int hero) {
    return is_walker(hero) ? trail_position(trail_point_of(hero)) : Point{};
}

template <int Point::*axis>
int hero_pixel_along(int hero) {
    return hero_position(hero).*axis;
}

template <int Point::*axis>
int hero_tile_along(int hero) {
    return tile_of(hero_position(hero)).*axis;
}

// The trail up to the next walker comes along.
inline void put_hero_on_tile(int hero, int x, int y) {
    if (!is_walker(hero)) return;
    const Point position = position_of(wrap_or_clamp({x, y}, 1));
    const int end = smaller(trail_point_of(hero + 1), trail_length);
    for (int point = trail_point_of(hero); point < end; ++point) {
        set_trail_position(point, position);
    }
}

inline void put_hero_at_pixel(int hero, int x, int y) {
    if (is_walker(hero)) set_trail_position(trail_point_of(hero), wrap_or_clamp({x, y}, tile_size));
}

inline void set_hero_height(int hero, int height) {
    cat_z[trail_point_of(nearest_walker(hero))] = height;
}

inline int hero_direction(int hero) {
    return is_walker(hero) ? to_int(cat_dir[trail_point_of(hero)]) : 0;
}

inline void turn_hero(int hero, int direction) {
    if (is_walker(hero)) cat_dir[trail_point_of(hero)] = unsigned_direction(direction);
}

// A number that is no direction only turns the hero, and is kept as it is.
inline void walk_hero(int hero, int direction, int tiles) {
    if (!is_walker(hero)) return;
    cat_dir[trail_point_of(hero)] = as_stored(direction);
    if (const auto way = exact_direction(direction)) hero_walker(hero).start_walk(*way, tiles);
}

inline bool hero_is_moving(int hero) {
    return is_walker(hero) && hero_walker(hero).is_moving();
}

// A walker never gets further than one tile in a tick.
inline void set_hero_speed(int hero, int speed) {
    if (is_walker(hero)) hero_speed[hero] = clamp(speed, 0, tile_size);
}

inline int hero_frame(int hero) {
    return is_walker(hero) ? picture_of_walk_frame(hero_walk_frame[hero]) : 0;
}

inline void set_hero_frame(int hero, int picture) {
    if (is_walker(hero)) hero_walk_frame[hero] = walk_frame_of_picture(picture);
}

inline bool hero_faces_wall(int hero, int direction) {
    const auto way = exact_direction(direction);
    return is_walker(hero) && way && wall_blocks(tile_of(hero_position(hero)), *way);
}

constexpr std::array hero_commands = {
    entry<CommandId::hero_pixel_x, hero_pixel_along<&Point::x>>,
    entry<CommandId::hero_pixel_y, hero_pixel_along<&Point::y>>,
    entry<CommandId::hero_tile_x, hero_tile_along<&Point::x>>,
    entry<CommandId::hero_tile_y, hero_tile_along<&Point::y>>,
    entry<CommandId::put_hero_on_tile, put_hero_on_tile>,
    entry<CommandId::put_hero_at_pixel, put_hero_at_pixel>,
    entry<CommandId::set_hero_height, set_hero_height>,
    entry<CommandId::hero_direction, hero_direction>,
    entry<CommandId::turn_hero, turn_hero>,
    entry<CommandId::walk_hero, walk_hero>,
    entry<CommandId::hero_is_moving, hero_is_moving>,
    entry<CommandId::set_hero_speed, set_hero_speed>,
    entry<CommandId::hero_frame, hero_frame>,
    entry<CommandId::set_hero_frame, set_hero_frame>,
    entry<CommandId::hero_faces_wall, hero_faces_wall>,
};

}  // namespace keldrave::commands
