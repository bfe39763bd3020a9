// The words that a menu shows for its items.
#pragma once

#include <string>

#include "data/text/menus.h"

namespace keldrave {

// The item's own caption with its text codes expanded, or else a name for what the item does. It is
// cut to the menu's limit.
std::string get_menu_item_caption(const MenuDefItem& item, const MenuDef& menu);

// Empty for a subtype that is no SpecialScreen. With the edit marker, the name also tells what the
// item depends on.
std::string special_item_caption(int subtype, bool edit_marker);

}  // namespace keldrave
