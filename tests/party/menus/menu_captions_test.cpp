/*
 * Checks the words shown for menu items, both in play and with the notes for an editor. An item's
 * own caption comes first, with its codes replaced by values. If nothing is left, the item's type
 * and subtype supply the words, and finally the caption is cut to the menu's width. The expected
 * words depend on the opened game's texts, options and variables, so these are set before captions
 * are asked for.
 */
#include "party/menus/menu_captions.h"

#include <gmock/gmock.h>

#include "data/general/general_data.h"
#include "script/variables.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

TEST(MenuCaptions, AnItemWithoutWordsIsNamedForItsAction) {
    GameBuilder game;
    const int trigger = game.add_trigger(game.add_script({}), "ring bell");
    open_game(game);
    global[2] = 40;

    using enum MenuItemType;
    // Whether a caption is empty is decided after its codes are replaced: "${S0}" comes to
    // nothing, and the item falls back to "Menu 7". A plain caption has no action to be named for
    // and stays empty.
    const std::pair<MenuDefItem, const char*> cases[] = {
        {{.caption = "Pay ${V2}", .type = menu}, "Pay 40"},
        {{.caption = "${S0}", .type = menu, .subtype = 7}, "Menu 7"},
        {{.type = text_box, .subtype = 12}, "Text Box 12"},
        {{.type = script, .subtype = trigger}, "ring bell"},
        {{.type = special, .subtype = 9}, "Load"},
        {{.type = caption}, ""},
    };
    for (const auto& [item, text] : cases) EXPECT_EQ(get_menu_item_caption(item, {}), text);
}

TEST(MenuCaptions, SpecialScreensTakeTheAuthorsWords) {
    GameBuilder game;
    game.global_text(68) = "Chart";
    open_game(game);

    std::vector<std::string> names;
    // Goes one past the last screen, 13, to show that an unknown subtype gives no words.
    for (int subtype = 0; subtype <= 14; ++subtype)
        names.push_back(special_item_caption(subtype, false));
    // Text 68 names two screens, 7 and 12.
    EXPECT_THAT(names, testing::ElementsAre("Items", "Spells", "Status", "Equip", "Order", "Team",
                                            "Order", "Chart", "Save", "Load", "Quit", "Volume",
                                            "Chart", "Save", ""));

    // Subtype 6 was "Order" above and follows this option. The second argument adds the note in
    // brackets.
    set_option(GameOption::team_instead_of_order, true);
    EXPECT_EQ(special_item_caption(6, true), "Team [general bitset]");
    EXPECT_EQ(special_item_caption(8, true), "Save [if allowed by map]");
    // Spaces alone count as blank, which the marker makes visible.
    EXPECT_EQ(get_menu_item_caption({.caption = "  "}, {.edit_marker = true}), "[BLANK]");
}

TEST(MenuCaptions, ALongOneKeepsTheSideThatItIsAlignedTo) {
    MenuDef menu{.layout = {.max_chars = 3}};
    EXPECT_EQ(get_menu_item_caption({.caption = "abcde"}, menu), "abc");
    menu.layout.text_align = MenuAlign::end;
    // Aligned to its end, the caption loses its first letters instead of its last.
    EXPECT_EQ(get_menu_item_caption({.caption = "abcde"}, menu), "cde");
    EXPECT_EQ(get_menu_item_caption({.caption = "ab"}, menu), "ab");
}

}  // namespace
}  // namespace keldrave::test
