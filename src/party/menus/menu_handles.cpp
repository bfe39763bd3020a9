/*
 * Numbers menus and items from two rising counters and searches the open stack by record, handle,
 * slot or caption. Item lookups go through one bounds-checked helper, which is why they accept any
 * slot numbers. Results are slots, which hold good only until the stack or the items are next
 * reordered.
 */
#include "party/menus/menu_handles.h"

#include "core/base/numbers.h"
#include "party/menus/menu_captions.h"
#include "party/menus/menu_stack.h"

namespace keldrave {
namespace {

// Each is raised before it is handed out.
int next_menu_handle = no_handle;
// Counted apart from menus, so a menu and an item may bear the same number.
int next_menu_item_handle = no_handle;

// Starting from no_handle, which is 0, the first handle is 1.
int take_handle(int& counter) {
    counter = wrapping_add(counter, 1);
    return counter;
}

// Null when there is no such item.
const MenuDefItem* item_at(int stack_slot, int item_slot, ItemFilter filter) {
    if (!is_index(stack_slot, menu_stack) || !in_range(item_slot, 0, menu_slot_count - 1)) {
        return nullptr;
    }
    const MenuDefItem& item = menu_stack[stack_slot].items[item_slot];
    const bool counts = filter == ItemFilter::shown ? item.is_shown() : item.present;
    return counts ? &item : nullptr;
}

}  // namespace

// Items are numbered in slot order, and absent ones use up no number.
int assign_menu_handles(MenuDef& menu) {
    menu.handle = take_handle(next_menu_handle);
    for (MenuDefItem& item : menu.items) assign_menu_item_handle(item);
    return menu.handle;
}

int assign_menu_item_handle(MenuDefItem& item) {
    if (!item.present) return no_handle;
    item.handle = take_handle(next_menu_item_handle);
    return item.handle;
}

// Searches from the top down, so the uppermost of several menus made from the record wins.
std::optional<int> find_menu_id(int record) {
    for (int slot = top_menu(); slot >= 0; --slot) {
        if (menu_stack[slot].record == record) return slot;
    }
    return std::nullopt;
}

std::optional<int> find_menu_handle(int handle) {
    for (int slot = 0; slot <= top_menu(); ++slot) {
        if (menu_stack[slot].handle == handle) return slot;
    }
    return std::nullopt;
}

std::optional<MenuItemPlace> find_menu_item_handle(int handle) {
    for (int stack_slot = 0; stack_slot <= top_menu(); ++stack_slot) {
        if (const auto item_slot = find_menu_item_handle_in_menu(handle, stack_slot)) {
            return MenuItemPlace{stack_slot, *item_slot};
        }
    }
    return std::nullopt;
}

std::optional<int> find_menu_item_handle_in_menu(int handle, int stack_slot) {
    for (int slot = 0; slot < menu_slot_count; ++slot) {
        const MenuDefItem* item = item_at(stack_slot, slot, ItemFilter::present);
        if (item != nullptr && item->handle == handle) return slot;
    }
    return std::nullopt;
}

int menu_item_handle_by_slot(int stack_slot, int item_slot, ItemFilter filter) {
    const MenuDefItem* item = item_at(stack_slot, item_slot, filter);
    return item != nullptr ? item->handle : no_handle;
}

std::optional<int> find_menu_item_caption(int stack_slot, std::string_view text,
                                          int first_item_slot, ItemFilter filter) {
    // A negative start means slot 0, and one past the last slot finds nothing.
    for (int slot = larger(first_item_slot, 0); slot < menu_slot_count; ++slot) {
        const MenuDefItem* item = item_at(stack_slot, slot, filter);
        // The null check must come first: a non-null item proves that stack_slot is a valid index
        // into menu_stack.
        if (item != nullptr && get_menu_item_caption(*item, menu_stack[stack_slot]) == text) {
            return slot;
        }
    }
    return std::nullopt;
}

// A menu left open would keep its number while the count begins again: if it had handle 3, the
// third menu opened after this would get 3 too.
void forget_menu_handles() {
    next_menu_handle = no_handle;
    next_menu_item_handle = no_handle;
}

}  // namespace keldrave
