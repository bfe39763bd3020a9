/*
 * Works as three nested states told apart by two optionals: choosing a list, then, with
 * spell_cursor set, a spell from the grid, then, with picker set, its target. Update hands the
 * controls to the innermost state, and leaving one resets its optional. The lists come from the
 * hero's battle menu, and the spells are copied from the list under the cursor together with their
 * cost and whether they can be cast. Those copies go stale, so they are built again when the hero
 * or the list changes and after a spell is paid for.
 */
#include "party/screens/spells_screen.h"

#include <optional>
#include <string>
#include <vector>

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/video/boxes.h"
#include "core/video/draw.h"
#include "core/video/ui_colors.h"
#include "data/text/global_texts.h"
#include "party/menu_sounds.h"
#include "party/roster.h"
#include "party/rules/spells.h"
#include "party/screens/item_grid.h"
#include "party/screens/screen_drawing.h"
#include "party/screens/target_picker.h"

namespace keldrave {
namespace {

constexpr int label_width = 10;

// In the grid of spells it follows the last row.
constexpr int cancel_entry = spells_per_list;

struct ShownList {
    // The hero's own number for the list, which indexes spell_lists. The position on the screen
    // can differ, since some lists are left out and the battle menu sets the order.
    int number = 0;
    SpellListType type = SpellListType::mp;
    std::string label;
};

struct SpellEntry {
    int attack = no_attack;
    ListedSpell spell;
    bool usable = false;
    std::string label;  // empty for an empty place, which the cursor then shows no bar on
    std::string cost;
};

struct SpellsScreen {
    PartySlot hero = 0;
    std::string mp_word = load_global_strings().stat(Stat::mp);
    std::string level_word = read_global_string(texts::level);
    std::string cancel_word = read_global_string(texts::cancel_spell);
    std::string no_spells_words = read_global_string(texts::has_no_spells);
    std::string exit_label = pad_string(read_global_string(texts::exit_spells), label_width);

