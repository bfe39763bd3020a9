/*
 * Keeps the open menus and their list states in two parallel vectors, where the last entry is the
 * top menu. Whatever adds, removes or moves an entry does the same to both, so one stack slot
 * serves for either. Tags and map settings decide which items are disabled; a change re-sorts that
 * menu's items and asks for a refresh, which update_open_menus carries out at the next tick.
 */
#include "party/menus/menu_stack.h"

#include <algorithm>
#include <utility>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "data/general/tags.h"
#include "data/map/map_header.h"
#include "party/menus/menu_handles.h"

namespace keldrave {

std::vector<MenuDef> menu_stack;
std::vector<MenuState> menu_states;

namespace {

bool check_stack_slot(int slot, std::string_view operation) {
    if (is_index(slot, menu_stack)) return true;
    debug_log("{}: invalid slot {}", operation, slot);
    return false;
}

// Concerns just the "if allowed" kinds; the plain map and save items work on every map.
bool is_forbidden_by_map(const MenuDefItem& item) {
    return (item.opens(SpecialScreen::map_if_allowed) && gmap[MapWord::minimap_allowed] == 0) ||
           (item.opens(SpecialScreen::save_if_allowed) && gmap[MapWord::saving_allowed] == 0);
}

bool is_usable(const MenuDefItem& item) {
    const bool is_label =
        item.type == MenuItemType::caption && item.subtype == caption_subtype_disabled;
    return check_tag_condition(item.tag1, true) && check_tag_condition(item.tag2, true) &&
           !is_label && !is_forbidden_by_map(item);
}

// Returns whether any of them changed.
bool update_disabled_flags(MenuItems& items) {
    bool changed = false;
    // Goes through every item even after finding a change, because the exchange also stores the
    // new flag.
    for (MenuDefItem& item : items) {
        const bool disabled = !is_usable(item);
        if (std::exchange(item.disabled, disabled) != disabled) changed = true;
    }
    return changed;
}

// The cursor knows its item by the sort order.
void sort_under_cursor(MenuItems& items, int& cursor) {
    const int sort_order = entry_or(items, cursor).sort_order;
    sort_menu_slots(items);
    for (int slot = 0; slot < menu_slot_count && items[slot].is_shown(); ++slot) {
        if (items[slot].sort_order != sort_order) continue;
        cursor = slot;
        return;
    }
}

}  // namespace

int top_menu() {
    return static_cast<int>(menu_stack.size()) - 1;
}

int add_menu(int record, AllowDuplicate duplicate) {
    // A negative record is not looked up, so blank menus can be open side by side. A menu that is
    // raised is not loaded again and keeps its handle and cursor.
    if (record >= 0 && duplicate == AllowDuplicate::no) {
        if (const std::optional<int> slot = find_menu_id(record)) {
            bring_menu_forward(*slot);
            return menu_stack.back().handle;
        }
    }

    MenuDef& menu = menu_stack.emplace_back();
    MenuState& state = menu_states.emplace_back();
    LoadMenuData(menu, record);
    init_menu_state(state, menu);
    state.active = true;
    // Runs before the handles are given out, so that items are numbered in the order this leaves
    // them in.
    refresh_menu_items();
    return assign_menu_handles(menu);
}

void remove_menu(int slot) {
    if (!check_stack_slot(slot, "remove_menu")) return;
    menu_stack.erase(menu_stack.begin() + slot);
    menu_states.erase(menu_states.begin() + slot);
    // Whichever slot was removed, the menu now on top gets its highlight back, as a parent does
    // when its submenu closes.
    if (!menu_states.empty()) menu_states.back().active = true;
}

void bring_menu_forward(int slot) {
    if (!check_stack_slot(slot, "bring_menu_forward")) return;
    // Swapping step by step keeps the others in order: raising slot 0 of A, B, C gives B, C, A.
    for (; slot < top_menu(); ++slot) {
        std::swap(menu_stack[slot], menu_stack[slot + 1]);
        std::swap(menu_states[slot], menu_states[slot + 1]);
    }
}

void close_all_menus() {
    menu_stack.clear();
    menu_states.clear();
}

bool top_menu_allows_gameplay() {
    return menu_stack.empty() || menu_stack.back().flags.allow_gameplay;
}

bool top_menu_allows_movement() {
    return menu_stack.empty() || !menu_stack.back().flags.suspend_player;
}

bool allowed_to_open_main_menu() {
    // Looks at the whole stack, so a menu lower down can forbid it too.
    return std::ranges::none_of(menu_stack, [](const MenuDef& menu) {
        return menu.record == main_menu_record || menu.flags.forbid_main_menu;
    });
}

void refresh_menu_items() {
    for (int slot = 0; slot <= top_menu(); ++slot) {
        if (!update_disabled_flags(menu_stack[slot].items)) continue;
        sort_under_cursor(menu_stack[slot].items, menu_states[slot].list.cursor);
        menu_states[slot].needs_refresh = true;
    }
}

void update_open_menus() {
    refresh_menu_items();
    for (int slot = 0; slot <= top_menu(); ++slot) {
        // Clears the request as it reads it, so that one request leads to one refresh.
        if (std::exchange(menu_states[slot].needs_refresh, false)) {
            init_menu_state(menu_states[slot], menu_stack[slot]);
        }
    }
}

}  // namespace keldrave
