/*
 * Wraps the general screen loop for the party's screens and turns control presses into steps.
 * run_menu_screen keeps a frame count beside the loop's blink and hands both to draw as a Beat.
 * The helpers work on the shared controls, where setting a value to zero spends the press.
 */
#include "party/screens/menu_screen.h"

#include "core/input/keyboard.h"
#include "data/general/play_clock.h"
#include "party/menu_sounds.h"
#include "party/roster.h"

namespace keldrave {

void run_menu_screen(const ScreenUpdate& update, const std::function<void(Beat)>& draw,
                     const MenuScreenOptions& options) {
    ScreenOptions loop;
    loop.background = options.background;
    loop.after_show = options.after_show;
    if (options.counts_as_play) loop.after_poll = tick_play_clock;

    int frame = 0;
    const auto draw_frame = [&](Blink blink) {
        // Counted before drawing, so frames run from 1 to 31, then 0, then 1 again.
        frame = (frame + 1) % Beat::period;
        draw({blink, frame});
    };
    run_screen(update, draw_frame, loop);
}

void spend_use_and_cancel() {
    controls[Control::use] = 0;
    controls[Control::cancel] = 0;
}

void spend_press(Control control) {
    controls[control] = 0;
    poll_keys();
}

void spend_all_input() {
    poll_keys();
    clear_controls();
}

void on_up_or_down(const std::function<void(int step)>& move) {
    if (control_pressed(Control::up)) move(-1);
    if (control_pressed(Control::down)) move(1);
}

void on_left_or_right(const std::function<void(int step)>& move) {
    if (control_pressed(Control::left)) move(-1);
    if (control_pressed(Control::right)) move(1);
}

bool step_between_heroes(PartySlot& slot) {
    bool pressed = false;
    on_left_or_right([&](int step) {
        // With no hero found the slot stays as it was, yet the press still counts and sounds.
        slot = search_active_slots(slot + step, step, holds_hero).value_or(slot);
        play_menu_sound(MenuSound::cursor);
        pressed = true;
    });
    return pressed;
}

}  // namespace keldrave
