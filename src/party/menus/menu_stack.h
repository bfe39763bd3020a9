// The author's menus that are open. They are no screens of their own: they lie over the map, and
// the main loop hands the top one its input and draws them all.
#pragma once

#include <vector>

#include "data/text/menus.h"
#include "party/menus/menu_state.h"

namespace keldrave {

// From the bottom up, and always of the same size. A "stack slot" is an index into both. Opening a
// menu may move them in memory.
extern std::vector<MenuDef> menu_stack;
extern std::vector<MenuState> menu_states;

// The stack slot of the menu that takes input; -1 when none is open.
int top_menu();

enum class AllowDuplicate : bool { no, yes };

// Opens a menu on top, or raises it if it is open already. `no_menu_record`, like any record that
// the game lacks, gives a blank menu. Returns the menu's handle.
int add_menu(int record, AllowDuplicate duplicate = AllowDuplicate::no);

// Both log a slot that holds no menu.
void remove_menu(int slot);
void bring_menu_forward(int slot);

void close_all_menus();

// Both are true when no menu is open.
bool top_menu_allows_gameplay();
bool top_menu_allows_movement();

bool allowed_to_open_main_menu();

// Enables and disables the items of every open menu by the tags and the map.
void refresh_menu_items();

// The start of a tick: the above, and then init_menu_state wherever a refresh was asked for.
void update_open_menus();

}  // namespace keldrave
