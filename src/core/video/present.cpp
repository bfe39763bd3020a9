/*
 * Sends pages to the window and measures how often that happens. Each page shown counts as a
 * frame, may get the rate drawn into it, and goes out after any waiting palette change.
 */
#include "core/video/present.h"

#include <cmath>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/backend/clock.h"
#include "core/backend/gfx.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"

namespace keldrave {
namespace {

struct FpsCounter {
    double period_start = 0;
    int frames = 0;
    std::string text;  // the rate of the last whole period
};

FpsCounter fps_counter;

void count_frame() {
    ++fps_counter.frames;
    const double now = clock_seconds();
    const double elapsed = now - fps_counter.period_start;
    // Until more than a second has passed, the text of the period before stays in use.
    if (elapsed <= 1) return;

    // Rounds down to one decimal: 31 frames in 1.02 seconds give 30.3. The assignment below also
    // sets the frame count back to 0.
    const double rate = std::floor(fps_counter.frames * 10.0 / elapsed) / 10;
    fps_counter = {.period_start = now, .text = fmt::format("fps:{}", rate)};
}

}  // namespace

bool fps_display = false;

void reset_fps_counter() {
    fps_counter = {.period_start = clock_seconds()};
}

void show_page(int page) {
    count_frame();
    if (fps_display) {
        // The text goes into the page's own pixels and stays there until something draws over it.
        print_text_outlined(fps_counter.text, 255, 190, ui_colors[UiColor::text], page);
    }
    // One lock covers both steps, with the palette first, so the page appears in its new colours.
    const std::lock_guard lock(input_mutex);
    upload_changed_palette();
    gfx_show_page(video_pages[page]);
}

void flip_pages() {
    // After the swap `visible_page` is the page just drawn, and `draw_page` still holds the
    // picture shown before it.
    std::swap(draw_page, visible_page);
    show_page(visible_page);
}

}  // namespace keldrave
