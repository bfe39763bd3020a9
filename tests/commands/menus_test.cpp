/*
 * Runs tables of script commands against a menu of four entries and checks the handles they yield,
 * the order of the stack and the messages logged. The rows of a table share one game, so each
 * builds on those before it, and a handle expected late depends on all that was opened earlier. A
 * search for a menu or an item that finds nothing yields 0, which no handle uses.
 */
#include "commands/scripted_play.h"
#include "party/menus/menu_stack.h"

namespace keldrave::test {
namespace {

// Handles count up from 1, the menus' and the items' each by themselves.
GameBuilder game_with_menu() {
    GameBuilder game;
    // Opening this menu gives out four item handles in order. The fourth item exists but stays
    // hidden, as no test here sets tag 5.
    game.menu(1) = {
        .entries = {{.caption = "One"},
                    {.caption = "Two"},
                    {.caption = "One"},
                    {.caption = "Secret", .needs_tag = 5, .hidden_when_disabled = true}},
        .allows_gameplay = true};
    return game;
}

// Opening menu 1 again with 0 yields its old handle and moves it to the top, so the stack 1, 2
// becomes 2, 1. With 1 a second copy opens, giving 2, 1, 3, and find_menu_id(1) names the upper
// copy. Closed handles are not reused: the main menu gets 4.
TEST(MenuCommands, TheStack) {
    ScriptedPlay play(game_with_menu());
    play.run({
        {cmd::top_menu(), 0},
        {cmd::bottom_menu(), 0},
        {cmd::open_menu(2, 0), 0},
        {cmd::open_menu(1, 0), 1},
        {cmd::create_menu(), 2},
        {cmd::wait(1)},
        {cmd::open_menu(1, 0), 1},
        {cmd::open_menu(1, 1), 3},
        {cmd::bottom_menu(), 2},
        {cmd::previous_menu(2), 0},
        {cmd::previous_menu(3), 1},
        {cmd::next_menu(2), 1},
        {cmd::next_menu(3), 0},
        {cmd::get_menu_id(2), -1},
        {cmd::find_menu_id(1), 3},
        {cmd::find_menu_id(0), 0},
        {cmd::bring_menu_forward(2)},
        {cmd::top_menu(), 2},
        {cmd::write_menu_int(2, 14, 6)},
        {cmd::read_menu_int(2, 14), 6},
        {cmd::close_menu(3)},
        {cmd::menu_is_open(3), 0},
        {cmd::menu_is_open(1), 1},
        {cmd::close_menu(3)},
        {cmd::main_menu()},
        {cmd::find_menu_id(0), 4},
    });
    EXPECT_THAT(play.log(),
                ElementsAre("open menu: invalid menu ID 2", "close menu: invalid menu handle -1"));
}

// For slots and neighbours, a last argument of 1 leaves hidden items out. Selecting the hidden
// item 4 puts the selection on item 1.
TEST(MenuCommands, FindingAndSelectingItems) {
    ScriptedPlay play(game_with_menu());
    play.run({
        {cmd::open_menu(1, 0), 1},
        {cmd::menu_item_by_slot(1, 3, 1), 0},
        {cmd::menu_item_by_slot(1, 3, 0), 4},
        {cmd::previous_menu_item(1, 0), 0},
        {cmd::previous_menu_item(3, 1), 2},
        {cmd::next_menu_item(3, 1), 0},
        {cmd::next_menu_item(3, 0), 4},
        {cmd::parent_menu(4), 1},
        {cmd::menu_item_slot(3), 2},
        {cmd::menu_item_slot(5), 0},
        {cmd::select_menu_item(3)},
        {cmd::selected_menu_item(1), 3},
        {cmd::select_menu_item(4)},
        {cmd::selected_menu_item(1), 1},
        {cmd::get_menu_item_caption(1, 0), 0, "One"},
        {cmd::find_menu_item_caption(1, 0, 1, 0), 1},
        {cmd::find_menu_item_caption(1, 0, 1, 1), 3},
        {cmd::find_menu_item_caption(1, 0, 1, 3), 0},
        // Without a fourth argument the search begins behind the item that the last call named.
        {cmd::find_menu_item_caption(1, 0, 1), 0},
        {cmd::find_menu_item_caption(1, 0, 1, 1), 3},
        {cmd::find_menu_item_caption(1, 0, 1), 3},
        {cmd::find_menu_item_caption(1, 0, 1, 0), 1},
        {cmd::find_menu_item_caption(1, 0, 1), 1},
    });
    EXPECT_THAT(play.log(), ElementsAre("menu item slot: invalid menu handle -1", "TRACE: One"));
}

TEST(MenuCommands, ChangingItems) {
    ScriptedPlay play(game_with_menu());
    play.run({
        {cmd::open_menu(1, 0), 1},
        {cmd::create_menu(), 2},
        {cmd::add_menu_item(2), 5},
        {cmd::set_string(0, literal("Fresh"))},
        {cmd::set_menu_item_caption(5, 0)},
        {cmd::write_menu_item_int(5, 29, 42)},
        {cmd::swap_menu_items(5, 2)},
        {cmd::parent_menu(5), 1},
        {cmd::read_menu_item_int(5, 29), 42},
        {cmd::delete_menu_item(1)},
        {cmd::menu_item_slot(5), 0},
        {cmd::bring_menu_forward(1)},
        {cmd::wait(1)},
    });
    EXPECT_SHOWN("Fresh");
    // Menu 1 is left with items 5, 3 and the hidden 4, so the last position shown is 1.
    EXPECT_EQ(menu_states.back().list.last, 1);
    // The swap has already put item 2 into menu 2, so the loop fills the menu and the add after it
    // yields 0.
    play.run({{for_(local_var(0), 1, 20, {cmd::add_menu_item(2)})}, {cmd::add_menu_item(2), 0}});
    EXPECT_THAT(play.log(), testing::Contains("add menu item: failed. menu 0 is full"));
}

}  // namespace
}  // namespace keldrave::test
