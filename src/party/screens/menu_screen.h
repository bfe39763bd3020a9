// What the party's screens have in common in every frame: the loop and the ways to take input.
#pragma once

#include <functional>

#include "core/input/controls.h"
#include "core/ui/screen_loop.h"
#include "data/party/party_tables.h"

namespace keldrave {

// How long a screen has been open, for whatever blinks or moves on it.
struct Beat {
    // A multiple of the length of every animation.
    static constexpr int period = 32;

    Blink blink = Blink::off;
    int frame = 0;  // the first is 1; comes round after `period` frames

    // 0 or 1, for two frames each: the pace at which heroes walk on the spot.
    int step() const { return frame / 2 % 2; }
};

struct MenuScreenOptions {
    const VideoPage* background = nullptr;  // as in ScreenOptions
    bool counts_as_play = true;             // the play clock runs
    std::function<void()> after_show{};
};

void run_menu_screen(const ScreenUpdate& update, const std::function<void(Beat)>& draw,
                     const MenuScreenOptions& options = {});

// These keep the press that closed a screen or a menu from also acting on what lies beneath. The
// last two also drop this tick's keys.
void spend_use_and_cancel();
void spend_press(Control control);
void spend_all_input();

// Both call `move` with -1 when the first control is pressed, and then with 1 when the second is.
void on_up_or_down(const std::function<void(int step)>& move);
void on_left_or_right(const std::function<void(int step)>& move);

// Left and right go round the active heroes, with the cursor sound. Returns whether either was
// pressed.
bool step_between_heroes(PartySlot& slot);

}  // namespace keldrave
