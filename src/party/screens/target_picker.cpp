/*
 * Moves the aim of an item or spell among the active heroes and draws the panel for it. `spread`
 * decides how both work: at 0 up and down move the single `target`, and at any other value the
 * whole party is aimed at while `target` is kept.
 */
#include "party/screens/target_picker.h"

#include "core/video/boxes.h"
#include "core/video/draw.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "party/menu_sounds.h"
#include "party/roster.h"
#include "party/screens/screen_drawing.h"

namespace keldrave {

void aim_by_controls(TargetPicker& picker) {
    if (picker.spread == 0) {
        on_up_or_down([&](int step) {
            picker.target = next_valid_target(picker.attack, picker.target, step);
            play_menu_sound(MenuSound::cursor);
        });
    }
    const bool sideways = control_pressed(Control::left) || control_pressed(Control::right);
    // A second press sets the spread back to 0, and the aim is again on the hero it had before,
    // since `target` is not touched here.
    if (sideways && picker.setting == TargetSetting::one_or_all) {
        picker.spread = picker.spread == 0 ? count_valid_party_targets(picker.attack) : 0;
    }
}

void draw_target_picker(const TargetPicker& picker, int center_x, Beat beat) {
    constexpr int row_height = 20;
    const int left = center_x - 76;
    const auto row_y = [](PartySlot slot) { return 8 + slot * row_height; };

    centerbox(center_x, 47, 160, 88, second_box_style);
    if (picker.spread != 0) {
        const UiColor bar =
            beat.blink == Blink::on ? UiColor::highlight_blink : UiColor::background;
        // One bar covers the rows of all active slots. A single target gets only its own row: slot
        // 2 has it at y 48.
        fill_rect(left, row_y(0), 152, active_party_size * row_height, ui_colors[bar]);
    } else if (picker.target) {
        fill_rect(left, row_y(*picker.target), 152, row_height,
                  ui_colors[UiColor::highlight_blink]);
    }

    for (const PartySlot slot : active_hero_slots()) {
        const bool is_target = slot == picker.target;
        draw_active_hero(slot, is_target ? beat.step() : 0, left + 5, row_y(slot));
        print_text_outlined(points_text(slot, Stat::hp), left + 35, row_y(slot) + 8,
                            entry_color(is_target, beat.blink));
    }
}

}  // namespace keldrave
