/*
 * Gives scripts numbered access to the fields of a menu and its items, and fills free slots with
 * new items. A read or write first sets the flags apart, which are packed into one integer, and
 * hands any other offset to a switch that picks the field and passes it to a small reader or
 * writer. Menus and items are numbered separately, so 22 is max_chars in a menu but the type in an
 * item. Nothing here sorts items, updates the list state or gives out handles.
 */
#include "party/menus/menu_editing.h"

#include "core/base/debug_log.h"
#include "core/base/enum_array.h"

namespace keldrave {
namespace {

// Scripts pass these numbers, so the order of the entries matters: they count on from 12, which
// makes flags 15 and border 23. An entry put in between would shift those after it.
enum class MenuField {
    box_style = 12,
    text_color,
    max_rows,
    flags,
    x_offset,
    y_offset,
    x_anchor,
    y_anchor,
    text_align,
    min_chars,
    max_chars,
    border,
};

// Counts on from 22 in the same way, which puts the flags at 28 and extra_2 at 31.
enum class ItemField {
    type = 22,
    subtype,
    tag1,
    tag2,
    set_tag,
    toggle_tag,
    flags,
    extra_0,
    extra_1,
    extra_2,
};

// Both hand the field to `use`, and tell whether there is one. The flags are no single field.
template <typename Menu, typename Use>
bool with_menu_field(Menu& menu, int offset, Use use) {
    // clang-format off
    switch (static_cast<MenuField>(offset)) {
        // An offset that matches no entry ends in the default. So does that of the flags, which is
        // why callers must deal with it first.
        case MenuField::box_style:   use(menu.box_style);         break;
        case MenuField::text_color: use(menu.text_color);       break;
        case MenuField::max_rows:    use(menu.max_rows);          break;
        case MenuField::x_offset:    use(menu.layout.x_offset);   break;
        case MenuField::y_offset:    use(menu.layout.y_offset);   break;
        case MenuField::x_anchor:    use(menu.layout.x_anchor);   break;
        case MenuField::y_anchor:    use(menu.layout.y_anchor);   break;
        case MenuField::text_align:  use(menu.layout.text_align); break;
        case MenuField::min_chars:   use(menu.layout.min_chars);  break;
        case MenuField::max_chars:   use(menu.layout.max_chars);  break;
        case MenuField::border:      use(menu.layout.border);     break;
        default: return false;
    }
    // clang-format on
    return true;
}

// The item's type is a parameter so that one switch serves const items when reading and changeable
// ones when writing.
template <typename Item, typename Use>
bool with_item_field(Item& item, int offset, Use use) {
    // clang-format off
    switch (static_cast<ItemField>(offset)) {
        case ItemField::type:       use(item.type);       break;
        case ItemField::subtype:    use(item.subtype);    break;
        case ItemField::tag1:       use(item.tag1);       break;
        case ItemField::tag2:       use(item.tag2);       break;
        case ItemField::set_tag:    use(item.set_tag);    break;
        case ItemField::toggle_tag: use(item.toggle_tag); break;
        case ItemField::extra_0:    use(item.extra[0]);   break;
        case ItemField::extra_1:    use(item.extra[1]);   break;
        case ItemField::extra_2:    use(item.extra[2]);   break;
        default: return false;
    }
    // clang-format on
    return true;
}

// The result refers to `value` and must not outlive it. Taking the field as `auto` lets one cast
// serve integers and enums alike.
auto read_into(int& value) {
    return [&value](auto field) { value = static_cast<int>(field); };
}

// Deduces the field's own type, so that the number can be cast to an enum such as MenuAlign as
// well as to an integer.
auto write_from(int value) {
    return [value]<typename Field>(Field& field) { field = static_cast<Field>(value); };
}

void log_invalid_offset(std::string_view operation, int offset) {
    debug_log("{}: {} is an invalid integer offset", operation, offset);
}

}  // namespace

int read_menu_int(const MenuDef& menu, int offset) {
    if (offset == to_int(MenuField::flags)) return pack_menu_flags(menu);
    // Stays 0 if the offset names no field, since the reader is then not called.
    int value = 0;
    if (!with_menu_field(menu, offset, read_into(value))) {
        log_invalid_offset("read_menu_int", offset);
    }
    return value;
}

// Changes the menu but not its MenuState. The box's height is measured anew at every draw, while
// page_size follows max_rows only when init_menu_state runs, so a new max_rows calls for
// needs_refresh as well.
void write_menu_int(MenuDef& menu, int offset, int value) {
    if (offset == to_int(MenuField::flags)) {
        unpack_menu_flags(menu, value);
    } else if (!with_menu_field(menu, offset, write_from(value))) {
        log_invalid_offset("write_menu_int", offset);
    }
}

int read_menu_item_int(const MenuDefItem& item, int offset) {
    if (offset == to_int(ItemField::flags)) return pack_menu_item_flags(item);
    int value = 0;
    if (!with_item_field(item, offset, read_into(value))) {
        log_invalid_offset("read_menu_item_int", offset);
    }
    return value;
}

void write_menu_item_int(MenuDefItem& item, int offset, int value) {
    if (offset == to_int(ItemField::flags)) {
        unpack_menu_item_flags(item, value);
    } else if (!with_item_field(item, offset, write_from(value))) {
        log_invalid_offset("write_menu_item_int", offset);
    }
}

// A hidden item still holds its slot, since `present` alone decides.
std::optional<int> first_free_menu_item_slot(const MenuDef& menu) {
    for (int slot = 0; slot < menu_slot_count; ++slot) {
        if (!menu.items[slot].present) return slot;
    }
    return std::nullopt;
}

std::optional<int> append_menu_item(MenuDef& menu, std::string_view caption, MenuItemType type,
                                    int subtype) {
    const std::optional<int> slot = first_free_menu_item_slot(menu);
    if (!slot) {
        debug_log("No room to append \"{}\" to menu {}", caption, menu.name);
        return std::nullopt;
    }
    // Just these four fields are written. The others, such as sort_order, keep what the slot held.
    MenuDefItem& item = menu.items[*slot];
    item.present = true;
    item.caption = caption;
    item.type = type;
    item.subtype = subtype;
    return slot;
}

}  // namespace keldrave