    std::vector<ShownList> lists{};
    int list_cursor = 0;                   // one past the lists is the exit
    std::vector<SpellEntry> spells{};      // of the list under the cursor; none on the exit
    std::optional<int> spell_cursor{};     // while a spell is being chosen or aimed
    std::optional<TargetPicker> picker{};  // while it is being aimed
};

int exit_entry(const SpellsScreen& screen) {
    return static_cast<int>(screen.lists.size());
}

std::string cost_text(const SpellsScreen& screen, const ListedSpell& spell) {
    if (spell.list_type == SpellListType::mp) {
        return int_str(spell_mp_cost(spell)) + " " + screen.mp_word + " " +
               points_text(spell.caster, Stat::mp);
    }
    // Levels count from 0 here and from 1 on the screen: an entry of level 2 with 5 charges left
    // shows 3 and then 5.
    const int level = spell_level_of_entry(spell.entry);
    return screen.level_word + int_str(level + 1) + ":  " + int_str(level_mp[spell.caster][level]);
}

SpellEntry spell_entry(const SpellsScreen& screen, const ShownList& list, int entry) {
    SpellEntry shown;
    // Stored + 1, so that 0 is an empty place: 8 means attack 7. An empty place keeps the
    // defaults, no label and not usable, and the cursor can still stand on it.
    const int attack_plus_1 = spell_lists[screen.hero][list.number][entry];
    if (attack_plus_1 <= 0) return shown;

    shown.attack = attack_plus_1 - 1;
    shown.spell = {screen.hero, list.type, entry, load_attack_data(shown.attack)};
    shown.usable = can_cast_outside_battle(shown.spell);
    shown.label = pad_string(shown.spell.attack.name, label_width);
    shown.cost = cost_text(screen, shown.spell);
    return shown;
}

void build_spell_entries(SpellsScreen& screen) {
    screen.spells.clear();
    // No list belongs to the exit, so lists may not be indexed there. Elsewhere every place gets
    // an entry, empty ones too, which lets the grid index all of them.
    if (screen.list_cursor == exit_entry(screen)) return;
    for (int entry = 0; entry < spells_per_list; ++entry) {
        screen.spells.push_back(spell_entry(screen, screen.lists[screen.list_cursor], entry));
    }
}

bool is_list_shown(PartySlot slot, const HeroDef& hero, int list) {
    const SpellListType type = hero.list_types[list];
    return (type == SpellListType::mp || type == SpellListType::level_mp) &&
           !hero.list_names[list].empty() && !is_spell_list_hidden(slot, hero, list);
}

void build_spell_list_menu(SpellsScreen& screen) {
    const HeroDef hero = load_hero_data(hero_in_slot(screen.hero));
    screen.lists.clear();
    for (const int menu_entry : battle_menu[screen.hero]) {
        const std::optional<int> list = spell_list_of_menu_entry(menu_entry);
        if (!list || !is_list_shown(screen.hero, hero, *list)) continue;
        screen.lists.push_back(
            {*list, hero.list_types[*list], pad_string(hero.list_names[*list], label_width)});
    }
    // Another hero may have fewer lists: a cursor on 3 with two lists moves to 2, the exit. This
    // must come before the entries are built, which index lists by the cursor.
    screen.list_cursor = smaller(screen.list_cursor, exit_entry(screen));
    build_spell_entries(screen);
}

// Input

ScreenStep choose_list(SpellsScreen& screen) {
    if (control_pressed(Control::cancel)) return ScreenStep::leave;
    // Rebuilding first gives the steps below the new hero's lists to clamp against.
    if (step_between_heroes(screen.hero)) build_spell_list_menu(screen);
    on_up_or_down([&](int step) {
        screen.list_cursor = clamp(screen.list_cursor + step, 0, exit_entry(screen));
        play_menu_sound(MenuSound::cursor);
        build_spell_entries(screen);
    });
    if (control_pressed(Control::use)) {
        if (screen.list_cursor == exit_entry(screen)) return ScreenStep::leave;
        play_menu_sound(MenuSound::accept);
        screen.spell_cursor = 0;
    }
    return ScreenStep::stay;
}

// Going off the top or the bottom of the grid lands on cancel. If a row had 3 places, up from 1
// would give -2 and so cancel. Down from cancel starts again at 0, and up from it goes back by one
// row's length.
int entry_above_or_below(int entry, int step) {
    if (step > 0 && entry == cancel_entry) return 0;
    const int moved = entry + step * grid_columns;
    return moved < 0 ? cancel_entry : smaller(moved, cancel_entry);
}

void move_spell_cursor(int& cursor) {
    on_up_or_down([&](int step) {
        cursor = entry_above_or_below(cursor, step);
        play_menu_sound(MenuSound::cursor);
    });
    // Cancel stands in no row, so left and right have nothing to step within.
    if (cursor == cancel_entry) return;
    on_left_or_right([&](int step) {
        cursor = step_within_row(cursor, step);
        play_menu_sound(MenuSound::cursor);
    });
}

bool is_aimed_at_caster(const SpellEntry& entry) {
    return entry.spell.attack.target_class == TargetClass::self;
}

TargetPicker start_aiming(const SpellEntry& entry) {
    TargetPicker picker{.attack = entry.attack,
                        .setting = entry.spell.attack.target_setting,
                        .target = first_valid_target(entry.attack, entry.spell.caster)};
    if (!picker.target) play_menu_sound(MenuSound::cancel);
    play_menu_sound(MenuSound::accept);
    // Such a spell begins spread over all the valid targets; one aimed at the caster is not spread
    // here.
    if (picker.setting == TargetSetting::all && !is_aimed_at_caster(entry)) {
        picker.spread = count_valid_party_targets(entry.attack);
    }
    return picker;
}

void close_spell_grid(SpellsScreen& screen) {
    screen.spell_cursor.reset();
    play_menu_sound(MenuSound::cancel);
}

// `cursor` refers into screen.spell_cursor, so it must not be touched once close_spell_grid has
// reset that.
void choose_spell(SpellsScreen& screen, int& cursor) {
    if (control_pressed(Control::cancel)) {
        close_spell_grid(screen);
        return;
    }
    move_spell_cursor(cursor);
    if (!control_pressed(Control::use)) return;

    if (cursor == cancel_entry) {
        close_spell_grid(screen);
    } else if (screen.spells[cursor].usable) {
        screen.picker = start_aiming(screen.spells[cursor]);
    } else {
        play_menu_sound(MenuSound::cancel);
    }
}

// Valid only until the entries are built again.
const SpellEntry& chosen_spell(const SpellsScreen& screen) {
    return screen.spells[screen.spell_cursor.value_or(0)];
}

// Returns false when the caster cannot pay. A spell that reaches nobody is paid for all the same.
bool cast(SpellsScreen& screen, TargetPicker& picker) {
    const SpellEntry& entry = chosen_spell(screen);
    if (!pay_for_spell(entry.spell)) return false;
    outside_battle_cure(entry.attack, picker.target, screen.hero, picker.spread);
    // Paying may put other spells out of reach, so costs and usable flags are worked out again.
    // This ends the life of `entry`, which must not be read afterwards.
    build_spell_entries(screen);
    return true;
}

void choose_target(SpellsScreen& screen, TargetPicker& picker) {
    bool is_over = control_pressed(Control::cancel);
    if (is_over) play_menu_sound(MenuSound::cancel);
    if (!is_aimed_at_caster(chosen_spell(screen))) aim_by_controls(picker);
    // A cast that is paid for leaves the picker open, so the same spell can be cast again until
    // the caster cannot pay.
    if (control_pressed(Control::use) && !cast(screen, picker)) is_over = true;
    // Comes last, because `picker` refers into the optional that this empties.
    if (is_over) screen.picker.reset();
}

ScreenStep update(SpellsScreen& screen) {
    if (!screen.spell_cursor) return choose_list(screen);
    if (screen.picker) {
        choose_target(screen, *screen.picker);
    } else {
        choose_spell(screen, *screen.spell_cursor);
    }
    return ScreenStep::stay;
}

// Drawing

void draw_rule(int y) {
    fill_rect(6, y, 308, 1, ui_colors[UiColor::box2_edge]);
}

Ink spell_ink(bool has_cursor, bool usable, Blink blink) {
    if (!has_cursor) return {entry_color(false, blink, usable)};
    // An unusable spell under the cursor has the highlight bar but the text color of an entry
    // without the cursor.
    return {entry_color(usable, blink), ui_colors[UiColor::highlight]};
}

void draw_spell_details(const SpellEntry& entry) {
    const Ink ink{ui_colors[UiColor::description]};
    const std::string& description = entry.spell.attack.description;
    if (!description.empty()) draw_rule(155);
    print_with_ink(entry.cost, 303 - text_width(entry.cost), 171, ink);
    print_with_ink(description, 9, 158, ink);
}

void draw_spell_grid(const SpellsScreen& screen, Blink blink) {
    for (int i = 0; i < spells_per_list; ++i) {
        const SpellEntry& entry = screen.spells[i];
        // An unset spell_cursor equals no number, so no place is marked while a list is being
        // chosen.
        print_with_ink(entry.label, 12 + i % grid_columns * 104, 90 + i / grid_columns * 8,
                       spell_ink(i == screen.spell_cursor, entry.usable, blink));
    }
    const bool on_cancel = screen.spell_cursor == cancel_entry;
    print_with_ink(screen.cancel_word, 16, 171, spell_ink(on_cancel, true, blink));
    // Cancel is one past the last spell, so it must not be used as an index.
    if (screen.spell_cursor && !on_cancel) draw_spell_details(screen.spells[*screen.spell_cursor]);
}

void draw_list_menu(const SpellsScreen& screen, Blink blink) {
    for (int i = 0; i <= exit_entry(screen); ++i) {
        const bool has_cursor = i == screen.list_cursor;
        // Once a spell is being chosen the list's name stops blinking, yet its bar stays to show
        // whose spells these are.
        Ink ink{entry_color(has_cursor && !screen.spell_cursor, blink)};
        if (has_cursor) ink.background = ui_colors[UiColor::highlight_blink];
        print_with_ink(i < exit_entry(screen) ? screen.lists[i].label : screen.exit_label, 21,
                       25 + 10 * i, ink);
    }
}

void draw(const SpellsScreen& screen, Beat beat) {
    centerbox_dithered(160, 100, 312, 184, main_box_style);
    centerbox(206, 36, 200, 20, second_box_style);
    centerbox(60, 50, 82, 60, second_box_style);
    centerbox(160, 133, 308, 94, second_box_style);
    draw_rule(168);
    if (!screen.spells.empty()) draw_spell_grid(screen, beat.blink);
    draw_list_menu(screen, beat.blink);

    const std::string& name = hero_names[screen.hero];
    if (screen.lists.empty()) print_caption(name + " " + screen.no_spells_words, 160, 120);
    print_caption(name, 206, 31);
    if (screen.picker) draw_target_picker(*screen.picker, 196, beat);
}

}  // namespace

void spells_menu(PartySlot slot) {
    SpellsScreen screen{.hero = slot};
    // Fills the lists and spells before the loop first reads or draws them.
    build_spell_list_menu(screen);
    play_menu_sound(MenuSound::accept);
    run_menu_screen([&] { return update(screen); }, [&](Beat beat) { draw(screen, beat); });
    play_menu_sound(MenuSound::cancel);
    spend_all_input();
}

}  // namespace keldrave
