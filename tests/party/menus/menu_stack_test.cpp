/*
 * Checks how menus are opened, raised and closed, which of them restrict play, and how their items
 * follow the tags. menu_stack and menu_states run in parallel: the same slot in both belongs to
 * one menu, and the last slot is the top. Slots shift whenever a menu is raised or removed, so
 * handles are what identifies a menu or an item over time. Items are sorted with the shown ones
 * first, and update_open_menus() does this again after tags have changed.
 */
#include "party/menus/menu_stack.h"

#include <gmock/gmock.h>

#include "data/general/tags.h"
#include "data/map/map_header.h"
#include "party/menus/menu_handles.h"
#include "support/files.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using builder::MenuAction;
using testing::ElementsAre;

class MenuStack : public testing::Test {
protected:
    MenuStack() {
        GameBuilder game;
        // A negative tag must be off, so A is enabled at first, while B waits for tag 6. Of the
        // four, A alone disappears when disabled; the others stay visible.
        game.menu(1).entries = {{.caption = "A", .needs_tag = -5, .hidden_when_disabled = true},
                                {.caption = "B", .needs_other_tag = 6},
                                {.caption = "C"},
                                {.caption = "D", .action = MenuAction::disabled_label()}};
        game.menu(2) = {
            .allows_gameplay = true, .suspends_player = true, .forbids_main_menu = true};
        open_game(game);
    }

    static std::vector<int> open_records() {
        std::vector<int> records;
        for (const MenuDef& menu : menu_stack) records.push_back(menu.record);
        return records;
    }

    // The top menu's shown items, the disabled ones in lower case.
    static std::string shown_items() {
        std::string letters;
        for (const MenuDefItem& item : menu_stack.back().items) {
            // Stopping at the first hidden item relies on hidden ones lying behind all shown ones.
            if (!item.is_shown()) break;
            letters +=
                item.disabled ? static_cast<char>(std::tolower(item.caption[0])) : item.caption[0];
        }
        return letters;
    }
};

TEST_F(MenuStack, AnOpenMenuIsRaisedUnlessADuplicateIsWanted) {
    const int handle = add_menu(1);
    menu_states[0].list.cursor = 2;
    add_menu(0);
    add_menu(2);
    // Opening it again returns the old handle and moves the menu to the top together with its
    // state, so the cursor is still at 2.
    EXPECT_EQ(add_menu(1), handle);
    EXPECT_THAT(open_records(), ElementsAre(0, 2, 1));
    EXPECT_EQ(menu_states[2].list.cursor, 2);

    EXPECT_NE(add_menu(1, AllowDuplicate::yes), handle);
    // With two copies open, the search by record finds the upper one, while the handle still finds
    // the older one.
    EXPECT_EQ(find_menu_id(1), 3);
    EXPECT_EQ(find_menu_handle(handle), 2);

    add_menu(no_menu_record);
    // A record that does not exist opens a blank menu with record -1. Blank menus do not count as
    // duplicates of each other, so there are two.
    add_menu(77);
    EXPECT_THAT(open_records(), ElementsAre(0, 2, 1, 1, -1, -1));
}

TEST_F(MenuStack, ClosingAMenuWakesTheTopOneAndRetiresItsHandle) {
    const int handle = add_menu(0);
    add_menu(1);
    add_menu(2);
    // The top menu is put to sleep by hand, so it can only be awake below because the removal woke
    // it.
    menu_states[2].active = false;
    remove_menu(0);
    EXPECT_THAT(open_records(), ElementsAre(1, 2));
    EXPECT_TRUE(menu_states[1].active);

    close_all_menus();
    add_menu(0);
    // The same record in the same slot gets a new handle, so an old handle cannot reach the wrong
    // menu.
    EXPECT_EQ(find_menu_handle(handle), std::nullopt);

    remove_menu(1);
    bring_menu_forward(-1);
    EXPECT_THAT(log_lines(),
                ElementsAre("remove_menu: invalid slot 1", "bring_menu_forward: invalid slot -1"));
}

