/*
 * Keeps menu definitions in order in memory: it blanks them, sorts their items, turns their flags
 * into words and back, and fills in the default menu. The file code loads items into cleared slots
 * and then sorts them here, and it uses the packing functions for the flag word of each record.
 */
#include "data/text/menus.h"

#include <cstdint>
#include <utility>

#include "core/base/enum_array.h"
#include "data/encoding/flag_words.h"

namespace keldrave {
namespace {

// An item with this sort order or a greater one is never moved forward.
constexpr int unsorted_order = INT16_MAX;

constexpr int default_menu_min_chars = 14;

// This order is the order of the slots, and so of the menu.
constexpr std::array default_menu_screens = {
    SpecialScreen::items,           SpecialScreen::spells,        SpecialScreen::status,
    SpecialScreen::equip,           SpecialScreen::team_or_order, SpecialScreen::map_if_allowed,
    SpecialScreen::save_if_allowed, SpecialScreen::quit,          SpecialScreen::volume,
};

// The flag word depends on the order of this list. Moving an entry would change the meaning of
// menus already saved.
constexpr std::array menu_bits = {
    &MenuFlags::translucent,    &MenuFlags::no_scroll_bar,    &MenuFlags::allow_gameplay,
    &MenuFlags::suspend_player, &MenuFlags::no_box,           &MenuFlags::no_cancel,
    &MenuFlags::ignore_input,   &MenuFlags::forbid_main_menu,
};

constexpr std::array item_bits = {&MenuDefItem::hide_when_disabled,
                                  &MenuDefItem::close_when_selected};

}  // namespace

void clear_menu_data(MenuDef& menu) {
    menu.record = no_menu_record;
    menu.handle = 0;
    menu.name.clear();
    menu.box_style = 0;
    menu.text_color = 0;
    menu.max_rows = 0;
    menu.flags = {};
    menu.layout = {};
    for (MenuDefItem& item : menu.items) clear_menu_item(item);
}

// The handle and the disabled state outlive the clearing; everything else returns to its default.
void clear_menu_item(MenuDefItem& item) {
    MenuDefItem cleared;
    cleared.handle = item.handle;
    cleared.disabled = item.disabled;
    item = cleared;
}

// A selection sort on purpose: the order in which its swaps leave equal and hidden items shows.
void sort_menu_slots(MenuItems& items) {
    for (int position = 0; position < menu_slot_count; ++position) {
        int lowest_order = unsorted_order;
        int lowest_slot = position;
        for (int slot = position; slot < menu_slot_count; ++slot) {
            // Hidden items are never picked, but a swap can carry them backwards. Only a strictly
            // lower order wins, so the first of equals is taken. Orders 2a, 2b, 1 become 1, 2b,
            // 2a: the swap that brings 1 forward throws 2a behind 2b.
            if (!items[slot].is_shown() || items[slot].sort_order >= lowest_order) continue;
            lowest_order = items[slot].sort_order;
            lowest_slot = slot;
        }
        if (lowest_slot != position) std::swap(items[position], items[lowest_slot]);
    }
}

int pack_menu_flags(const MenuDef& menu) {
    return pack_flags(menu.flags, menu_bits);
}

void unpack_menu_flags(MenuDef& menu, int bits) {
    unpack_flags(menu.flags, menu_bits, bits);
}

int pack_menu_item_flags(const MenuDefItem& item) {
    return pack_flags(item, item_bits);
}

void unpack_menu_item_flags(MenuDefItem& item, int bits) {
    unpack_flags(item, item_bits, bits);
}

// Sets only the fields named here, so captions, sort orders and later slots stay as they were.
// Start from a cleared menu.
void create_default_menu(MenuDef& menu) {
    int slot = 0;
    for (const SpecialScreen screen : default_menu_screens) {
        MenuDefItem& item = menu.items[slot++];
        item.present = true;
        item.type = MenuItemType::special;
        item.subtype = to_int(screen);
        // These two entries disappear when they are not allowed, while the others would stay in
        // view.
        item.hide_when_disabled =
            screen == SpecialScreen::map_if_allowed || screen == SpecialScreen::save_if_allowed;
    }
    menu.flags.translucent = true;
    menu.layout.min_chars = default_menu_min_chars;
}

}  // namespace keldrave
