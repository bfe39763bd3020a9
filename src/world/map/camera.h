// The view on the map. What it follows is in `gen`; see CameraMode.
#pragma once

#include <optional>

#include "core/base/geometry.h"
#include "data/map/direction.h"

namespace keldrave {

// The map pixel at the top left of the screen.
extern int camera_x;
extern int camera_y;

// Where on the screen a walker stands when the camera is centred on it.
constexpr Point camera_focus = {150, 90};

// One tick of the camera's mode.
void update_camera();

// Holds the view inside the map, or wraps it, as the map's edge mode says.
void limit_camera();

// A pan of one tick and 5 pixels.
void start_camera_pan(Direction direction);

// Whether a pan or a glide is under way.
bool camera_is_moving();

// Whether a walker with its top left corner at that map pixel may be visible.
bool on_screen(Point position);

// Where it is drawn, also across the seam of a wrapping map. Nothing when it is off the screen.
std::optional<Point> map_to_screen(Point position);

}  // namespace keldrave
