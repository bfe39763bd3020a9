/*
 * Lets the player edit a hero's name in place. Typing changes hero_names itself, so leaving with
 * use has nothing left to store, and old_name is the copy that cancel brings back. The screen may
 * be opened while the picture is faded out, in which case it fades in for the typing and out again
 * at the end.
 */
#include "party/screens/naming_screen.h"

#include <string>
#include <utility>

#include "core/base/numbers.h"
#include "core/input/keyboard.h"
#include "core/input/text_entry.h"
#include "core/video/boxes.h"
#include "core/video/palette.h"
#include "core/video/present.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/general/general_data.h"
#include "data/text/global_texts.h"
#include "party/roster.h"
#include "party/screens/menu_screen.h"

namespace keldrave {
namespace {

struct NamingScreen {
    PartySlot hero = 0;
    int max_length = 0;
    std::string old_name;
    std::string caption = read_global_string(texts::name_the_hero);
};

// A length of zero or less in the hero's data stands for the general limit.
int max_name_length_of(PartySlot slot) {
    const int length = load_hero_data(hero_in_slot(slot)).max_name_length;
    return length > 0 ? length : max_hero_name_length;
}

ScreenStep update(const NamingScreen& screen) {
    // The space bar is a use key too, but here it types.
    if (control_pressed(Control::use) && !key_down(Key::space)) return ScreenStep::leave;
    // Cancel undoes the typing but does not leave; only use does.
    if (control_pressed(Control::cancel)) {
        hero_names[screen.hero] = screen.old_name;
    } else {
        edit_text_by_keys(hero_names[screen.hero], screen.max_length);
    }
    return ScreenStep::stay;
}

void draw(const NamingScreen& screen) {
    // Wide enough for an old name longer than the limit: limit 8 and a name of 10 give 10 spaces.
    const std::string bar(larger(screen.max_length, static_cast<int>(screen.old_name.size())), ' ');
    centerbox(160, 100, 168, 32, main_box_style);
    print_caption(screen.caption, 160, 90);
    print_with_ink(bar, center_text_x(bar, 161), 101,
                   {.background = ui_colors[UiColor::highlight]});
    print_text_centered(hero_names[screen.hero], 160, 100, ui_colors[UiColor::menu_item]);
}

}  // namespace

void name_hero_screen(PartySlot slot) {
    const NamingScreen screen{slot, max_name_length_of(slot), hero_names[slot]};

    // So that Ctrl with J does not start the joystick's calibration in the middle of typing.
    const int joystick_in_use = std::exchange(gen[Gen::joystick_in_use], 1);
    const bool was_dark = !screen_faded_in;
    show_page(visible_page);
    if (was_dark) fade_screen_in();

    run_menu_screen([&] { return update(screen); }, [&](Beat) { draw(screen); });

    if (was_dark) fade_screen_out();
    // The value from before comes back only once the typing is over.
    gen[Gen::joystick_in_use] = joystick_in_use;
}

}  // namespace keldrave
