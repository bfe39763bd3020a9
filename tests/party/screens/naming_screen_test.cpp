/*
 * Types into the naming screen, first on its own and then as part of joining, and reads the
 * results from hero_names. The keys act on the name the hero already has, and the screen must put
 * back what it changed: the joystick setting and the darkness.
 */
#include "party/screens/naming_screen.h"

#include "data/general/general_data.h"
#include "party/screen_test.h"
#include "party/screens/joining.h"

namespace keldrave::test {
namespace {

class NamingScreen : public ScreenTest {};

TEST_F(NamingScreen, TypesUpToTheHerosLimitAndCancelStartsOver) {
    game.hero(ann).max_name_length = 6;
    open_with_party({ann});
    run([] { name_hero_screen(0); });
    EXPECT_EQ(gen[Gen::joystick_in_use], 1);
    player->type("abelle");
    // "Ann" has three of its six letters, so only "abe" of the typed text fits.
    EXPECT_EQ(hero_names[0], "Annabe");

    // Escape brings back "Ann" and backspace leaves "An", to which " B" is added.
    tap({Key::escape, Key::backspace});
    player->type(" B");
    player->save_picture("naming");
    EXPECT_EQ(position_of("An B"), (Point{145, 101}));
    EXPECT_EQ(ui_color_at(137, 101), 7);
    tap(Key::enter);
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(hero_names[0], "An B");
    EXPECT_EQ(gen[Gen::joystick_in_use], 0);
    EXPECT_TRUE(screen_faded_in);
}

TEST_F(NamingScreen, AHeroWhoAsksForANameOnJoiningGetsItEvenInTheDark) {
    game.hero(bob).named_on_joining = true;
    open_with_party({});
    fade_screen_out();
    run([] {
        join_hero(ann + 1, 0);
        join_hero(bob + 1, 1);
    });
    // Ann joins without a question, so the screen is lit for Bob's name only, and it is dark again
    // once Enter accepts it.
    EXPECT_TRUE(screen_faded_in);
    player->type("by");
    tap(Key::enter);
    EXPECT_EQ(hero_names[0], "Ann");
    EXPECT_EQ(hero_names[1], "Bobby");
    EXPECT_FALSE(screen_faded_in);
}

}  // namespace
}  // namespace keldrave::test
