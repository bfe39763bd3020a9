// The graphics back-end: pictures out and raw input in, both in the game's own 320x200 pixels.
#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>

#include "core/backend/display.h"
#include "core/backend/raw_input.h"
#include "core/base/geometry.h"
#include "core/base/path.h"

namespace keldrave {

// The one lock of the core. Callers hold it around gfx_show_page, gfx_set_palette, gfx_keys_down
// and gfx_get_mouse; it also guards what the input thread latches. No holder takes it twice.
extern std::mutex input_mutex;

// Sets "zoom", "depth", "border" or "smooth". Options are ignored once the screen is open.
void gfx_set_option(std::string_view name, int value);

// Four lines with CR LF between them.
std::string_view gfx_option_help();

const DisplayMode& gfx_display_mode();

// Opens the screen, unless it is open. Throws ProgramExit when there is no display.
void gfx_init();

// Leaves the screen open for the next game; the window closes with the program.
void gfx_close();

// Forgets the screen and the display options, as a new process finds them. The program opens its
// window once; only a process that runs the program many times over needs this, and its back-end
// must forget its window at the same time.
void gfx_forget_screen();

void gfx_set_windowed(bool windowed);
void gfx_toggle_windowed();
void gfx_set_title(std::string_view title);

void gfx_show_page(PicturePixels page);

// Each entry is 0x00RRGGBB. At depth 8 the screen changes at once, otherwise with the next page.
void gfx_set_palette(std::span<const int, 256> palette);

// Whether the back-end wrote the screenshot itself. This one leaves it to the caller.
bool gfx_screenshot_hook(const Path& file, int page);

// The keys that are down. A key tapped since the last call is reported as down once.
KeySet gfx_keys_down();

bool gfx_no_mouse();
void gfx_hide_cursor();

// In game pixels. While the pointer is outside the window the last reading is repeated.
MouseReading gfx_get_mouse();
void gfx_set_mouse(Point position);

struct JoystickReading {
    unsigned buttons = 0;  // bit n is set while button n + 1 is down
    int x = 0;             // -100..100
    int y = 0;
};

// The part of a reading that the controls use.
struct JoystickRecord {
    int x = 0;
    int y = 0;
    std::array<bool, 2> button_down{};
};

// Nothing when the joystick cannot be read.
std::optional<JoystickReading> gfx_read_joystick(int id);
std::optional<JoystickRecord> gfx_joystick_record(int id);

}  // namespace keldrave
