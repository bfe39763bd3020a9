/*
 * Shows a stored page with captions, waits for a key and lets that key paint over the page. The
 * captions go onto the copy in visible_page, so another page stays as it was unless B, W or N is
 * pressed.
 */
#include "core/input/page_viewer.h"

#include <string>

#include "core/input/keyboard.h"
#include "core/video/pages.h"
#include "core/video/present.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"

namespace keldrave {
namespace {

constexpr int white = 15;

void show_with_captions(int page) {
    const std::string name = page == draw_page ? "drawing page" : std::to_string(page);
    const int color = ui_colors[UiColor::text];
    copy_page(page, visible_page);
    print_text_outlined("Screen Page: " + name, 0, 0, color, visible_page);
    print_text_outlined("B:blank, W:whiteout, N:Nukepicstuf", 0, 190, color, visible_page);
    show_page(visible_page);
}

void paint_stripes(VideoPage& pixels) {
    for (int y = 0; y < screen_height; ++y) {
        // Columns 0 and 1 are left alone. The colours run from 1 at x = 2 to 254 at x = 255, then
        // go on from 0.
        for (int x = 2; x < screen_width; ++x) pixels[pixel_index(x, y)] = (x - 1) % 255;
    }
}

}  // namespace

void view_page(int page) {
    show_with_captions(page);
    const Key key = wait_for_plain_key();
    if (key == Key::b) clear_page(page);
    if (key == Key::w) target_page(page).fill(white);
    if (key == Key::n) paint_stripes(target_page(page));
    // Keeps the caller from acting on the same key later in this tick.
    clear_key(key);
}

}  // namespace keldrave
