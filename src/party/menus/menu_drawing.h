// Where a menu goes on the screen and what it looks like. Both follow from its fields at every
// frame.
#pragma once

#include <string_view>

#include "core/base/geometry.h"
#include "core/video/pages.h"
#include "data/text/menus.h"
#include "party/menus/menu_state.h"

namespace keldrave {

// How far from a box's left or top edge its anchor lies.
int anchor_offset(MenuAlign anchor, int size);

// Sets the menu's rectangle.
void position_menu(MenuDef& menu);

// Where a caption goes in a row of that rectangle.
Point position_menu_text(const MenuDef& menu, std::string_view caption, int row);

void draw_menu(MenuDef& menu, MenuState& state, int page = draw_page);

// From the bottom of the stack up.
void draw_open_menus(int page = draw_page);

}  // namespace keldrave
