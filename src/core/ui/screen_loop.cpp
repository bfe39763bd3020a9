/*
 * Runs a screen frame by frame: each pass polls input, lets the caller's update decide whether to
 * stay, puts the saved background back on the draw page, and has the caller draw over it before
 * the pages flip.
 */
#include "core/ui/screen_loop.h"

#include <vector>

#include "core/audio/music.h"
#include "core/input/controls.h"
#include "core/input/frame_timing.h"
#include "core/input/keyboard.h"
#include "core/video/palette.h"
#include "core/video/present.h"

namespace keldrave {

const VideoPage blank_page{};

void run_screen(const ScreenUpdate& update, const ScreenDraw& draw, const ScreenOptions& options) {
    const VideoPage& picture = options.background ? *options.background : video_pages[visible_page];
    // A copy, since the visible page that it may come from is drawn over once the pages flip.
    const std::vector background(picture.begin(), picture.end());
    Blink blink = Blink::off;
    while (true) {
        setwait(options.frame_ms.value_or(speed_control));
        poll_keys();
        flip(blink);
        if (options.after_poll) options.after_poll();
        if (options.reads_controls) read_controls();
        const ScreenStep step = update();

        // After the update, as a screen that it opened will have left its own picture here.
        copy_buffer_to_page(background, draw_page);
        if (step == ScreenStep::leave) return;

        draw(blink);
        flip_pages();
        if (options.after_show) options.after_show();
        dowait();
    }
}

std::function<void()> delayed_fade_in() {
    return [frames_left = 2]() mutable {
        // The count goes 2, 1, 0: the first call only lowers it, the second starts the fades, and
        // later ones return at once.
        if (frames_left == 0 || --frames_left > 0) return;
        fade_music_volume(music_volume);
        fade_screen_in();
    };
}

}  // namespace keldrave
