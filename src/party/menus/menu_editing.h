// What scripts may read and change in a menu. They name a field by a number, its "offset".
#pragma once

#include <optional>
#include <string_view>

#include "data/text/menus.h"

namespace keldrave {

// An offset that names no field is logged, reads as 0 and is not written. Values are not checked.
int read_menu_int(const MenuDef& menu, int offset);
void write_menu_int(MenuDef& menu, int offset, int value);
int read_menu_item_int(const MenuDefItem& item, int offset);
void write_menu_item_int(MenuDefItem& item, int offset, int value);

std::optional<int> first_free_menu_item_slot(const MenuDef& menu);

// Returns the item's slot; a full menu is logged. The caller gives the item its handle.
std::optional<int> append_menu_item(MenuDef& menu, std::string_view caption, MenuItemType type,
                                    int subtype);

}  // namespace keldrave
