/*
 * Leafs through the status pages with Enter and through the heroes with Left and Right. The
 * constructor opens the menu on Ann, so each test starts from her first page. Ann has what the
 * pages can show, Bob has next to nothing, and Cy may be renamed.
 */
#include "party/screens/status_screen.h"

#include "data/general/general_data.h"
#include "party/screen_test.h"

namespace keldrave::test {
namespace {

class StatusScreen : public ScreenTest {
protected:
    StatusScreen() {
        game.hero(ann).level = 5;
        game.hero(ann).spell_lists[0] = {.name = "White"};
        game.hero(ann).spell_lists[1] = {.name = "Rites", .type = builder::SpellCost::level_mp};
        game.hero(ann).weapon = 1;
        // Twelve lines of her own, so that the one from the Rod lies below the visible part.
        game.hero(ann).traits = {.weak_to = {0, 1, 2, 3, 4, 5}, .strong_to = {0, 1, 2, 3, 4, 5}};
        game.item(1) = {.name = "Rod", .traits = {.absorbs = {7}}};
        game.hero(cy).renamed_from_status = true;
        open_with_party({ann, bob, -1, cy});
        run([] { status_menu(0); });
    }
};

TEST_F(StatusScreen, TheFirstPageHasTheNumbersThatTheHeroUses) {
    hp(0) = 35;
    // The page shows what is still missing: 112 - 12 = 100.
    experience[0] = {.gathered = 12, .needed = 112};
    player->wait_frames(1);
    player->save_picture("status");
    EXPECT_EQ(position_of("Level 5"), (Point{137, 31}));
    EXPECT_SHOWN("100 Experience for next Level");
    EXPECT_EQ(position_of("Speed"), (Point{21, 123}));
    EXPECT_EQ(position_of("50"), (Point{133, 123}));
    EXPECT_EQ(position_of("35/100"), (Point{213, 76}));
    EXPECT_SHOWN("20/20");
    // The MP of each level appear because Ann has a list that uses them. Bob has no lists and
    // shows no MP at all.
    EXPECT_SHOWN("3/2/1/0");
    EXPECT_EQ(ui_color_of("0 Gold"), 16);

    tap(Key::right);
    EXPECT_NOT_SHOWN("MP");
    player->wait_ms(3100);
    EXPECT_GE(gen[Gen::play_seconds], 3);
    tap(Key::escape);
    EXPECT_EQ(sounds(), "+.x");
}

TEST_F(StatusScreen, TheElementsScrollAndIncludeThoseOfTheEquipment) {
    tap(Key::enter);
    player->save_picture("status_elements");
    EXPECT_EQ(position_of("Strong to Wind"), (Point{21, 163}));
    tap(Key::down, 4);
    EXPECT_EQ(position_of("Absorbs Dark"), (Point{21, 163}));

    // Changing the hero keeps the page: Bob's elements come up, not his numbers.
    tap(Key::right);
    EXPECT_EQ(position_of("No Elemental Effects"), (Point{21, 63}));
}

TEST_F(StatusScreen, TheThirdPageRenamesAHeroWhoAllowsIt) {
    tap({Key::enter, Key::enter});
    EXPECT_NOT_SHOWN("Name the Hero");
    // Left from slot 0 wraps to Cy in slot 3, whose name can be typed at once. After Enter the
    // first page is back.
    tap(Key::left);
    player->type("d");
    tap(Key::enter);
    EXPECT_EQ(position_of("Cyd"), (Point{149, 21}));
    EXPECT_SHOWN("Speed");
}

}  // namespace
}  // namespace keldrave::test
