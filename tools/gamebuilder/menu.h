// The author's menus. Menu 0 is the main menu.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamebuilder/basics.h"

namespace keldrave::builder {

enum class MenuScreen {
    items,
    spells,
    status,
    equip,
    order,
    team,
    team_or_order,
    map,
    save,
    load,
    quit,
    volume,
    map_anywhere,
    save_anywhere
};

struct MenuAction {
    static MenuAction nothing() { return {0, 0}; }
    static MenuAction disabled_label() { return {0, 1}; }
    static MenuAction screen(MenuScreen which) { return {1, static_cast<int>(which)}; }
    static MenuAction menu(int id) { return {2, id}; }
    static MenuAction text_box(int id) { return {3, id}; }
    static MenuAction script(int id) { return {4, id}; }

    int type = 0;
    int subtype = 0;
};

struct MenuEntry {
    std::string caption;  // when empty, the player makes one from the action
    MenuAction action;
    int needs_tag = 0;
    int needs_other_tag = 0;
    int sets_tag = 0;
    int toggles_tag = 0;
    bool hidden_when_disabled = false;
    bool closes_menu = false;
    std::array<int, 3> extra{};
    int sort_order = none;  // by default its place in the list
};

struct Menu {
    std::string name;
    std::vector<MenuEntry> entries;

    int box_style = 0;
    int text_color = 0;
    int max_rows = 0;

    bool translucent = false;
    bool hides_scroll_bar = false;
    bool allows_gameplay = false;
    bool suspends_player = false;
    bool hides_box = false;
    bool ignores_cancel = false;
    bool ignores_input = false;
    bool forbids_main_menu = false;

    Xy offset;          // from the middle of the screen
    Xy anchor;          // -1 left or top, 0 middle, 1 right or bottom
    int alignment = 0;  // likewise
    int min_characters = 0;
    int max_characters = 0;
    int border = 0;
};

}  // namespace keldrave::builder
