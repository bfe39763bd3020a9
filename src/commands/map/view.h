// Commands on what the map screen looks at: the camera, and the backdrop that can take its place.
#pragma once

#include <array>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "core/video/tile_map.h"
#include "data/general/general_data.h"
#include "world/map/camera.h"
#include "world/map/map_loading.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/trail.h"

namespace keldrave::commands {

// Steers the camera by setting a mode and then storing in gen the values that go with it. Panning
// and gliding are only set up here, as a direction or distance and a speed, while put_camera
// writes the position itself. The backdrop commands also store their choice in gen, and then call
// load_backdrop to apply it.
inline void camera_follows_hero(int hero) {
    set_camera_mode(CameraMode::follow_trail);
    gen[Gen::camera_trail_point] = trail_point_of(nearest_walker(hero));
}

inline void camera_follows_npc(int reference) {
    const auto instance = npc_ref(reference);
    // Leaving before the mode is set keeps the camera as it was when no NPC is found.
    if (!instance) return;
    set_camera_mode(CameraMode::follow_npc);
    gen[Gen::camera_npc] = *instance;
}

inline void pan_camera(int direction, int tiles, int pixels_per_tick) {
    // At least 1, since the next line divides by it.
    const int speed = larger(pixels_per_tick, 1);
    const double ticks_per_tile = static_cast<double>(tile_size) / speed;
    set_camera_mode(CameraMode::pan);
    gen[Gen::camera_pan_direction] = clamp(direction, 0, direction_count - 1);
    // The fraction is kept until the end: with tiles of 20 pixels, a speed of 8 and 3 tiles, 2.5 *
    // 3 = 7.5 is rounded to 8, where whole-number division would give 6.
    gen[Gen::camera_pan_ticks] = round_half_even(ticks_per_tile * larger(tiles, 0));
    gen[Gen::camera_pan_speed] = speed;
}

inline void move_camera_to_tile(int x, int y, int speed) {
    const Point target = position_of({x, y});
    set_camera_mode(CameraMode::glide);
    // What is stored is the signed distance from the camera's focus, not the place: a target at
    // 100 with the focus at 160 gives -60. Saturating keeps far-off tiles from overflowing.
    gen[Gen::camera_target_x] = saturating_sub(target.x, camera_focus.x);
    gen[Gen::camera_target_y] = saturating_sub(target.y, camera_focus.y);
    gen[Gen::camera_speed_x] = gen[Gen::camera_speed_y] = saturating_abs(speed);
}

inline void put_camera(int x, int y) {
    set_camera_mode(CameraMode::stay);
    camera_x = x;
    camera_y = y;
    // It takes no arguments and works on the stored position, so both coordinates have to be
    // written before it.
    limit_camera();
}

inline void show_backdrop(int backdrop) {
    // Stored one higher so that 0 is free to mean no script backdrop: backdrop 0 is stored as 1,
    // and -1 gives the same 0 as hide_backdrop.
    gen[Gen::script_backdrop] = clamp(plus_1(backdrop), 0, gen[Gen::last_backdrop]);
    load_backdrop();
}

inline void hide_backdrop() {
    gen[Gen::script_backdrop] = 0;
    load_backdrop();
}

constexpr std::array view_commands = {
    entry<CommandId::camera_follows_hero, camera_follows_hero>,
    entry<CommandId::camera_follows_npc, camera_follows_npc>,
    entry<CommandId::pan_camera, pan_camera>,
    entry<CommandId::move_camera_to_tile, move_camera_to_tile>,
    entry<CommandId::put_camera, put_camera>,
    entry<CommandId::camera_x, value_of<camera_x>>,
    entry<CommandId::camera_y, value_of<camera_y>>,
    entry<CommandId::show_backdrop, show_backdrop>,
    entry<CommandId::hide_backdrop, hide_backdrop>,
};

}  // namespace keldrave::commands
