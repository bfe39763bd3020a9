/*
 * Fades the screen in once, on the call that takes the countdown from 1 to 0, and then polls the
 * keys.
 */
#include "party/shops/pending_fade.h"

#include "core/input/keyboard.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "core/video/present.h"

namespace keldrave {

void count_down_to_fade_in(int& needf) {
    if (needf <= 0 || --needf > 0) return;
    fade_screen_in();
    poll_keys();
}

void fade_in_now_if_pending(int& needf) {
    if (needf <= 0) return;
    show_page(visible_page);
    needf = 1;
    count_down_to_fade_in(needf);
}

}  // namespace keldrave
