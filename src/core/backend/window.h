// The window and the input devices: what each back-end provides for gfx.h to stand on.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/backend/display.h"
#include "core/backend/raw_input.h"

namespace keldrave {

// Says why on the standard error and throws ProgramExit when there can be no window.
void window_open(const DisplayMode& mode);

void window_set_windowed(bool windowed);
void window_set_title(std::string_view title);
void window_set_colors(const ColorTable& colors);
void window_show(PicturePixels page);

// These two may be called from any thread. Positions are pixels of a window of the mode's size.
KeySet window_keys_down();
std::optional<MouseReading> window_read_mouse();

void window_move_pointer(Point position);
void window_hide_pointer();

std::optional<RawJoystick> window_read_joystick(int id);

// Tells the back-end that the game has just taken over the keys for a tick.
void window_keys_polled();

// Whether the close button was ever pressed, or the process asked to end. Nearly every call costs
// a few instructions, and a loop that calls nothing else still keeps the window answering.
bool window_close_requested();

constexpr int text_window_width = 640;
constexpr int text_window_height = 480;

// Shows a plain window, white where a byte is not 0, until a key is pressed or the window is
// closed. Returns at once when there is no display.
void show_text_window(std::span<const std::uint8_t> pixels);

}  // namespace keldrave
