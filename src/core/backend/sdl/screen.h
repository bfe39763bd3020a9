// The game's window, as the rest of the SDL back-end needs it. The picture is drawn on a canvas of
// the display mode's size, which fills the window, or the middle of a full screen.
#pragma once

#include <optional>

#include "core/base/geometry.h"

namespace keldrave::sdl {

bool screen_is_open();

// The socket of the screen's X display; nothing while the screen is closed or not on X.
std::optional<int> display_socket();

// Shows the canvas again, after the window was uncovered or changed its size.
void repaint_screen();

// From the window's pixels to the canvas's; nothing for a position outside the window.
std::optional<Point> canvas_position(Point in_window);

void warp_pointer(Point on_canvas);

}  // namespace keldrave::sdl
