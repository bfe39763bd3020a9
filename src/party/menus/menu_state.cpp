/*
 * Fits a menu's cursor and scroll position to its visible rows and moves the cursor by the
 * controls.
 */
#include "party/menus/menu_state.h"

#include <algorithm>

#include "core/base/numbers.h"
#include "core/input/controls.h"

namespace keldrave {

// Keeps the cursor and top where they still fit. With 10 visible rows and max_rows 4, last is 9,
// page_size 3 and top at most 6.
void init_menu_state(MenuState& state, const MenuDef& menu) {
    const int rows = in_range(menu.max_rows, 1, menu_slot_count) ? menu.max_rows : menu_slot_count;
    ListCursor& list = state.list;
    list.last = count_visible_menu_items(menu) - 1;
    list.page_size = rows - 1;
    list.cursor = list.last < 0 ? -1 : clamp(list.cursor, 0, list.last);
    list.top = clamp(list.top, 0, larger(list.last - list.page_size, 0));
}

int count_visible_menu_items(const MenuDef& menu) {
    const auto shown = static_cast<int>(std::ranges::count_if(menu.items, &MenuDefItem::is_shown));
    // The extra row is the edit marker's, which the cursor can reach too.
    return menu.edit_marker ? shown + 1 : shown;
}

bool menu_cursor(MenuState& state) {
    if (state.list.last < 0) return false;
    return move_list_cursor(
        state.list, {.up = control_pressed(Control::up), .down = control_pressed(Control::down)});
}

}  // namespace keldrave
