// Commands on the stack of open menus. A `menu` is a handle. One that names no open menu is logged,
// and the command does nothing and yields 0.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "core/base/debug_log.h"
#include "data/general/general_data.h"
#include "party/menus/menu_editing.h"
#include "party/menus/menu_handles.h"
#include "party/menus/menu_stack.h"
#include "script/errors.h"

namespace keldrave::commands {

// The menu's stack slot.
inline std::optional<int> checked_menu(int menu, std::string_view context) {
    // A handle that is not found becomes `none`, so that valid_menu is still called with the
    // context and can turn it down there.
    const int slot = find_menu_handle(menu).value_or(none);
    if (!valid_menu(slot, top_menu(), context)) return std::nullopt;
    return slot;
}

// A slot outside the stack yields no_handle. That lets previous_menu and next_menu step over
// either end, and bottom_menu ask for slot 0 of an empty stack, without a test of their own.
inline int handle_in_stack_slot(int slot) {
    return is_index(slot, menu_stack) ? menu_stack[slot].handle : no_handle;
}

// Both ends count: record 0 is a menu, and so is gen[Gen::last_menu].
inline bool valid_menu_record(int record, std::string_view context) {
    return check_arg_range(record, 0, gen[Gen::last_menu], context, "menu ID");
}

// Unlike the player's key, it makes no sound and cannot be forbidden.
inline void add_main_menu() {
    add_menu(main_menu_record);
}

// The record is checked before add_menu sees it, and a bad one opens nothing and yields no_handle.
inline int open_menu(int record, bool duplicate) {
    if (!valid_menu_record(record, "open menu")) return no_handle;
    return add_menu(record, AllowDuplicate{duplicate});
}

// Play goes on under it, or else the script could never fill it.
inline int create_menu() {
    const int menu = add_menu(no_menu_record);
    // This reaches the new menu through the back of the stack, so nothing that adds, removes or
    // reorders menus may come between add_menu and this line.
    menu_stack.back().flags.allow_gameplay = true;
    return menu;
}

// remove_menu wants a slot and not a handle, hence the lookup first. Slots shift as the stack
// changes, so look the handle up again for each command and do not keep the slot.
inline void close_menu(int menu) {
    if (const auto slot = checked_menu(menu, "close menu")) remove_menu(*slot);
}

inline void raise_menu(int menu) {
    if (const auto slot = checked_menu(menu, "bring menu forward")) bring_menu_forward(*slot);
}

inline int topmost_menu() {
    return handle_in_stack_slot(top_menu());
}

inline int bottom_menu() {
    return handle_in_stack_slot(0);
}

// One slot nearer the bottom. For the menu in slot 0 this asks for slot -1 and yields no_handle.
inline int previous_menu(int menu) {
    const auto slot = checked_menu(menu, "previous menu");
    return slot ? handle_in_stack_slot(*slot - 1) : no_handle;
}

// One slot nearer the top. With three menus open, the one in slot 2 asks for slot 3 and yields
// no_handle.
inline int next_menu(int menu) {
    const auto slot = checked_menu(menu, "next menu");
    return slot ? handle_in_stack_slot(*slot + 1) : no_handle;
}

// The 0 for a bad handle is also the number of the first menu record, so a script that must tell
// them apart has to ask menu_is_open.
inline int menu_record(int menu) {
    const auto slot = checked_menu(menu, "get menu ID");
    return slot ? menu_stack[*slot].record : 0;
}

// A record that is in range but not open gives `none`, which handle_in_stack_slot turns into
// no_handle.
inline int find_menu_by_record(int record) {
    if (!valid_menu_record(record, "find menu ID")) return no_handle;
    return handle_in_stack_slot(find_menu_id(record).value_or(none));
}

// Asks find_menu_handle directly and not checked_menu, because a closed menu is a proper answer
// here and no error to log.
inline bool menu_is_open(int menu) {
    return find_menu_handle(menu).has_value();
}

// Only the handle is checked here; the offset goes on to read_menu_int as the script gave it. A 0
// can be the field's value or the sign of a bad handle.
inline int menu_field(int menu, int offset) {
    const auto slot = checked_menu(menu, "read menu int");
    return slot ? read_menu_int(menu_stack[*slot], offset) : 0;
}

inline void set_menu_field(int menu, int offset, int value) {
    const auto slot = checked_menu(menu, "write menu int");
    if (slot) write_menu_int(menu_stack[*slot], offset, value);
}

// Some functions are named unlike their command, such as raise_menu and topmost_menu, since
// bring_menu_forward and top_menu are the stack functions that they call.
constexpr std::array menu_commands = {
    entry<CommandId::open_main_menu, add_main_menu>,
    entry<CommandId::open_menu, open_menu>,
    entry<CommandId::create_menu, create_menu>,
    entry<CommandId::close_menu, close_menu>,
    entry<CommandId::bring_menu_forward, raise_menu>,
    entry<CommandId::top_menu, topmost_menu>,
    entry<CommandId::bottom_menu, bottom_menu>,
    entry<CommandId::previous_menu, previous_menu>,
    entry<CommandId::next_menu, next_menu>,
    entry<CommandId::menu_record, menu_record>,
    entry<CommandId::find_menu_by_record, find_menu_by_record>,
    entry<CommandId::menu_is_open, menu_is_open>,
    entry<CommandId::read_menu_int, menu_field>,
    entry<CommandId::write_menu_int, set_menu_field>,
};

}  // namespace keldrave::commands
