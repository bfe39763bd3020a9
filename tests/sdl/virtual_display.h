// An X server without a monitor, for running the real back-end.
#pragma once

#include <string>

#include "core/base/geometry.h"

namespace keldrave::test {

// Starts the server and points DISPLAY at it. It ends with the test's process.
void start_virtual_display();

constexpr Point desktop_size{1280, 1024};

// These look at the one window on the display. Each waits for it to appear.
Point window_corner();
Point window_size();
std::string window_title();
void give_window_focus();

// 0xRRGGBB, from the server's own picture of the desktop.
int window_pixel(int x, int y);

// There is no window manager. These do what one does for full screen and for the close button.
void resize_window(Point size);
void press_close_button();

// Runs xdotool and waits for it.
void xdotool(const std::string& commands);

}  // namespace keldrave::test
