/*
 * Moves the view once a tick by the mode kept in `gen`, then fits it to the map's edges, and turns
 * map pixels into screen pixels for drawing. Pans and glides keep their progress in `gen` too, and
 * fall back to the stay mode when they finish or an edge stops them.
 */
#include "world/map/camera.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/backend/display.h"
#include "core/base/numbers.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "world/map/edges.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/trail.h"

namespace keldrave {

int camera_x = 0;
int camera_y = 0;

namespace {

// A walker at (200, 190) puts the camera at (50, 100), which shows the walker at (150, 90).
void center_on(Point walker) {
    camera_x = wrapping_sub(walker.x, camera_focus.x);
    camera_y = wrapping_sub(walker.y, camera_focus.y);
}

void follow_npc() {
    center_on(npc_position(npc_insts[clamp(gen[Gen::camera_npc], 0, npc_inst_count - 1)]));
}

void pan() {
    int& ticks = gen[Gen::camera_pan_ticks];
    if (ticks > 0) {
        const auto direction = static_cast<Direction>(gen[Gen::camera_pan_direction]);
        const Point moved = step_point({camera_x, camera_y}, direction, gen[Gen::camera_pan_speed]);
        camera_x = moved.x;
        camera_y = moved.y;
        --ticks;
    }
    // The tick that makes the last move also ends the pan: with 1 tick left, the camera moves once
    // and then stays.
    if (ticks <= 0) set_camera_mode(CameraMode::stay);
}

// Lands exactly on the target, and marks the axis as done with speed 0. From 0 to 10 at speed 4
// the camera goes to 4, 8 and 10. The distance is taken in 64 bits because two far apart ints can
// differ by more than an int holds.
void glide_along_axis(int& camera, int target, int& speed) {
    const std::int64_t distance = std::int64_t{target} - camera;
    if (speed < std::abs(distance)) {
        camera = wrapping_add(camera, wrapping_mul(speed, sign_of(saturate(distance))));
    } else {
        camera = target;
        speed = 0;
    }
}

void glide() {
    glide_along_axis(camera_x, gen[Gen::camera_target_x], gen[Gen::camera_speed_x]);
    glide_along_axis(camera_y, gen[Gen::camera_target_y], gen[Gen::camera_speed_y]);
}

bool glide_has_ended() {
    return camera_mode() == CameraMode::glide && gen[Gen::camera_speed_x] == 0 &&
           gen[Gen::camera_speed_y] == 0;
}

// On a map smaller than the view the limit is negative, and wins wherever it applies.
void crop_axis(int& camera, int limit, Gen glide_speed) {
    const int held = clamp(camera, 0, limit);
    if (held == camera) return;
    camera = held;
    // An edge ends a pan outright, but a glide only on the axis that hit it, so the other axis can
    // still reach its target.
    if (camera_mode() == CameraMode::pan) set_camera_mode(CameraMode::stay);
    if (camera_mode() == CameraMode::glide) gen[glide_speed] = 0;
}

// Keeps the camera from -margin to extent - margin - 1, so the view may hang over the seam by half
// a screen width. One pixel below -margin it jumps to the far end of that range.
void wrap_axis(int& camera, int extent) {
    constexpr int margin = screen_width / 2;  // on both axes
    camera = floor_mod(std::int64_t{camera} + margin, extent) - margin;
}

}  // namespace

void update_camera() {
    switch (camera_mode()) {
        case CameraMode::follow_trail:
            center_on(trail_position(clamp(gen[Gen::camera_trail_point], 0, trail_length - 1)));
            break;
        case CameraMode::follow_npc: follow_npc(); break;
        case CameraMode::pan: pan(); break;
        case CameraMode::glide: glide(); break;
        case CameraMode::stay: break;
    }
    // Must come before the test for a finished glide, since an edge can set the last glide speed
    // to 0.
    limit_camera();
    if (glide_has_ended()) set_camera_mode(CameraMode::stay);
}

// A map that neither crops nor wraps leaves the camera free to show what lies outside.
void limit_camera() {
    const Point extent = map_extent();
    if (edge_mode(gmap) == EdgeMode::crop) {
        crop_axis(camera_x, extent.x - screen_width, Gen::camera_speed_x);
        crop_axis(camera_y, extent.y - screen_height, Gen::camera_speed_y);
    } else if (map_wraps()) {
        wrap_axis(camera_x, extent.x);
        wrap_axis(camera_y, extent.y);
    }
}

void start_camera_pan(Direction direction) {
    set_camera_mode(CameraMode::pan);
    gen[Gen::camera_pan_direction] = to_int(direction);
    gen[Gen::camera_pan_ticks] = 1;
    gen[Gen::camera_pan_speed] = 5;
}

bool camera_is_moving() {
    return camera_mode() == CameraMode::pan || camera_mode() == CameraMode::glide;
}

// The position is a top left corner, so a walker can begin up to a tile left of the view or above
// it and still show.
bool on_screen(Point position) {
    return in_range(std::int64_t{position.x} - camera_x, -tile_size, screen_width + tile_size) &&
           in_range(std::int64_t{position.y} - camera_y, -tile_size, screen_height);
}

std::optional<Point> map_to_screen(Point position) {
    const auto in_view = [](Point seen) { return Point{seen.x - camera_x, seen.y - camera_y}; };
    if (on_screen(position)) return in_view(position);
    if (!map_wraps()) return std::nullopt;

    constexpr std::array<Point, 8> neighbouring_copies = {
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    const Point extent = map_extent();
    // The same walker also appears one map size away in each direction. With a map 800 wide and
    // the camera at x -50, a walker at 780 that is off the right side is tried at -20 and drawn at
    // 30. The first copy in view is taken.
    for (const Point copy : neighbouring_copies) {
        const Point shifted = {wrapping_add(position.x, copy.x * extent.x),
                               wrapping_add(position.y, copy.y * extent.y)};
        if (on_screen(shifted)) return in_view(shifted);
    }
    return std::nullopt;
}

}  // namespace keldrave
