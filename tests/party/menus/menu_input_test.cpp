/*
 * Plays menus through key presses and checks the cursor, the tags, the sounds and what is asked of
 * the world. open() builds menu 1 and starts a screen whose step is tick(), which updates the
 * menus and then handles the top one. The callbacks in world_ and the text box number that comes
 * back from handle_top_menu() are noted in `asked` in the order they happen. Tests compare that
 * whole list, so an extra, absent or misplaced request fails them.
 */
#include "party/menus/menu_input.h"

#include "core/audio/music.h"
#include "core/input/controls.h"
#include "core/ui/screen_loop.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "data/save/save_file.h"
#include "party/menus/menu_drawing.h"
#include "party/menus/menu_stack.h"
#include "party/rules/automatic_tags.h"
#include "party/screen_test.h"
#include "script/instances.h"

namespace keldrave::test {
namespace {

using builder::MenuAction;
using builder::MenuScreen;
using testing::ElementsAre;
using testing::IsEmpty;

// Ann's automatic tag. Tests look at it to see that the party's tags were brought up to date.
constexpr int hero_tag = 30;

// Runs menu 1 as the main loop would, and notes what is asked of the world.
class MenuInput : public ScreenTest {
protected:
    MenuInput() {
        game.hero(ann).have_tag = hero_tag;
        save_file = "game.sav";
    }

    void open(const builder::Menu& menu) {
        // The order matters: the menu has to be in the game before it is opened, the tag tables
        // are loaded from the opened game, and the menu is added before the screen's first step.
        game.menu(1) = menu;
        open_with_party({ann});
        load_tag_tables();
        add_menu(1);
        run([this] {
            run_screen([this] { return tick(); }, [](Blink) { draw_open_menus(); },
                       {.background = &blank_page});
        });
    }

    // Each item also sets tag 5, to show whether it counted as chosen.
    void open_screens(std::initializer_list<MenuScreen> screens) {
        builder::Menu menu;
        for (const MenuScreen screen : screens) {
            menu.entries.push_back({.action = MenuAction::screen(screen), .sets_tag = 5});
        }
        open(menu);
    }

    std::vector<std::string> asked;

private:
    ScreenStep tick() {
        update_open_menus();
        const std::size_t menus = menu_stack.size();
        if (const auto box = handle_top_menu(world_)) note("box", *box);
        // A menu that closes on a press of cancel must use that press up, or code that reads the
        // controls later in the same frame would react to it again. If the press is still there,
        // the extra entry breaks the list a test expects.
        if (menu_stack.size() < menus && control_pressed(Control::cancel)) {
            asked.push_back("unspent");
        }
        return ScreenStep::stay;
    }

    void note(const std::string& what, int number) {
        asked.push_back(what + " " + std::to_string(number));
    }

