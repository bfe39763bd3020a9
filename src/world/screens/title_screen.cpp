/*
 * Shows the title picture with its song until some input arrives, then reports whether the player
 * cancelled. The picture is loaded into `backdrop_page`, which `run_screen` gets as its
 * background, so the drawing callback has nothing to do.
 */
#include "world/screens/title_screen.h"

#include "core/audio/music.h"
#include "core/input/controls.h"
#include "core/input/joystick.h"
#include "core/input/keyboard.h"
#include "core/ui/screen_loop.h"
#include "core/video/page_file.h"
#include "data/general/general_data.h"
#include "world/map/map_loading.h"

namespace keldrave {
namespace {

bool any_key_pressed() {
    return first_pressed_key(to_int(Key::digit_1), to_int(Key::f12)) != Key::none;
}

// Pressing a button here is how the player says that the joystick is to be used.
bool take_up_joystick() {
    auto& button_down = joy_calibration.last_read.button_down;
    for (int id = 0; id < joystick_count; ++id) {
        if (read_joystick(id) && (button_down[0] || button_down[1])) {
            load_joystick_config();
            button_down = {};
            return true;
        }
    }
    return false;
}

}  // namespace

void play_title_song() {
    // The setting counts from 1, with 0 for none: 5 plays song 4.
    if (gen[Gen::title_song] >= 1) change_song(gen[Gen::title_song] - 1);
    fade_music_volume(music_volume);
}

bool title_screen() {
    loadpage(backdrop_file(), gen[Gen::title_backdrop], backdrop_page);
    play_title_song();
    poll_keys();

    const auto update = [] {
        // The joystick comes last because trying it can load its settings, which a key press makes
        // needless.
        const bool leaves = control_pressed(Control::cancel) || control_pressed(Control::use) ||
                            any_key_pressed() || take_up_joystick();
        return leaves ? ScreenStep::leave : ScreenStep::stay;
    };
    run_screen(update, [](Blink) {},
               {.background = &video_pages[backdrop_page], .after_show = delayed_fade_in()});
    // Relies on the controls still holding the state of the last poll, so nothing may poll in
    // between.
    return !control_pressed(Control::cancel);
}

}  // namespace keldrave
