/*
 * Opens and closes the window, the pages and the input thread as one unit, with is_open telling
 * whether there is anything to close.
 */
#include "core/input/video_and_input.h"

#include "core/backend/gfx.h"
#include "core/backend/input_thread.h"
#include "core/base/bstack.h"
#include "core/input/keyboard.h"
#include "core/input/mouse.h"
#include "core/video/pages.h"
#include "core/video/present.h"

namespace keldrave {
namespace {

bool is_open = false;

void input_pass() {
    // Neither latch function locks for itself, so one lock here covers both.
    const std::lock_guard lock(input_mutex);
    latch_keys();
    latch_mouse_clicks();
}

}  // namespace

void init_video_and_input() {
    close_video_and_input();
    reset_video_pages();
    gfx_init();
    free_bstack();
    // The resets take no lock, so they have to come before the input thread starts.
    reset_keys();
    reset_mouse_clicks();
    start_input_thread(input_pass);
    is_open = true;
    gfx_hide_cursor();
    set_mouse_area(0, screen_width - 1, 0, screen_height - 1);
    reset_fps_counter();
}

void close_video_and_input() {
    // Makes a second close harmless, as when fatal_error_prompt has closed everything and a
    // VideoAndInput then goes out of scope.
    if (!is_open) return;
    gfx_close();
    stop_input_thread();
    free_bstack();
    is_open = false;
}

bool video_and_input_open() {
    return is_open;
}

void set_window_title(std::string_view title) {
    gfx_set_title(title);
}

}  // namespace keldrave
