// An X server without a monitor, for running the real back-end.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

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

// The same for a part of the desktop at one moment, row after row.
std::vector<int> desktop_pixels(Point corner, Point size);

// There is no window manager. These do what one does for full screen and for the close button.
void resize_window(Point size);
void press_close_button();

// Whether the last thing that a window asked of the window manager was to fill the screen.
bool full_screen_requested();

// Real key events, with the keys named as X names them. A tap presses its keys in order and lets
// them go at once, so no delay in this process can stretch it into a repeat.
void tap_keys(std::initializer_list<const char*> keys);
void hold_key(const char* key);
void release_key(const char* key);

// Runs xdotool and waits for it.
void xdotool(const std::string& commands);

}  // namespace keldrave::test
