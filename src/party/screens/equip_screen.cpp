/*
 * Shows a hero's stats and equipment, and changes the latter. The screen has two states: the
 * cursor moves over the places and the two entries after them, or, while EquipScreen::list has a
 * value, over the items that fit the chosen place. Both update and draw branch on that optional.
 * Choices are positions in the inventory, so after each change of equipment follow_change closes
 * the list and builds the labels and choices again before anything reads them.
 */
#include "party/screens/equip_screen.h"

#include <array>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/video/boxes.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/text/global_texts.h"
#include "data/text/names.h"
#include "party/menu_sounds.h"
#include "party/roster.h"
#include "party/rules/automatic_tags.h"
#include "party/rules/equipment.h"
#include "party/rules/growth.h"
#include "party/rules/inventory.h"
#include "party/screens/menu_screen.h"

namespace keldrave {
namespace {

// The entries after the five places.
constexpr int remove_entry = equipment_slot_count;
constexpr int exit_entry = remove_entry + 1;

// At 8 pixels a line, 18 lines take 144 of the 152 pixels that the box in draw_list is high.
constexpr int shown_choices = 18;

// The open list of what fits one place. An entry for taking the present item off ends it.
struct ChoiceList {
    int cursor = 0;
    int top = 0;
    StatValues gain{};  // from the choice under the cursor
};

struct EquipScreen {
    PartySlot hero = 0;
    // The texts are read once, when the screen opens, and not at every drawing.
    BasicNames names = load_global_strings();
    std::string weapon_word = read_global_string(texts::weapon);
    std::string nothing_word = read_global_string(texts::equip_nothing);

