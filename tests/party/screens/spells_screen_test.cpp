/*
 * Walks through the spells menu from the lists to the spells to the targets, and checks hit
 * points, MP and the texts on the way. Ann casts from slot 1 and Bob, in slot 0, knows nothing.
 * Each healing spell gives exactly 20, so the hit points tell how many casts went through and on
 * whom. The constructor sets up lists that must show and lists that must not, and the tests rely
 * on their order and on the places of the spells in them.
 */
#include "party/screens/spells_screen.h"

#include "party/screen_test.h"

namespace keldrave::test {
namespace {

using builder::SpellCost;

class SpellsScreen : public ScreenTest {
protected:
    enum { cure = 1, blaze, shower, mend };

    SpellsScreen() {
        // Each of these gives back the caster's attack of 20.
        const auto add_cure = [&](int id, const std::string& name) -> builder::Attack& {
            // The assignment yields the stored attack, so the calls below can change one more
            // field of it.
            return game.attack(id) = {.name = name,
                                      .targets = builder::Targets::allies,
                                      .damage = builder::Damage::ignores_defence,
                                      .heals = true,
                                      .no_random_spread = true,
                                      .usable_outside_battle = true};
        };
        add_cure(cure, "Cure").mp_cost = 8;
        game.attack(cure).description = "Closes wounds";
        add_cure(shower, "Shower").spread = builder::Spread::all;
        add_cure(mend, "Mend").targets = builder::Targets::self;
        game.attack(blaze).name = "Blaze";

        auto& lists = game.hero(ann).spell_lists;
        lists[0] = {.name = "Empty"};
        lists[1] = {.name = "White", .spells = {{cure}, {blaze}, {mend}}};
        lists[2] = {.name = "Dice", .type = SpellCost::random, .spells = {{cure}}};
        lists[3] = {.name = "Rites", .type = SpellCost::level_mp};
        lists[3].spells.resize(8);
        // Places run three to a row and a row is a spell level: 7 / 3 = 2 is the third level, and
        // 7 % 3 = 1 its middle column.
        lists[3].spells[7] = {shower};
        game.hero(ann).hides_empty_lists = true;

        open_with_party({bob, ann});
        hp(0) = 10;
        hp(1) = 30;
    }

    void open() {
        run([] { spells_menu(1); });
    }
};

TEST_F(SpellsScreen, ShowsTheListsThatCanBeOpened) {
    open();
    // The rows are ten pixels apart with no gap, so neither the empty list nor the random one
    // takes up a row.
    EXPECT_EQ(position_of("White"), (Point{21, 25}));
    EXPECT_EQ(position_of("Rites"), (Point{21, 35}));
    EXPECT_EQ(position_of("Exit"), (Point{21, 45}));
    // Blaze has the other colour because it cannot be used outside battle.
    EXPECT_EQ(ui_color_of("Cure"), 1);
    EXPECT_EQ(ui_color_of("Blaze"), 2);

    tap({Key::down, Key::right});
    player->save_picture("spells_none");
    EXPECT_SHOWN("Bob has no spells");
    EXPECT_NOT_SHOWN("(CANCEL)");
    tap(Key::enter);
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(sounds(), "+..x");
}

TEST_F(SpellsScreen, CastsUntilTheMpRunsOut) {
    open();
    tap(Key::enter);
    player->save_picture("spells");
    EXPECT_EQ(position_of("8 MP 20/20"), (Point{223, 171}));
    EXPECT_EQ(position_of("Closes wounds"), (Point{9, 158}));

    // Cure is chosen and cast on Ann, from 30 to 50, then on Bob, from 10 to 30. Two casts at 8 MP
    // leave 20 - 16 = 4.
    tap({Key::enter, Key::enter, Key::down, Key::enter});
    player->save_picture("spell_target");
    EXPECT_EQ(position_of("30/100"), (Point{156, 17}));
    EXPECT_EQ(hp(1), 50);
    EXPECT_SHOWN("8 MP 4/20");

    // The 4 MP left do not pay for a third cast, so this Enter only closes the target window.
    tap(Key::enter);
    EXPECT_EQ(hp(0), 30);
    EXPECT_NOT_SHOWN("/100");
    // Reading the sounds also clears them, so the next check sees just the two refusals and the
    // move.
    sounds();
    tap({Key::enter, Key::right, Key::enter});
    EXPECT_EQ(sounds(), "x.x");
}

TEST_F(SpellsScreen, ALevelSpellTakesOneChargeForAllItsTargets) {
    // One charge for slot 1 at the third level, counted from 0.
    level_mp[1][2] = 1;
    open();
    tap({Key::down, Key::enter, Key::down, Key::down, Key::right});
    EXPECT_SHOWN("Level 3:   1");
    // Both heroes gain 20 once, although there is an Enter to spare.
    tap({Key::enter, Key::enter, Key::enter});
    EXPECT_EQ(hp(0), 30);
    EXPECT_EQ(hp(1), 50);
    EXPECT_SHOWN("Level 3:   0");
}

TEST_F(SpellsScreen, ASpellOnOneselfCannotBeAimedElsewhere) {
    open();
    // Left from Cure wraps round the row to Mend, and Up does not move its target away from Ann.
    tap({Key::enter, Key::left, Key::enter, Key::up, Key::enter});
    EXPECT_EQ(hp(0), 10);
    EXPECT_EQ(hp(1), 50);
}

TEST_F(SpellsScreen, TheCursorOnAnEmptyPlaceDrawsNoBar) {
    open();
    // White has three spells, which fill the first row, so Down leads to an empty place.
    tap({Key::enter, Key::down});
    player->save_picture("spells_empty_place");
    EXPECT_NE(shown_pixel(50, 101), ui_colors[UiColor::highlight]);
    EXPECT_NE(shown_pixel(88, 98), ui_colors[UiColor::highlight]);
    tap(Key::up);
    EXPECT_EQ(shown_pixel(50, 93), ui_colors[UiColor::highlight])
        << "a spell's bar takes ten places";
}

TEST_F(SpellsScreen, CancelGoesBackOneStepAtATimeAndCostsNothing) {
    open();
    // The second Enter has cast nothing yet if escape is to come for free: the first opens the
    // list and the second only picks Cure.
    tap({Key::enter, Key::enter, Key::escape});
    EXPECT_NOT_SHOWN("/100");
    EXPECT_SHOWN("8 MP 20/20");
    tap(Key::escape);
    EXPECT_THAT(ui_color_of("White"), blinks(3));
    tap(Key::escape);
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(std::pair(hp(0), hp(1)), std::pair(10, 30));
}

TEST_F(SpellsScreen, TheCancelEntryLiesBetweenTheLastRowAndTheFirst) {
    open();
    tap({Key::enter, Key::right, Key::up, Key::left});
    EXPECT_THAT(ui_color_of("(CANCEL)"), blinks(3));
    tap(Key::down);
    EXPECT_THAT(ui_color_of("Cure"), blinks(3));
    // There are eight rows: seven of these steps reach the last and the eighth the cancel entry,
    // where Enter goes back to the lists.
    tap(Key::down, 8);
    tap(Key::enter);
    EXPECT_THAT(ui_color_of("White"), blinks(3));
}

}  // namespace
}  // namespace keldrave::test