TEST_F(MenuStack, TheTopMenuRulesPlayButAnyCanForbidTheMainMenu) {
    const auto allowed = [] {
        return std::array{top_menu_allows_gameplay(), top_menu_allows_movement(),
                          allowed_to_open_main_menu()};
    };
    EXPECT_THAT(allowed(), ElementsAre(true, true, true));
    add_menu(2);
    // Menu 2 lets the game run but holds the player still and bars the main menu.
    EXPECT_THAT(allowed(), ElementsAre(true, false, false));
    add_menu(1);
    // Menu 1 on top decides about gameplay and movement, but menu 2 below it still bars the main
    // menu.
    EXPECT_THAT(allowed(), ElementsAre(false, true, false));
    remove_menu(0);
    EXPECT_TRUE(allowed_to_open_main_menu());
    // An open main menu rules out opening another.
    add_menu(0);
    EXPECT_FALSE(allowed_to_open_main_menu());
}

TEST_F(MenuStack, ItemsFollowTheTagsAndTheCursorFollowsItsItem) {
    add_menu(1);
    ListCursor& list = menu_states[0].list;
    EXPECT_EQ(shown_items(), "AbCd");

    // The cursor stands on C. A then hides and C moves up to slot 1, so the cursor has to follow
    // it; otherwise the player would suddenly be on D.
    list.cursor = 2;
    set_tag(5, true);
    set_tag(6, true);
    update_open_menus();
    EXPECT_EQ(shown_items(), "BCd");
    EXPECT_EQ(list.cursor, 1);
    EXPECT_EQ(list.last, 2);

    set_tag(5, false);
    update_open_menus();
    EXPECT_EQ(shown_items(), "ABCd");
    EXPECT_EQ(list.cursor, 2);
}

TEST_F(MenuStack, MapAndSaveAppearWhereTheMapAllowsThem) {
    gmap[MapWord::saving_allowed] = 1;
    add_menu(0);
    update_open_menus();
    EXPECT_EQ(menu_states[0].list.last, 7);
    // The third argument is where the search starts: Save is in slot 5, so a search from 6 misses
    // it. Map is hidden, so it sits in slot 8, behind the eight shown items, and is found when
    // hidden items count too.
    EXPECT_EQ(find_menu_item_caption(0, "Save", 0, ItemFilter::shown), 5);
    EXPECT_EQ(find_menu_item_caption(0, "Save", 6, ItemFilter::shown), std::nullopt);
    EXPECT_EQ(find_menu_item_caption(0, "Map", 0, ItemFilter::shown), std::nullopt);
    EXPECT_EQ(find_menu_item_caption(0, "Map", 0, ItemFilter::present), 8);
}

TEST_F(MenuStack, AnItemKeepsItsHandleWhereverItMoves) {
    add_menu(0);
    add_menu(1);
    const int handle = menu_item_handle_by_slot(1, 0, ItemFilter::shown);
    set_tag(5, true);
    update_open_menus();
    // Both numbers of the place have changed now: menu 1 drops from slot 1 to 0, and A went behind
    // B, C and D to slot 3 when it was hidden.
    bring_menu_forward(0);

    EXPECT_EQ(find_menu_item_handle(handle), (MenuItemPlace{0, 3}));
    EXPECT_EQ(menu_item_handle_by_slot(0, 3, ItemFilter::present), handle);
    EXPECT_EQ(menu_item_handle_by_slot(0, 3, ItemFilter::shown), no_handle);
    // Slots outside the menu's four items have no handle.
    for (const int slot : {-1, 4, 21}) {
        EXPECT_EQ(menu_item_handle_by_slot(0, slot, ItemFilter::present), no_handle);
    }
    EXPECT_EQ(find_menu_item_handle_in_menu(handle, 2), std::nullopt);
    EXPECT_EQ(find_menu_item_handle(no_handle), std::nullopt);
}

}  // namespace
}  // namespace keldrave::test