    std::array<std::string, exit_entry + 1> entries{};
    std::string default_weapon_label{};
    EquipChoices choices{};
    int cursor = 0;
    // While this has a value it gets all the input, and the cursor above stays on the place being
    // changed.
    std::optional<ChoiceList> list{};
};

std::string item_label(int item_plus_1, int width) {
    // An empty place becomes a line of blanks, so that its background is still drawn at full
    // width.
    return pad_string(item_plus_1 > 0 ? read_item_name(item_plus_1 - 1) : "", width);
}

int default_weapon_of(PartySlot hero) {
    return party_stats[hero][HeroValue::default_weapon];
}

// Everything here depends on the hero, the equipment or the inventory, so it has to run again when
// one of them changes. The labels for removing and leaving do not, and open_equip_screen sets them
// once.
void build_equip_lists(EquipScreen& screen) {
    for (int place = 0; place < equipment_slot_count; ++place) {
        screen.entries[place] = item_label(equipment[screen.hero][place], max_item_name_length);
    }
    screen.default_weapon_label =
        item_label(default_weapon_of(screen.hero), inventory_caption_length);
    screen.choices = equip_choices(screen.hero);
}

EquipScreen open_equip_screen(PartySlot hero) {
    const auto label = [](const GlobalText& text) {
        return pad_string(read_global_string(text), max_item_name_length);
    };
    EquipScreen screen{.hero = hero};
    screen.entries[remove_entry] = label(texts::remove_equipment);
    screen.entries[exit_entry] = label(texts::exit_equip);
    build_equip_lists(screen);
    return screen;
}

bool is_place(int entry) {
    return entry < equipment_slot_count;
}

bool nothing_fits(const EquipScreen& screen, int entry) {
    // The test for a place comes first because the last two entries have no choices to look up.
    return is_place(entry) && screen.choices[entry].empty();
}

bool nothing_to_change(const EquipScreen& screen, int entry) {
    return nothing_fits(screen, entry) && equipment[screen.hero][entry] == 0;
}

// The number of fitting items is also the index of the entry that takes the present item off: with
// three items these are 0 to 2, and that entry is 3. The cursor must be on a place.
int last_choice(const EquipScreen& screen) {
    return static_cast<int>(screen.choices[screen.cursor].size());
}

const InventSlot& stack_of_choice(const EquipScreen& screen, int choice) {
    return inventory[screen.choices[screen.cursor][choice]];
}

// Item + 1 that the hero would wear after this choice.
int item_of_choice(const EquipScreen& screen, int choice) {
    if (choice < last_choice(screen)) return stack_of_choice(screen, choice).item + 1;
    // Taking off a weapon means going back to the default one, so the preview compares with that
    // and not with an empty hand.
    return screen.cursor == weapon_slot ? default_weapon_of(screen.hero) : 0;
}

// Input

void move_to_choice(const EquipScreen& screen, ChoiceList& list, int choice) {
    list.cursor = clamp(choice, 0, last_choice(screen));
    // Scrolls just far enough to show the cursor. With the cursor at 20, the top must lie between
    // 3 and 20, so a top of 0 moves to 3; when the cursor goes back up to 2, the top follows to 2.
    list.top = clamp(list.top, list.cursor - (shown_choices - 1), list.cursor);
    // The preview is worked out here, on each move, and draw_stats only reads it. Setting the
    // cursor without this function would leave the gain of another choice on show.
    list.gain =
        preview_equip_stats(item_of_choice(screen, list.cursor), screen.hero, screen.cursor);
}

void follow_change(EquipScreen& screen) {
    screen.list.reset();
    build_equip_lists(screen);
    update_item_tags();
}

void take_choice(EquipScreen& screen, int choice) {
    if (choice == last_choice(screen)) {
        unequip_item(screen.hero, screen.cursor, ReEquip::yes);
        play_menu_sound(MenuSound::cancel);
    } else {
        // The item is looked up through the old choices, so this has to come before follow_change
        // rebuilds them.
        change_equipment(item_of_choice(screen, choice), screen.hero, screen.cursor);
        play_menu_sound(MenuSound::accept);
    }
    follow_change(screen);
}

void update_list(EquipScreen& screen, ChoiceList& list) {
    if (control_pressed(Control::cancel)) {
        screen.list.reset();
        play_menu_sound(MenuSound::cancel);
        return;
    }
    on_up_or_down([&](int step) {
        move_to_choice(screen, list, list.cursor + step);
        play_menu_sound(MenuSound::cursor);
    });
    // This stays last, as take_choice closes the list and with it ends the object that `list`
    // refers to. The cursor is passed by value for the same reason.
    if (control_pressed(Control::use)) take_choice(screen, list.cursor);
}

void open_list(EquipScreen& screen) {
    // A place that holds something opens even if nothing else fits. Its list then has the single
    // entry for taking the item off.
    if (!nothing_to_change(screen, screen.cursor)) {
        screen.list = ChoiceList();
        // Also needed at the very first choice, since it fills in the gain.
        move_to_choice(screen, *screen.list, 0);
        play_menu_sound(MenuSound::accept);
    }
    update_item_tags();
}

void remove_everything(EquipScreen& screen) {
    play_menu_sound(MenuSound::cancel);
    for (int place = 0; place < equipment_slot_count; ++place) {
        unequip_item(screen.hero, place, ReEquip::yes);
    }
    follow_change(screen);
}

ScreenStep update(EquipScreen& screen) {
    // With the list open, the hero cannot be switched, so the choices on show always belong to
    // him.
    if (screen.list) {
        update_list(screen, *screen.list);
        return ScreenStep::stay;
    }
    if (control_pressed(Control::cancel)) return ScreenStep::leave;
    // The step changes screen.hero itself, and the labels and choices are still those of the hero
    // before. The cursor stays where it was.
    if (step_between_heroes(screen.hero)) build_equip_lists(screen);
    on_up_or_down([&](int step) {
        screen.cursor = wrap_step(screen.cursor, 0, exit_entry, step);
        play_menu_sound(MenuSound::cursor);
    });
    if (!control_pressed(Control::use)) return ScreenStep::stay;

    switch (screen.cursor) {
        case exit_entry: return ScreenStep::leave;
        case remove_entry: remove_everything(screen); break;
        default: open_list(screen);
    }
    return ScreenStep::stay;
}

// Drawing

void draw_stats(const EquipScreen& screen, Blink blink) {
    for (int stat = 0; stat < stat_count; ++stat) {
        const int y = 42 + 10 * stat;
        const int gain = screen.list ? screen.list->gain[stat] : 0;
        std::string label = screen.names.stat(static_cast<Stat>(stat));
        if (gain != 0) label += fmt::format("{:+}", gain);
        print_text_outlined(label, 20, y, ui_colors[UiColor::menu_item]);

        // The label gives the full gain but the value is capped: if a stat at 90 has a cap of 99,
        // a gain of 15 shows as +15 beside 99.
        const int value = saturating_add(party_stats[screen.hero].maximum[stat], gain);
        print_right_aligned(int_str(capped_stat(stat, value)), 148, y,
                            entry_color(gain > 0, blink, gain >= 0));
    }
}

Ink entry_ink(const EquipScreen& screen, int entry, Blink blink) {
    if (entry != screen.cursor) {
        // A place that is empty and has nothing to fill it gets the colour of the box behind it,
        // so it does not stand out as one that can be chosen.
        const bool is_idle = nothing_to_change(screen, entry);
        return {ui_colors[UiColor::menu_item],
                ui_colors[is_idle ? UiColor::box1_fill : UiColor::highlight]};
    }
    // Steady colours instead of blinking ones tell the player that no item fits here, although a
    // worn one can still be taken off.
    if (nothing_fits(screen, entry)) {
        return {ui_colors[UiColor::selected], ui_colors[UiColor::highlight_blink]};
    }
    return {blinking_color(UiColor::selected, blink), blinking_color(UiColor::highlight, blink)};
}

void draw_entries(const EquipScreen& screen, Blink blink) {
    for (int entry = 0; entry <= exit_entry; ++entry) {
        print_with_ink(screen.entries[entry], 204, 45 + 9 * entry, entry_ink(screen, entry, blink));
    }
    // The remaining entries have no place name, and the lookup below would get a number beyond the
    // places.
    if (!is_place(screen.cursor)) return;

    const std::string place_name =
        screen.cursor == weapon_slot ? screen.weapon_word : screen.names.armour_slot(screen.cursor);
    centerbox(236, 20, text_width(place_name) + 16, 20, panel_box_style);
    print_caption(place_name, 236, 16);
}

// Goes through the choices in the same order as item_of_choice; the two have to agree, or the
// player would get something other than the line he picked.
const std::string& choice_label(const EquipScreen& screen, int choice) {
    if (choice < last_choice(screen)) return stack_of_choice(screen, choice).caption;
    return screen.cursor == weapon_slot ? screen.default_weapon_label : screen.nothing_word;
}

void draw_list(const EquipScreen& screen, const ChoiceList& list, Blink blink) {
    centerbox(236, 100, 96, 152, panel_box_style);
    // A short list ends with the entry for taking the item off, whose index is last_choice itself,
    // so the loop includes it.
    const int last_shown = smaller(list.top + shown_choices - 1, last_choice(screen));
    for (int choice = list.top; choice <= last_shown; ++choice) {
        Ink ink{entry_color(choice == list.cursor, blink)};
        if (choice == list.cursor) ink.background = ui_colors[UiColor::highlight_blink];
        print_with_ink(choice_label(screen, choice), 192, 28 + 8 * (choice - list.top), ink);
    }
}

void draw(const EquipScreen& screen, Blink blink) {
    centerbox_dithered(160, 100, 304, 184, main_box_style);
    centerbox(84, 16, 140, 20, panel_box_style);
    centerbox(84, 100, 140, 130, panel_box_style);
    centerbox(236, 75, 80, 78, panel_box_style);
    print_caption(hero_names[screen.hero], 84, 12);
    draw_stats(screen, blink);
    if (screen.list) {
        // The box of the list is larger than the panel of the entries, from 188 to 284 across
        // against 196 to 276, and so covers it completely.
        draw_list(screen, *screen.list, blink);
    } else {
        draw_entries(screen, blink);
    }
}

}  // namespace

void equip_menu(PartySlot slot) {
    EquipScreen screen = open_equip_screen(slot);
    play_menu_sound(MenuSound::accept);
    run_menu_screen([&] { return update(screen); }, [&](Beat beat) { draw(screen, beat.blink); });
    // The press that closed this screen would otherwise still count for the menu that opened it.
    spend_use_and_cancel();
    play_menu_sound(MenuSound::cancel);
}

}  // namespace keldrave
