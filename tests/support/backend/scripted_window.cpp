/*
 * Stands in for the real window with one global object. What the program shows or sets is recorded
 * there, and what it reads of keys, mouse, joysticks and closing comes from there, where a test
 * has put it.
 */
#include "support/backend/scripted_window.h"

#include <cstring>
#include <memory>
#include <utility>

#include "core/backend/window.h"
#include "core/base/numbers.h"
#include "support/backend/scripted_clock.h"

namespace keldrave {

test::ScriptedWindow test::scripted_window;

void test::reset_scripted_window() {
    // Building it anew in the same place gives each field its initial value and keeps the
    // reference `window` good.
    std::destroy_at(&scripted_window);
    std::construct_at(&scripted_window);
}

namespace {

test::ScriptedWindow& window = test::scripted_window;

}  // namespace

void window_open(const DisplayMode& mode) {
    window.mode = mode;
}

void window_set_windowed(bool windowed) {
    window.mode.value().gfx_windowed = windowed;
}

void window_set_title(std::string_view title) {
    window.title = title;
}

void window_set_colors(const ColorTable& colors) {
    window.uploaded_colors = colors;
    ++window.palette_uploads;
    // In a paletted mode new colours show at once; in others they wait for the next window_show.
    if (window.mode.value_or(DisplayMode{}).paletted()) window.colors_on_screen = colors;
}

void window_show(PicturePixels page) {
    std::memcpy(window.page.data(), page.data(), page.size());
    window.colors_on_screen = window.uploaded_colors;
    ++window.frames_shown;
}

KeySet window_keys_down() {
    return window.input.look_at_keys();
}

std::optional<MouseReading> window_read_mouse() {
    return window.input.look_at_mouse();
}

void window_move_pointer(Point position) {
    window.input.pointer_moved(position);
}

void window_hide_pointer() {
    window.pointer_hidden = true;
}

std::optional<RawJoystick> window_read_joystick(int id) {
    return entry_or(window.joysticks, id);
}

void window_keys_polled() {
    // The hook is emptied before it is called, so it runs once and may itself set the next one.
    if (window.after_next_poll) std::exchange(window.after_next_poll, nullptr)();
}

bool window_close_requested() {
    if (window.on_close_check) window.on_close_check();
    // A loop that does nothing but ask this still reaches a pause in the end.
    test::note_busy_step();
    return window.close_requested;
}

void show_text_window(std::span<const std::uint8_t> pixels) {
    window.text_window.assign(pixels.begin(), pixels.end());
}

}  // namespace keldrave
