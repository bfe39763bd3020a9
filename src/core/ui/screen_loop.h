// The frame loop of every screen that takes over from the map until the player leaves it.
#pragma once

#include <functional>
#include <optional>

#include "core/video/blink.h"
#include "core/video/pages.h"

namespace keldrave {

enum class ScreenStep { stay, leave };

// Acts on this frame's keys and controls. A frame that leaves is not drawn.
using ScreenUpdate = std::function<ScreenStep()>;

// Draws on `draw_page`, which holds the background. The blink is on in the first frame.
using ScreenDraw = std::function<void(Blink)>;

// What sets a screen's frames apart from the usual ones.
struct ScreenOptions {
    // What each frame is drawn over, e.g. `&blank_page`. It is copied when the screen opens.
    // Without one, that is the picture on show at the time.
    const VideoPage* background = nullptr;

    std::optional<int> frame_ms;  // `speed_control` when not given
    bool reads_controls = true;
    std::function<void()> after_poll;  // before the controls are read: the play clock
    std::function<void()> after_show;  // before the wait: a pending fade
};

extern const VideoPage blank_page;

// Each frame: starts the frame timer, polls the keys, flips the blink, reads the controls, updates,
// draws over the background, flips the pages and waits. An update may run another screen. On
// leaving, `draw_page` holds the background.
void run_screen(const ScreenUpdate& update, const ScreenDraw& draw,
                const ScreenOptions& options = {});

// An `after_show` for a screen that opens in the dark and in silence: after its second frame the
// music and the screen fade in.
std::function<void()> delayed_fade_in();

}  // namespace keldrave
