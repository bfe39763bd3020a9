// Where the player is in an open menu.
#pragma once

#include "core/ui/list.h"
#include "core/video/blink.h"
#include "data/text/menus.h"

namespace keldrave {

struct MenuState {
    ListCursor list;  // over item slots; in a menu that shows nothing, `last` and `cursor` are -1
    bool active = false;         // shows its cursor
    bool needs_refresh = false;  // the items have changed; the next tick fits the list to them
    Blink blink = Blink::off;
};

// Fits the list to the items shown, which are kept in the first slots.
void init_menu_state(MenuState& state, const MenuDef& menu);

// The edit marker's extra row counts as one.
int count_visible_menu_items(const MenuDef& menu);

// Acts on this tick's up and down controls and paging keys. Returns whether anything moved.
bool menu_cursor(MenuState& state);

}  // namespace keldrave
