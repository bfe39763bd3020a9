/*
 * Keeps the display options and converts between the game's 320x200 pixels and the window's,
 * leaving the drawing and the raw input to the window functions. Options gather in one shared mode
 * until gfx_init opens the window with it. From then on gfx_set_option changes nothing, so the
 * zoom and border that scale the pointer stay those the window was opened with.
 */
#include "core/backend/gfx.h"

#include <algorithm>
#include <cmath>

#include "core/backend/window.h"

namespace keldrave {

std::mutex input_mutex;

namespace {

DisplayMode mode;
bool screen_open = false;
MouseReading last_mouse_reading;

// The border is changed for good: a later option does not bring the old choice back.
void fit_border_to_size() {
    if (mode.gfx_zoom == 1 && !mode.paletted()) mode.gfx_border = true;
    if (mode.gfx_zoom == 3) mode.gfx_border = false;
}

// Rounds down, not towards zero: 0.005 gives 0 but -0.005 gives -1.
int axis_percent(double axis) {
    return static_cast<int>(std::floor(100 * axis));
}

}  // namespace

void gfx_set_option(std::string_view name, int value) {
    if (screen_open) return;
    // Other values fall back to the default: zoom 5 becomes 2, and depth 16 becomes 8.
    if (name == "zoom") mode.gfx_zoom = value == 1 || value == 3 ? value : 2;
    if (name == "depth") mode.gfx_depth = value == 24 || value == 32 ? value : 8;
    if (name == "border") mode.gfx_border = value == 1;
    if (name == "smooth") mode.gfx_smooth = value == 1;
    fit_border_to_size();
}

std::string_view gfx_option_help() {
    return "-z -zoom [1|2|3]    Scale screen to 1x 2x or 3x normal size (2x default)\r\n"
           "-b -border [0|1]    Add a letterbox border (default off)\r\n"
           "-d -depth [8|24|32] Set color bit-depth (default 8-bit)\r\n"
           "-s -smooth          Enable smoothing filter for zoom modes (default off)";
}

const DisplayMode& gfx_display_mode() {
    return mode;
}

void gfx_init() {
    if (screen_open) return;
    window_open(mode);
    // Set last, so that if opening throws, options can still be changed and gfx_init tried again.
    screen_open = true;
}

void gfx_close() {}

void gfx_forget_screen() {
    mode = {};
    screen_open = false;
    last_mouse_reading = {};
}

void gfx_set_windowed(bool windowed) {
    if (windowed == mode.gfx_windowed) return;
    mode.gfx_windowed = windowed;
    // Before the screen opens the choice is only stored, and window_open receives it with the
    // mode.
    if (screen_open) window_set_windowed(windowed);
}

void gfx_toggle_windowed() {
    gfx_set_windowed(!mode.gfx_windowed);
}

void gfx_set_title(std::string_view title) {
    window_set_title(title);
}

void gfx_show_page(PicturePixels page) {
    window_show(page);
}

void gfx_set_palette(std::span<const int, 256> palette) {
    ColorTable colors;
    std::ranges::transform(palette, colors.begin(),
                           [](int color) { return 0xff000000U | static_cast<unsigned>(color); });
    window_set_colors(colors);
}

bool gfx_screenshot_hook(const Path& /*file*/, int /*page*/) {
    return false;
}

KeySet gfx_keys_down() {
    return window_keys_down();
}

bool gfx_no_mouse() {
    return false;
}

void gfx_hide_cursor() {
    // This is the window's corner, not the picture's: with a border at zoom 2, gfx_get_mouse then
    // gives y = (0 - 20) / 2 = -10.
    window_move_pointer({0, 0});
    window_hide_pointer();
}

// With a border at zoom 2, window point (101, 60) becomes (50, 20). Without a new reading, the old
// buttons and wheel are repeated along with the position.
MouseReading gfx_get_mouse() {
    if (const auto reading = window_read_mouse()) {
        const auto [x, y] = reading->position;
        last_mouse_reading = *reading;
        last_mouse_reading.position = {x / mode.gfx_zoom, (y - mode.letterbox()) / mode.gfx_zoom};
    }
    return last_mouse_reading;
}

void gfx_set_mouse(Point position) {
    window_move_pointer(
        {position.x * mode.gfx_zoom, position.y * mode.gfx_zoom + mode.letterbox()});
}

std::optional<JoystickReading> gfx_read_joystick(int id) {
    const auto raw = window_read_joystick(id);
    if (!raw) return std::nullopt;
    return JoystickReading{raw->buttons, axis_percent(raw->x), axis_percent(raw->y)};
}

std::optional<JoystickRecord> gfx_joystick_record(int id) {
    const auto reading = gfx_read_joystick(id);
    if (!reading) return std::nullopt;
    return JoystickRecord{
        reading->x, reading->y, {(reading->buttons & 1) != 0, (reading->buttons & 2) != 0}};
}

}  // namespace keldrave
