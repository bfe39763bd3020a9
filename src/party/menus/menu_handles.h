// Finding open menus and their items. Slots change as menus are raised and items sorted, so scripts
// hold on to handles, none of which is handed out twice in a run.
#pragma once

#include <optional>
#include <string_view>

#include "data/text/menus.h"

namespace keldrave {

constexpr int no_handle = 0;

// Gives the menu and its items new handles. Returns the menu's.
int assign_menu_handles(MenuDef& menu);

// Returns the new handle; an absent item gets none.
int assign_menu_item_handle(MenuDefItem& item);

// Starts the handles of a new run from the first. No menu may be open.
void forget_menu_handles();

// Both give a stack slot. Of two menus made from one record, the upper is found.
std::optional<int> find_menu_id(int record);
std::optional<int> find_menu_handle(int handle);

struct MenuItemPlace {
    int stack_slot = 0;
    int item_slot = 0;

    bool operator==(const MenuItemPlace&) const = default;
};

std::optional<MenuItemPlace> find_menu_item_handle(int handle);

// In the remaining three, any number will do for a slot.
std::optional<int> find_menu_item_handle_in_menu(int handle, int stack_slot);

enum class ItemFilter { present, shown };

// `no_handle` when there is no such item.
int menu_item_handle_by_slot(int stack_slot, int item_slot, ItemFilter filter);

// The first item slot from `first_item_slot` on whose caption, as shown, is exactly the text.
std::optional<int> find_menu_item_caption(int stack_slot, std::string_view text,
                                          int first_item_slot, ItemFilter filter);

}  // namespace keldrave
