#include "party/shops/pending_fade.h"

#include "core/input/keyboard.h"
#include "core/video/palette.h"

namespace keldrave {

void count_down_to_fade_in(int& needf) {
    if (needf <= 0 || --needf > 0) return;
    fade_screen_in();
    poll_keys();
}

}  // namespace keldrave