    const WorldServices world_{
        .save_game = [this](int slot) { note("save", slot); },
        .request_load = [this](int slot) { note("load", slot); },
        .show_minimap = [this] { asked.push_back("minimap"); },
        .quit_prompt = [this] { asked.push_back("quit"); },
        .update_npc_visibility = [this] { asked.push_back("npcs"); },
        .load_npc_sprites = [this] { asked.push_back("sprites"); },
        .set_game_over = [this](bool over) { asked.push_back(over ? "over" : "not over"); },
    };
};

TEST_F(MenuInput, TheCursorWrapsPagesAndScrolls) {
    open({.entries = std::vector<builder::MenuEntry>(8, {.caption = "Row"}), .max_rows = 3});
    const ListCursor& list = menu_states[0].list;
    // Three of eight rows show, so the last top is 7 - 2 = 5. A page moves the cursor by two rows
    // and stops at the ends, while up and down wrap around. The top moves just far enough to keep
    // the cursor in view.
    const std::tuple<Key, int, int> steps[] = {
        {Key::up, 7, 5},        {Key::page_up, 5, 5}, {Key::page_up, 3, 3}, {Key::end, 7, 5},
        {Key::page_down, 7, 5}, {Key::down, 0, 0},    {Key::home, 0, 0},
    };
    for (const auto& [key, cursor, top] : steps) {
        tap(key);
        EXPECT_EQ(std::pair(list.cursor, list.top), std::pair(cursor, top));
    }
    // Five sounds for seven keys: page down on the last row and home on the first move nothing and
    // stay silent.
    EXPECT_EQ(sounds(), ".....");
}

TEST_F(MenuInput, AnEmptyMenuIsSilentAndCanOnlyBeCancelled) {
    open({});
    tap({Key::down, Key::enter, Key::escape});
    EXPECT_EQ(top_menu(), -1);
    EXPECT_EQ(sounds(), "x");
    // Closing the last menu checks the party, reports whether the game is over and then has the
    // NPCs updated.
    EXPECT_THAT(asked, ElementsAre("not over", "npcs"));
    EXPECT_TRUE(tag_is_on(hero_tag));
}

TEST_F(MenuInput, CancelFindsADeadPartyUnlessTheMenuIgnoresIt) {
    open({.entries = {{.sets_tag = 5}}, .ignores_cancel = true, .ignores_input = true});
    // The party dies while the menu is open. Nothing is reported until a cancel really closes the
    // menu, so the two flags are lifted one after the other to show that each blocks by itself.
    hp(0) = 0;
    tap(Key::enter);
    EXPECT_FALSE(tag_is_on(5));
    menu_stack[0].flags.ignore_input = false;
    tap(Key::escape);
    EXPECT_THAT(asked, IsEmpty());

    menu_stack[0].flags.no_cancel = false;
    tap(Key::escape);
    EXPECT_THAT(asked, ElementsAre("over", "npcs"));
}

TEST_F(MenuInput, OnlyAnEnabledItemActsAndSetsItsTags) {
    // A negative tag means off: -6 switches tag 6 off. The first item is disabled until the second
    // one sets tag 5, so the first press of enter must neither ask for box 3 nor touch a tag.
    open({.entries = {{.action = MenuAction::text_box(3), .needs_tag = 5, .sets_tag = -6},
                      {.sets_tag = 5, .toggles_tag = 6}}});
    tap({Key::enter, Key::down, Key::enter});
    EXPECT_THAT(asked, IsEmpty());
    EXPECT_TRUE(tag_is_on(6));

    // The menu update has enabled the first item by now. A text box alone does not close the menu.
    tap({Key::up, Key::enter});
    EXPECT_THAT(asked, ElementsAre("box 3"));
    EXPECT_FALSE(tag_is_on(6));
    EXPECT_EQ(top_menu(), 0);
}

TEST_F(MenuInput, ASubmenuOpensOverItsParentOrInItsPlace) {
    // Menu 2 has to be defined before open(), which opens the game.
    game.menu(2).entries = {{.action = MenuAction::menu(0), .closes_menu = true}};
    open({.entries = {{.action = MenuAction::menu(2)}}});
    tap(Key::enter);
    ASSERT_EQ(top_menu(), 1);
    EXPECT_FALSE(menu_states[0].active);

    // The item closes its own menu as it opens the main menu, so the stack keeps its height and
    // slot 1 changes from record 2 to record 0.
    tap(Key::enter);
    ASSERT_EQ(top_menu(), 1);
    EXPECT_EQ(menu_stack[1].record, 0);
}

TEST_F(MenuInput, AnItemThatLeadsBackToAnOpenMenuGivesItItsCursorAgain) {
    game.menu(2).entries = {{.action = MenuAction::menu(1)}};
    open({.entries = {{.caption = "Onwards", .action = MenuAction::menu(2)}}});
    tap({Key::enter, Key::enter});
    // Two menus and not three: menu 1 was raised, not opened a second time. Its caption blinks
    // again because it is the active menu once more.
    EXPECT_EQ(top_menu(), 1);
    EXPECT_THAT(ui_color_of("Onwards"), blinks(3));
}

TEST_F(MenuInput, AScriptIsToldWhichItemStartedIt) {
    const int script = game.add_script({}, 1);
    open({.entries = {{}, {.action = MenuAction::script(game.add_trigger(script))}}});
    tap({Key::down, Key::enter});
    ASSERT_TRUE(any_script_runs());
    EXPECT_EQ(running_script().id, script);
    // The script finds the handle of the chosen item in the first word of the heap, so it can tell
    // which item started it.
    EXPECT_EQ(heap[0], menu_stack[0].items[1].handle);
}

TEST_F(MenuInput, TheVolumeItemTakesLeftAndRightButIsNeverChosen) {
    open_screens({MenuScreen::volume});
    music_volume = 14;
    // 14 goes to 15, stays there at the upper bound and comes back to 14; enter changes nothing.
    tap({Key::right, Key::right, Key::left, Key::enter});
    EXPECT_EQ(music_volume, 14);
    // Two presses more than needed, to show that the volume stops at 0. The music system must
    // follow the setting too.
    tap(Key::left, 16);
    EXPECT_EQ(music_volume, 0);
    EXPECT_EQ(get_music_volume(), 0);
    EXPECT_FALSE(tag_is_on(5));
}

TEST_F(MenuInput, TheMapAndTheQuitPromptAreTheWorlds) {
    open_screens({MenuScreen::map, MenuScreen::map_anywhere, MenuScreen::quit});
    // The first enter does nothing, because this map does not allow the minimap. The second item
    // asks for it all the same.
    tap({Key::enter, Key::down, Key::enter, Key::down, Key::enter});
    EXPECT_THAT(asked, ElementsAre("minimap", "quit"));
    EXPECT_EQ(sounds(), "..+");
}

TEST_F(MenuInput, AnItemWithATextBoxClosesTheMenu) {
    game.item(1) = {.name = "Letter", .text_box = 4};
    open_screens({MenuScreen::items});
    // The inventory counts items from 1, so this 2 is item 1 of the game.
    add_items(2, 1);
    tap({Key::enter, Key::down, Key::enter, Key::enter});
    // Closing for a text box brings no "not over" or "npcs", unlike a cancel, and the item does
    // not count as chosen.
    EXPECT_THAT(asked, ElementsAre("box 4"));
    EXPECT_EQ(top_menu(), -1);
    EXPECT_FALSE(tag_is_on(5));
}

TEST_F(MenuInput, AHerosScreenAsksWhoseAndRefreshesTheTagsOnceItRan) {
    open_screens({MenuScreen::spells, MenuScreen::status, MenuScreen::equip});
    fill_party_slot(bob + 1, 1);
    const std::pair<const char*, const char*> screens[] = {{"Whose Spells?", "has no spells"},
                                                           {"Whose Status?", "for next"},
                                                           {"Equip Whom?", "-EXIT-"}};
    for (const auto& [question, on_screen] : screens) {
        asked.clear();
        // Escape backs out of the question without a trace, and the next enter asks it again. The
        // world hears of it once a hero's screen has run and closed.
        tap({Key::enter, Key::escape, Key::enter});
        EXPECT_THAT(asked, IsEmpty());
        EXPECT_SHOWN(question);
        tap(Key::enter);
        EXPECT_SHOWN(on_screen);
        tap({Key::escape, Key::down});
        EXPECT_THAT(asked, ElementsAre("npcs"));
    }
    EXPECT_TRUE(tag_is_on(hero_tag));
}

TEST_F(MenuInput, TheGameDecidesBetweenTeamAndOrder) {
    open_screens({MenuScreen::team_or_order});
    for (const bool team : {false, true}) {
        set_option(GameOption::team_instead_of_order, team);
        tap(Key::enter);
        // The option is read when the item is chosen, so changing it under an open menu takes
        // effect. "-REMOVE-" is what tells the team screen from the order screen.
        EXPECT_EQ(player->shows("-REMOVE-"), team);
        tap(Key::escape);
    }
    EXPECT_THAT(asked, ElementsAre("npcs", "npcs"));
}

TEST_F(MenuInput, OrderAndTeamByThemselvesIgnoreThatOption) {
    open_screens({MenuScreen::order, MenuScreen::team});
    for (const bool team : {false, true}) {
        // The option is set against the item under the cursor, so an item that obeyed it would
        // show the wrong screen.
        set_option(GameOption::team_instead_of_order, !team);
        tap(Key::enter);
        EXPECT_SHOWN("Ann");
        EXPECT_EQ(player->shows("-REMOVE-"), team);
        tap({Key::escape, Key::down});
    }
}

TEST_F(MenuInput, TheWorldSavesIntoTheSlotChosen) {
    open_screens({MenuScreen::save_anywhere});
    // The cursor starts off the slots: one step down reaches slot 0. The sprites are loaded again
    // after the screen whether or not a slot was chosen, and after the save itself.
    tap({Key::enter, Key::escape});
    tap({Key::enter, Key::down, Key::enter});
    EXPECT_THAT(asked, ElementsAre("sprites", "save 0", "sprites"));
}

TEST_F(MenuInput, ALoadClosesEveryMenu) {
    open_screens({MenuScreen::load});
    // A second copy of menu 1 on the stack shows that the load closes more than the menu it was
    // chosen from.
    add_menu(1, AllowDuplicate::yes);
    write_save_slot(1, {});
    tap({Key::enter, Key::down, Key::enter});
    // Here the sprites come before the request, the other way round from saving.
    EXPECT_THAT(asked, ElementsAre("sprites", "load 1"));
    EXPECT_EQ(top_menu(), -1);
    EXPECT_FALSE(tag_is_on(5));
}

}  // namespace
}  // namespace keldrave::test
