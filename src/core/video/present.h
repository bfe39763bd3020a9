// The one way for a page to reach the screen, and the frame-rate overlay that goes with it.
#pragma once

namespace keldrave {

// Whether the frame rate is drawn into every page that is shown.
extern bool fps_display;

// Starts a new counting period, with nothing to show until it ends.
void reset_fps_counter();

void show_page(int page);

// Swaps `draw_page` and `visible_page` and shows the page just drawn.
void flip_pages();

}  // namespace keldrave
