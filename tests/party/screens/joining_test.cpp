/*
 * Plays two heroes into the party on a driven game and checks the names they end up with.
 */
#include "party/screens/joining.h"

#include <gtest/gtest.h>

#include "party/roster.h"
#include "support/driver.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

TEST(Joining, AsksForANameOnlyWhereTheDefinitionSaysSo) {
    GameBuilder game;
    game.hero(1) = {.name = "Jo", .named_on_joining = true};
    open_game(game);
    Driver player([] {
        join_hero(1, 0);
        join_hero(2, 1);
    });

    // Only the second join waits for keys: "an" goes after the preset "Jo" and Enter accepts
    // "Joan".
    player.type("an");
    player.tap(Key::enter);
    player.wait_until_finished();
    EXPECT_EQ(hero_names[0], "Hero");
    EXPECT_EQ(hero_names[1], "Joan");
}

}  // namespace
}  // namespace keldrave::test
