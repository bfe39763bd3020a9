// The author's in-game menus. "menus.bin" holds the menus and "menuitem.bin" the items of all of
// them, each naming its menu. Scripts can write any value into the numeric fields of both.
#pragma once

#include <array>
#include <string>

#include "core/base/enum_array.h"
#include "core/base/path.h"

namespace keldrave {

// The type says what an item's subtype is.
enum class MenuItemType {
    caption,   // caption_subtype_disabled or not
    special,   // a SpecialScreen
    menu,      // a menu record
    text_box,  // a text box
    script,    // a script's trigger
};

constexpr int caption_subtype_disabled = 1;

enum class SpecialScreen {
    items,
    spells,
    status,
    equip,
    order,
    team,
    team_or_order,   // by the game's option
    map_if_allowed,  // by the map's header, like the next
    save_if_allowed,
    load,
    quit,
    volume,
    map,
    save,
};

struct MenuDefItem {
    int handle = 0;
    bool present = false;
    bool disabled = false;
    int member = 0;  // the owner's record + 1; 0 marks a free record in the file
    std::string caption;
    int sort_order = 0;
    MenuItemType type = MenuItemType::caption;
    int subtype = 0;
    int tag1 = 0;  // conditions for being usable
    int tag2 = 0;
    int set_tag = 0;
    int toggle_tag = 0;
    std::array<int, 3> extra{};  // for scripts
    bool hide_when_disabled = false;
    bool close_when_selected = false;

    bool is_shown() const { return present && !(hide_when_disabled && disabled); }

    bool opens(SpecialScreen screen) const {
        return type == MenuItemType::special && subtype == to_int(screen);
    }
};

constexpr int menu_slot_count = 21;

using MenuItems = std::array<MenuDefItem, menu_slot_count>;

struct MenuFlags {
    bool translucent = false;
    bool no_scroll_bar = false;
    bool allow_gameplay = false;
    bool suspend_player = false;
    bool no_box = false;
    bool no_cancel = false;
    bool ignore_input = false;
    bool forbid_main_menu = false;
};

enum class MenuAlign { start = -1, center = 0, end = 1 };

struct MenuLayout {
    int x_offset = 0;  // from the middle of the screen
    int y_offset = 0;
    MenuAlign x_anchor = MenuAlign::center;
    MenuAlign y_anchor = MenuAlign::center;
    MenuAlign text_align = MenuAlign::center;
    int min_chars = 0;
    int max_chars = 0;  // 0 for no limit
    int border = 0;     // pixels added to the usual padding
};

constexpr int no_menu_record = -1;
constexpr int main_menu_record = 0;

struct MenuDef {
    int record = no_menu_record;
    int handle = 0;
    std::string name;
    int box_style = 0;
    int text_color = 0;  // 0 for the interface's own
    int max_rows = 0;    // 0 for no limit
    bool edit_marker = false;
    MenuItems items;
    MenuFlags flags;
    int rect_x = 0;  // worked out by the layout, never stored
    int rect_y = 0;
    int rect_w = 0;
    int rect_h = 0;
    MenuLayout layout;
};

// Keeps the rectangle and the edit marker.
void clear_menu_data(MenuDef& menu);

// Keeps the handle and the disabled flag.
void clear_menu_item(MenuDefItem& item);

// Moves the shown items to the front, by their sort order.
void sort_menu_slots(MenuItems& items);

// The flags as one word, for files and scripts.
int pack_menu_flags(const MenuDef& menu);
void unpack_menu_flags(MenuDef& menu, int bits);
int pack_menu_item_flags(const MenuDefItem& item);
void unpack_menu_item_flags(MenuDefItem& item, int bits);

// Makes a cleared menu the main menu of a game that has none.
void create_default_menu(MenuDef& menu);

// The two files of the open game.
struct MenuSet {
    Path menus;
    Path items;
};

MenuSet menu_set();

// A record that the game lacks gives a cleared menu. The handle is left alone otherwise.
void LoadMenuData(MenuDef& menu, int record, bool skip_items = false);

// Also numbers the items by their slots, and may add records to the item file.
void SaveMenuData(MenuDef& menu, int record, const MenuSet& files = menu_set());

}  // namespace keldrave
