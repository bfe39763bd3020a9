/*
 * Reads the mouse for the main thread and remembers clicks between reads. The input thread and
 * read_mouse both go through look_at_mouse, which compares the buttons with the previous look, and
 * read_mouse then empties the latch.
 */
#include "core/input/mouse.h"

#include <utility>

#include "core/backend/gfx.h"
#include "core/base/numbers.h"
#include "core/video/pages.h"

namespace keldrave {

MouseState mouse_state;

namespace {

// Shared with the input thread, under input_mutex.
struct {
    int clicks = 0;     // since the last read_mouse
    int last_seen = 0;  // the buttons at the last look, by either thread
} mouse_click_latch;

PixelArea mouse_area = whole_screen;

// The caller holds input_mutex. Only buttons that were up at the last look count as clicks: with 1
// seen before and 3 now, 3 & ~1 adds 2.
MouseReading look_at_mouse() {
    const MouseReading reading = gfx_get_mouse();
    mouse_click_latch.clicks |= reading.buttons & ~mouse_click_latch.last_seen;
    mouse_click_latch.last_seen = reading.buttons;
    return reading;
}

}  // namespace

bool mouse_available() {
    return !gfx_no_mouse();
}

MouseState read_mouse() {
    const std::lock_guard lock(input_mutex);
    const MouseReading reading = look_at_mouse();
    const int clicks = std::exchange(mouse_click_latch.clicks, 0);
    return {.x = larger(smaller(reading.position.x, mouse_area.right), mouse_area.left),
            .y = larger(smaller(reading.position.y, mouse_area.bottom), mouse_area.top),
            .buttons = reading.buttons | clicks,
            .clicks = clicks};
}

void move_mouse(int x, int y) {
    gfx_set_mouse({x, y});
}

// Takes effect at the next read_mouse; a reading already taken keeps its position.
void set_mouse_area(int xmin, int xmax, int ymin, int ymax) {
    mouse_area = {.left = xmin, .top = ymin, .right = xmax, .bottom = ymax};
}

void reset_mouse_clicks() {
    mouse_click_latch = {};
}

void latch_mouse_clicks() {
    look_at_mouse();
}

}  // namespace keldrave
