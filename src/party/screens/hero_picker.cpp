/*
 * Draws the active heroes in a small box and lets the player point at one of them. The screen loop
 * calls update and draw on the same HeroPicker: update moves the cursor and ends the loop on use
 * or cancel, and draw reads the result. Both endings look alike to the loop, so the cancelled flag
 * alone tells them apart afterwards.
 */
#include "party/screens/hero_picker.h"

#include "core/video/boxes.h"
#include "core/video/font.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "party/menu_sounds.h"
#include "party/roster.h"
#include "party/screens/menu_screen.h"
#include "party/screens/screen_drawing.h"

namespace keldrave {
namespace {

struct HeroPicker {
    std::string_view caption;
    PartySlot cursor = 0;
    bool cancelled = false;
};

ScreenStep update(HeroPicker& picker) {
    if (control_pressed(Control::cancel)) {
        picker.cancelled = true;
        play_menu_sound(MenuSound::cancel);
        return ScreenStep::leave;
    }
    step_between_heroes(picker.cursor);
    return control_pressed(Control::use) ? ScreenStep::leave : ScreenStep::stay;
}

void draw(const HeroPicker& picker, Beat beat) {
    centerbox(160, 100, 140, 52, main_box_style);
    for (const PartySlot slot : active_hero_slots()) {
        draw_active_hero(slot, slot == picker.cursor ? beat.step() : 0, 100 + 30 * slot, 100);
    }
    print_text_outlined(down_arrow_symbol, 106 + 30 * picker.cursor, 90,
                        blinking_color(UiColor::selected, beat.blink));
    print_caption(picker.caption, 160, 80);
}

}  // namespace

std::optional<PartySlot> pick_party_hero(std::string_view caption, AlwaysAsk ask) {
    HeroPicker picker{caption, nth_active_hero_slot(0).value_or(0)};
    // Nothing is drawn or played in this case, and a lone hero's slot is the answer.
    if (ask == AlwaysAsk::no && count_active_heroes() <= 1) return picker.cursor;

    play_menu_sound(MenuSound::accept);
    run_menu_screen([&] { return update(picker); }, [&](Beat beat) { draw(picker, beat); });
    spend_all_input();
    if (picker.cancelled) return std::nullopt;
    return picker.cursor;
}

}  // namespace keldrave
