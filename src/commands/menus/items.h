// Commands on the items of the open menus. An `item` is a handle, and is checked like a `menu`.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "commands/menus/menus.h"
#include "commands/text/editing.h"
#include "party/menus/menu_captions.h"

namespace keldrave::commands {

// Lets scripts work on menu items through handles. A command first resolves its handle to a stack
// slot and an item slot, or a menu's handle to its stack slot, and ends with no_handle, 0 or no
// effect if that fails. With a valid place it reaches the item inside menu_stack through item_at.
// Adding, deleting, swapping and selecting items also mark the menu in menu_states as needing a
// refresh.
inline std::optional<MenuItemPlace> checked_item(int item, std::string_view context) {
    // An unknown handle becomes a place made of none, so that valid_menu_item refuses it together
    // with the other bad places and gets the context in either case.
    const MenuItemPlace place = find_menu_item_handle(item).value_or(MenuItemPlace{none, none});
    if (!valid_menu_item(place.stack_slot, place.item_slot, top_menu(), context)) {
        return std::nullopt;
    }
    return place;
}

// For the commands that move a caption to or from a plot string.
inline std::optional<MenuItemPlace> checked_item(int item, int string, std::string_view context) {
    const auto place = checked_item(item, context);
    // The string is checked only once the item has passed, so a bad item ends the command before
    // valid_plot_string is called.
    return place && valid_plot_string(string, context) ? place : std::nullopt;
}

// Neither index is checked, so the place has to come from checked_item or from a slot just filled
// or found. The reference belongs to the slot: after a sort or a swap it may hold another item.
inline MenuDefItem& item_at(MenuItemPlace place) {
    return menu_stack[place.stack_slot].items[place.item_slot];
}

// This only sets a flag, so marking the same menu twice, as a swap within one menu does, is
// harmless.
inline void refresh_menu(int stack_slot) {
    menu_states[stack_slot].needs_refresh = true;
}

// False does not mean that there is no filter: it asks for the items that are present, hidden ones
// included.
constexpr ItemFilter filter_of(bool shown_only) {
    return shown_only ? ItemFilter::shown : ItemFilter::present;
}

inline int add_menu_item(int menu) {
    const auto stack_slot = checked_menu(menu, "add menu item");
    if (!stack_slot) return no_handle;
    const auto item_slot = append_menu_item(menu_stack[*stack_slot], "", MenuItemType::caption, 0);
    // A full menu ends the command before a handle is assigned or the menu is marked for a
    // refresh.
    if (!item_slot) {
        debug_log("add menu item: failed. menu {} is full", *stack_slot);
        return no_handle;
    }
    refresh_menu(*stack_slot);
    return assign_menu_item_handle(item_at({*stack_slot, *item_slot}));
}

inline void delete_menu_item(int item) {
    const auto place = checked_item(item, "delete menu item");
    if (!place) return;
    clear_menu_item(item_at(*place));
    // Sorting can move items to other slots, so from here on only the stack slot of `place` is
    // used.
    sort_menu_slots(menu_stack[place->stack_slot].items);
    refresh_menu(place->stack_slot);
}

inline void swap_menu_items(int item_a, int item_b) {
    constexpr std::string_view context = "swap menu items";
    const auto a = checked_item(item_a, context);
    if (!a) return;
    const auto b = checked_item(item_b, context);
    if (!b) return;
    // Whole items change places, and the handle stored in each goes along with it.
    std::swap(item_at(*a), item_at(*b));
    // The items may belong to different menus, so both are marked.
    refresh_menu(a->stack_slot);
    refresh_menu(b->stack_slot);
}

inline int menu_item_field(int item, int offset) {
    const auto place = checked_item(item, "read menu item int");
    return place ? read_menu_item_int(item_at(*place), offset) : 0;
}

inline void set_menu_item_field(int item, int offset, int value) {
    const auto place = checked_item(item, "write menu item int");
    if (place) write_menu_item_int(item_at(*place), offset, value);
}

inline void menu_item_caption(int item, int string) {
    const auto place = checked_item(item, string, "get menu item caption");
    if (!place) return;
    // The text comes from get_menu_item_caption, which is also given the menu, and not straight
    // from the caption field that set_menu_item_caption writes.
    text_of(string) = get_menu_item_caption(item_at(*place), menu_stack[place->stack_slot]);
}

inline void set_menu_item_caption(int item, int string) {
    const auto place = checked_item(item, string, "set menu item caption");
    if (place) item_at(*place).caption = text_of(string);
}

inline int parent_menu(int item) {
    const auto place = checked_item(item, "parent menu");
    return place ? handle_in_stack_slot(place->stack_slot) : no_handle;
}

// The first slot is 0 too, so the result alone does not tell it from an item that was refused.
inline int menu_item_slot(int item) {
    const auto place = checked_item(item, "menu item slot");
    return place ? place->item_slot : 0;
}

inline int menu_item_by_slot(int menu, int item_slot, bool shown_only) {
    const auto slot = checked_menu(menu, "menu item by slot");
    return slot ? menu_item_handle_by_slot(*slot, item_slot, filter_of(shown_only)) : no_handle;
}

inline int neighbour_of_item(int item, int step, bool shown_only, std::string_view context) {
    const auto place = checked_item(item, context);
    if (!place) return no_handle;
    // Only the slot directly beside the item is asked for. For an item in slot 0 a step of -1 asks
    // for slot -1, and it is left to menu_item_handle_by_slot to answer that.
    return menu_item_handle_by_slot(place->stack_slot, place->item_slot + step,
                                    filter_of(shown_only));
}

inline int previous_menu_item(int item, bool shown_only) {
    return neighbour_of_item(item, -1, shown_only, "previous menu item");
}

inline int next_menu_item(int item, bool shown_only) {
    return neighbour_of_item(item, 1, shown_only, "next menu item");
}

inline int selected_menu_item(int menu) {
    const auto slot = checked_menu(menu, "selected menu item");
    if (!slot) return no_handle;
    // The cursor is used as a slot number, and the filter is fixed to shown items instead of being
    // left to the script.
    return menu_item_handle_by_slot(*slot, menu_states[*slot].list.cursor, ItemFilter::shown);
}

// A hidden item sends the cursor to the top.
inline void select_menu_item(int item) {
    const auto place = checked_item(item, "select menu item");
    if (!place) return;
    menu_states[place->stack_slot].list.cursor = item_at(*place).is_shown() ? place->item_slot : 0;
    refresh_menu(place->stack_slot);
}

// With an item the search begins behind it. A call that gives no item reads what an earlier
// command left in its place, as with every other command.
inline int find_item_by_caption(int menu, int string, bool shown_only, int after) {
    constexpr std::string_view context = "find menu item caption";
    if (!valid_plot_string(string, context)) return no_handle;
    // An unknown menu is not refused here but becomes none, which the check of `slot` and `first`
    // below has to catch.
    const int slot = find_menu_handle(menu).value_or(none);
    // An item in slot 4 makes the search start at slot 5. Without an item in this menu it starts
    // at none + 1, so none has to be one below the first slot.
    const int first = find_menu_item_handle_in_menu(after, slot).value_or(none) + 1;
    // The starting slot must itself be valid, so the command can end here although the menu and
    // the item before it exist.
    if (!valid_menu_item(slot, first, top_menu(), context)) return no_handle;

    const auto found = find_menu_item_caption(slot, text_of(string), first, filter_of(shown_only));
    // The search yields a slot, which a later sort could give to another item, so the script gets
    // the item's handle instead.
    return found ? item_at({slot, *found}).handle : no_handle;
}

constexpr std::array menu_item_commands = {
    entry<CommandId::add_menu_item, add_menu_item>,
    entry<CommandId::delete_menu_item, delete_menu_item>,
    entry<CommandId::swap_menu_items, swap_menu_items>,
    entry<CommandId::read_menu_item_int, menu_item_field>,
    entry<CommandId::write_menu_item_int, set_menu_item_field>,
    entry<CommandId::menu_item_caption, menu_item_caption>,
    entry<CommandId::set_menu_item_caption, set_menu_item_caption>,
    entry<CommandId::parent_menu, parent_menu>,
    entry<CommandId::menu_item_slot, menu_item_slot>,
    entry<CommandId::menu_item_by_slot, menu_item_by_slot>,
    entry<CommandId::previous_menu_item, previous_menu_item>,
    entry<CommandId::next_menu_item, next_menu_item>,
    entry<CommandId::selected_menu_item, selected_menu_item>,
    entry<CommandId::select_menu_item, select_menu_item>,
    entry<CommandId::find_menu_item_caption, find_item_by_caption>,
};

}  // namespace keldrave::commands
