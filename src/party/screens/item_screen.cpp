/*
 * Runs the item screen on one state, ItemScreen, which update changes and draw only reads. Without
 * a picker, input goes to the grid, where a first press selects a slot and a second one uses,
 * moves or discards it. While a picker is open it takes all the input, and the item in question is
 * the one under the grid cursor. The loaded records in items run parallel to the global inventory,
 * so a slot swapped or emptied in one must be swapped or blanked in the other while the screen
 * goes on. The screen ends by quit or by a text box number.
 */
#include "party/screens/item_screen.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/input/keyboard.h"
#include "core/video/boxes.h"
#include "core/video/present.h"
#include "core/video/ui_colors.h"
#include "data/party/items.h"
#include "data/text/global_texts.h"
#include "data/text/names.h"
#include "party/menu_sounds.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "party/rules/spells.h"
#include "party/screens/item_grid.h"
#include "party/screens/target_picker.h"

namespace keldrave {
namespace {

// The row in front of the inventory.
constexpr int done_entry = -3;
constexpr int autosort_entry = -2;
constexpr int trash_entry = -1;

struct ItemScreen {
    std::array<std::string, grid_columns> commands;
    std::vector<ItemData> items;  // by inventory slot; a blank record for an empty one
    ItemGrid grid{.first = done_entry};
    std::optional<int> selected;  // a slot that is about to be moved, used or discarded
    std::optional<TargetPicker> picker;
    std::string info;
    bool quit = false;
    std::optional<int> text_box;
};

// A positive field use is an attack number plus one, a negative one is a text box number with its
// sign turned, and zero is none.
bool is_usable(const ItemData& item) {
    return item.teaches_spell > 0 || item.field_use != 0;
}

bool is_kept(const ItemData& item) {
    return item.use_type == ItemUseType::kept;
}

std::string command_label(const GlobalText& text) {
    return pad_string(read_global_string(text), inventory_caption_length);
}

ItemScreen open_item_screen() {
    ItemScreen screen;
    screen.commands = {command_label(texts::done), command_label(texts::autosort),
                       command_label(texts::trash)};
    for (const InventSlot& stack : inventory) {
        screen.items.push_back(stack.used ? loaditemdata(stack.item) : ItemData());
    }
    return screen;
}

std::string discard_prompt(const ItemScreen& screen, int slot) {
    std::string prompt = read_global_string(texts::discard) + " " + inventory[slot].caption;
    if (!is_kept(screen.items[slot])) return prompt;
    return read_global_string(texts::cannot) + " " + prompt + "!";
}

// The line is stored, not worked out on drawing, so it must be refreshed after the cursor moves or
// the record under it changes. The other command entries leave it empty.
void refresh_item_info(ItemScreen& screen) {
    const int cursor = screen.grid.cursor;
    screen.info.clear();
    if (cursor >= 0) {
        screen.info = screen.items[cursor].description;
    } else if (cursor == trash_entry && screen.selected && inventory[*screen.selected].used) {
        screen.info = discard_prompt(screen, *screen.selected);
    }
}

// Rearranging

void swap_item_menu_slots(ItemScreen& screen, int a, int b) {
    std::swap(inventory[a], inventory[b]);
    std::swap(screen.items[a], screen.items[b]);
}

// Exchanges each slot that does not belong in front for the next one that does. Returns whether
// anything moved.
bool bring_to_front(ItemScreen& screen, const std::function<bool(int slot)>& belongs_in_front) {
    bool moved = false;
    // The gap is the first slot not yet filled by one that belongs. With slots 0 and 2 belonging,
    // slot 0 stays, slot 2 trades with slot 1, and the gap ends at 2. Those that belong keep their
    // order; the others may not.
    int gap = 0;
    for (int slot = 0; slot < inventory_size; ++slot) {
        if (!belongs_in_front(slot)) continue;
        if (slot != gap) {
            swap_item_menu_slots(screen, gap, slot);
            moved = true;
        }
        ++gap;
    }
    return moved;
}

void autosort_items(ItemScreen& screen) {
    // The second pass reads the records in items, which the swaps of this first one keep in step.
    const bool packed = bring_to_front(screen, [](int slot) { return inventory[slot].used; });
    const bool sorted =
        bring_to_front(screen, [&](int slot) { return is_usable(screen.items[slot]); });
    play_menu_sound(packed || sorted ? MenuSound::accept : MenuSound::cancel);
}

void discard_selected(ItemScreen& screen) {
    // Needs a selection, which choose_entry has checked. The exchange also clears it, so that the
    // refreshed line no longer asks about discarding.
    const int slot = *std::exchange(screen.selected, std::nullopt);
    if (inventory[slot].used) play_menu_sound(MenuSound::accept);
    empty_inventory_slot(slot);
    screen.items[slot] = {};
    refresh_item_info(screen);
}

// Using

TargetPicker start_aiming(const ItemData& item) {
    TargetPicker picker;
    if (item.field_use > 0) picker.attack = item.field_use - 1;
    // An item that teaches aims by the rules for no attack. If it also has a positive field use,
    // picker.attack is already set and apply_item will try both.
    if (item.teaches_spell > 0) {
        picker.target = first_valid_target(no_attack);
        return picker;
    }
    picker.setting = load_attack_data(picker.attack).target_setting;
    picker.target = first_valid_target(picker.attack);
    if (!picker.target) play_menu_sound(MenuSound::cancel);
    return picker;
}

void start_using(ItemScreen& screen, int slot) {
    const ItemData& item = screen.items[slot];
    if (!is_usable(item)) return;
    if (item.teaches_spell > 0 || item.field_use > 0) {
        screen.picker = start_aiming(item);
    } else {
        // Taken here because the text box ends the screen, so no later step would do it. A field
        // use of -12 gives text box 12.
        if (item.use_type == ItemUseType::consumed) take_one_from_slot(slot);
        screen.text_box = -item.field_use;
    }
    play_menu_sound(MenuSound::accept);
}

// Destroys the picker, so a caller that holds a reference to it must not touch it afterwards.
void stop_aiming(ItemScreen& screen) {
    screen.picker.reset();
    refresh_item_info(screen);
}

// Works outside the screen loop: it draws straight onto the visible page and holds everything up
// until a key comes.
void announce_learned(PartySlot hero, int attack) {
    const std::string message = hero_names[hero] + " " + read_global_string(texts::learned) + " " +
                                read_attack_name(attack);
    centerbox(160, 100, smaller(text_width(message) + 16, screen_width), 24, main_box_style,
              visible_page);
    print_text_outlined(message, larger(center_text_x(message), 0), 95, ui_colors[UiColor::text],
                        visible_page);
    show_page(visible_page);
    wait_for_key();
}

// Returns whether the item did anything.
bool apply_item(const ItemData& item, TargetPicker& picker) {
    // Spell numbers count from one here, so spell 8 is announced as attack 7.
    const bool learned = item.teaches_spell > 0 && picker.target &&
                         trylearn(*picker.target, item.teaches_spell, learned_from_item);
    if (learned) announce_learned(*picker.target, item.teaches_spell - 1);
    // Worked out before the return, so that an item with both effects applies the second even when
    // the first succeeded.
    const bool hit = item.field_use > 0 &&
                     outside_battle_cure(picker.attack, picker.target, std::nullopt, picker.spread);
    return learned || hit;
}

// Input

void update_picker(ItemScreen& screen, TargetPicker& picker) {
    if (control_pressed(Control::cancel)) {
        play_menu_sound(MenuSound::cancel);
        stop_aiming(screen);
        return;
    }
    const int slot = screen.grid.cursor;
    screen.info = inventory[slot].caption;
    aim_by_controls(picker);

    ItemData& item = screen.items[slot];
    if (!control_pressed(Control::use) || !apply_item(item, picker)) return;
    // On true the slot's record is blanked and aiming ends; otherwise the picker stays open for
    // another use.
    if (item.use_type == ItemUseType::consumed && take_one_from_slot(slot)) {
        item = {};
        stop_aiming(screen);
    }
}

void choose_slot(ItemScreen& screen, int slot) {
    // The old selection is taken away first, so only a press with nothing selected leaves one
    // behind. Slot 4 and then 4 again uses the item; 4 and then 9 swaps the two.
    const std::optional<int> selected = std::exchange(screen.selected, std::nullopt);
    if (selected == slot) {
        start_using(screen, slot);
        return;
    }
    if (selected) {
        swap_item_menu_slots(screen, *selected, slot);
    } else {
        screen.selected = slot;
    }
    play_menu_sound(MenuSound::accept);
}

// Returns whether that is the end of this tick's input.
bool choose_entry(ItemScreen& screen) {
    switch (screen.grid.cursor) {
        case done_entry: screen.quit = true; return false;
        case autosort_entry: autosort_items(screen); return false;
        case trash_entry:
            if (!screen.selected || is_kept(screen.items[*screen.selected])) return false;
            discard_selected(screen);
            return true;
        // True keeps the directions out of this tick. A picker just opened finds its item by the
        // grid cursor, which must not have moved on.
        default: choose_slot(screen, screen.grid.cursor); return true;
    }
}

void update_grid(ItemScreen& screen) {
    if (control_pressed(Control::cancel)) {
        if (std::exchange(screen.selected, std::nullopt)) {
            play_menu_sound(MenuSound::cancel);
        } else {
            screen.quit = true;
        }
    }
    if (control_pressed(Control::use) && choose_entry(screen)) return;
    if (move_in_item_grid(screen.grid)) {
        play_menu_sound(MenuSound::cursor);
        refresh_item_info(screen);
    }
}

ScreenStep update(ItemScreen& screen) {
    if (screen.picker) {
        update_picker(screen, *screen.picker);
    } else {
        update_grid(screen);
    }
    return screen.quit || screen.text_box ? ScreenStep::leave : ScreenStep::stay;
}

// Drawing

UiColor entry_text_color(const ItemScreen& screen, int entry) {
    const bool has_cursor = entry == screen.grid.cursor;
    // Entries below 0 are commands and have no record, so the sign is tested before indexing.
    if (entry >= 0 && is_kept(screen.items[entry])) {
        return has_cursor ? UiColor::gold : UiColor::selected_disabled;
    }
    if (entry < 0 || is_usable(screen.items[entry])) {
        return has_cursor ? UiColor::text : UiColor::menu_item;
    }
    return has_cursor ? UiColor::menu_item : UiColor::disabled;
}

Ink entry_ink(const ItemScreen& screen, int entry, Blink blink) {
    const bool has_cursor = entry == screen.grid.cursor;
    if (entry == screen.selected) {
        return {entry_color(has_cursor, blink), blinking_color(UiColor::highlight, blink)};
    }
    Ink ink{ui_colors[entry_text_color(screen, entry)]};
    if (has_cursor) ink.background = ui_colors[UiColor::highlight_blink];
    return ink;
}

void draw(const ItemScreen& screen, Beat beat) {
    const auto cell_of = [&](int entry) {
        // Entries -3 to -1 become command indices 0 to 2.
        return GridCell{entry < 0 ? screen.commands[entry - done_entry] : inventory[entry].caption,
                        entry_ink(screen, entry, beat.blink)};
    };
    draw_item_grid(screen.grid, cell_of, screen.info);
    if (screen.picker) draw_target_picker(*screen.picker, 160, beat);
}

}  // namespace

std::optional<int> item_menu() {
    ItemScreen screen = open_item_screen();
    poll_keys();
    play_menu_sound(MenuSound::accept);
    run_menu_screen([&] { return update(screen); }, [&](Beat beat) { draw(screen, beat); });
    if (screen.text_box) return screen.text_box;

    play_menu_sound(MenuSound::cancel);
    spend_use_and_cancel();
    return std::nullopt;
}

}  // namespace keldrave
