/*
 * Fights the same battle to three different ends and checks that the map comes back with the same
 * picture, song and volume. A fixture builds the game and holds the common course: talk to an NPC,
 * remember the screen, fight, then talk again and compare. Each test passes in the part that ends
 * the battle, along with the checks on its result and tags. Songs 0, 1 and 2 belong to the map,
 * the battle and the victory, so the running song tells which phase the game is in.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/video/pages.h"
#include "data/general/tags.h"
#include "gamebuilder/music.h"
#include "script/timers.h"
#include "support/backend/mixer.h"
#include "support/play.h"
#include "world/state/play_state.h"

namespace keldrave::test {
namespace {

std::vector<int> colors_on_screen() {
    // Covers the whole screen, row by row, so a single differing pixel makes two pictures unequal.
    std::vector<int> colors;
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) colors.push_back(shown_color(x, y));
    }
    return colors;
}

constexpr int hit_tag = 5;
constexpr int gem_tag = 6;

// A text box starts a battle with a song of its own, against an enemy that drops a gem.
class AfterBattle : public testing::Test {
protected:
    AfterBattle() {
        for (const int id : {0, 1, 2}) {
            game.song(id) = builder::midi_song("", {{.notes = builder::notes("C4")}});
        }
        game.map(0).song = 0;
        game.formation(0).song = 1;
        game.general.victory_song = 2;
        game.attack(0).tag_rules = {{{hit_tag, builder::TagEvent::hit}}};
        game.item(1).have_tag = gem_tag;
        // The drop is certain at 100 percent, so a missing gem tag can only mean that no rewards
        // were given.
        game.enemy(0).drops = {.item = 1, .chance = 100};
        game.box(1) = {.lines = {"En garde!"}, .battle = 0};
        game.map(0).add_npc({6, 3}, {.text_box = 1});
    }

    // However it ends, the map must look and sound as it did before.
    void fight(const std::function<void(Play&)>& end_it) {
        // The function given must bring the battle to its end, as nothing after it does so. The
        // tests do this by waiting until song 0 runs again.
        Play play(game);
        play.walk_to({6, 5});
        // The step ends on (6, 4) facing up, right below the NPC. The leader must not move
        // afterwards, or the second picture could not equal the first.
        play.step(Direction::up);
        play.use();
        play.wait_for_box();
        const std::vector<int> picture = colors_on_screen();
        const int volume = mixer.volume;
        // With a volume of 0 the comparisons below would hold even if the sound had been lost.
        ASSERT_GT(volume, 0);

        play.close_box();
        play.wait_frames(3);
        EXPECT_EQ(running_song(), 1);
        EXPECT_EQ(mixer.volume, volume);
        end_it(play);

        play.wait_for_map();
        EXPECT_EQ(running_song(), 0);
        EXPECT_EQ(mixer.volume, volume);
        play.use();
        play.wait_for_box();
        // Compared inside EXPECT_TRUE so that a failure does not print two whole screens of
        // numbers.
        EXPECT_TRUE(colors_on_screen() == picture);
    }

    GameBuilder game;
};

TEST_F(AfterBattle, AVictoryLeavesItsTags) {
    fight([](Play& play) {
        play.tap_until(Key::space, [] { return running_song() == 0; });
        EXPECT_EQ(battle_result, 1);
        EXPECT_TRUE(tag_is_on(hit_tag));
        EXPECT_TRUE(tag_is_on(gem_tag));
    });
}

TEST_F(AfterBattle, AnEscapeGivesResult0) {
    fight([](Play& play) {
        // Set to the opposite first, so that the 0 must come from this battle.
        battle_result = 1;
        play.hold(Key::escape);
        play.wait_until([] { return running_song() == 0; });
        play.release(Key::escape);
        EXPECT_EQ(battle_result, 0);
    });
}

TEST_F(AfterBattle, ATimerEndsItWithoutRewards) {
    fight([](Play& play) {
        plot_timers[0] = {.count = 1, .speed = 3, .flags = PlotTimer::flag_ends_battle};
        play.wait_until([] { return running_song() == 0; });
        // The result is the same as after a victory; the missing gem is what tells the two apart.
        EXPECT_EQ(battle_result, 1);
        EXPECT_FALSE(tag_is_on(gem_tag));
    });
}

}  // namespace
}  // namespace keldrave::test
