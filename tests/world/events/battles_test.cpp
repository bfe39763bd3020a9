/*
 * Checks when random battles start, what stops them and how their formation is picked. The
 * countdown falls by the rate of the formation set under the leader, and a battle is due once it
 * is used up; the tests shorten this by writing the countdown or the leader's position directly.
 * Where a map has a script for random battles, it runs in place of the battle and reports what it
 * was given through a global variable. The last two tests call the pick itself, without a game.
 */
#include <map>
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/audio/music.h"
#include "core/base/random.h"
#include "data/combat/spread.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "gamebuilder/commands.h"
#include "party/rules/inventory.h"
#include "script/timers.h"
#include "script/variables.h"
#include "support/play.h"
#include "world/map/encounters.h"
#include "world/state/npcs.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;
using enum Direction;

// Battles lurk from column 7 on.
GameBuilder wilderness() {
    GameBuilder game;
    game.map(0).formation_sets.fill({7, 0, 9, 10}, 2);
    // The first place holds no formation, so a pick from this set must pass over it and come to
    // formation 1.
    game.formation_set(2) = {.rate = 30, .formations = {builder::none, 1}};
    game.formation(1) = {.enemies = {{.enemy = 1}}, .song = 6};
    game.enemy(1).gold = 25;
    return game;
}

TEST(RandomBattles, ComeWhenTheCountdownEndsAndLeaveTheMapAsItWas) {
    GameBuilder game = wilderness();
    game.map(0).song = builder::keep_music;
    game.map(0).add_npc({1, 1});
    game.map(0).after_battle_script = game.add_script({set_var(global_var(0), local_var(0))}, 1);
    const int on_timer = game.add_script({inc_var(global_var(1))});
    Play play(game);
    change_song(3);
    // The NPC starts at x = 20. Finding it at 60 after the battle shows that the map was not set
    // up anew.
    npc_insts[0].x = 60;
    plot_timers[0] = {.speed = -2, .trigger = on_timer};
    battle_countdown = 50;
    play.step(right, 2);
    // Of the two steps the first, onto column 6, costs nothing; the second, onto column 7, takes
    // the rate: 50 - 30 = 20. The third step brings the countdown below zero.
    EXPECT_EQ(battle_countdown, 20);
    play.step(right);
    EXPECT_FALSE(play.tick_on_map());
    EXPECT_EQ(current_song, 6);

    // The map's script gets 1 for a battle won and stores it, which marks the end of the battle.
    play.tap_until(Key::space, [] { return global[0] == 1; });
    play.wait_for_map();
    play.wait_frames(2);
    EXPECT_EQ(gold, 25);
    EXPECT_EQ(current_song, 3);
    EXPECT_EQ(npc_insts[0].x, 60);
    // The party is still strung out along its trail, while entering a map would gather it on the
    // leader.
    EXPECT_NE(trail_position(15), leader_position());
    EXPECT_GE(battle_countdown, 40);
    EXPECT_EQ(global[1], 1) << "a timer that had run out acts again";
}

TEST(RandomBattles, ADueOneWaitsForATileAndARideThatAllowIt) {
    GameBuilder game = wilderness();
    game.formation_set(3).formations = {0};
    // The script stores formation * 10 + set, so one number shows both: formation 1 of set 2 gives
    // 12, and formation 0 of set 3 gives 3. A result of 0 means that it did not run.
    game.map(0).random_battle_script =
        game.add_script({set_var(global_var(0), local_var(0) * 10 + local_var(1))}, 2);
    Play play(game);
    const auto due_battle = [&] {
        global[0] = battle_countdown = 0;
        play.wait_frames(3);
        return global[0];
    };
    EXPECT_EQ(due_battle(), 0);
    // 140 / 20 = 7, the first column with battles. Before this the leader stands on column 5,
    // which has no set.
    cat_x[0] = 140;
    EXPECT_EQ(due_battle(), 12);
    EXPECT_GE(battle_countdown, 40);

    // The ride's own set 3 takes the place of set 2 under the leader.
    vehicle_state = {.riding = true, .vehicle = {.random_battles = 3}};
    EXPECT_EQ(due_battle(), 3);
    vehicle_state.vehicle.random_battles = vehicle_no_battles;
    EXPECT_EQ(due_battle(), 0);
    vehicle_state = {};
    set_suspended(Suspend::random_battles, true);
    EXPECT_EQ(due_battle(), 0);
}

TEST(RandomBattles, AnEmptySetStartsNoneButStillRunsTheMapsScript) {
    GameBuilder game = wilderness();
    game.formation_set(2).formations.clear();
    const int script = game.add_script({set_var(global_var(0), local_var(0))}, 1);
    Play play(game);
    battle_countdown = 1;
    play.step(right, 2);
    // The battle is due, as 1 - 30 is below zero, but there is nothing to fight. The countdown
    // starts afresh all the same, or it would be due again at once.
    EXPECT_TRUE(play.tick_on_map());
    EXPECT_GE(battle_countdown, 40);

    gmap[MapWord::random_battle_script] = script;
    battle_countdown = 0;
    play.wait_frames(2);
    // The script is told -1 in place of a formation.
    EXPECT_EQ(global[0], -1);
}

TEST(RandomBattles, TheCursorMovesOnFromTheLastBattlesSlot) {
    FormationSet set;
    // Slots hold the formation plus one, so slot 0 holds 1 and gives formation 0. With all 20
    // filled, the formation picked equals the slot reached.
    std::iota(set.slots.begin(), set.slots.end(), 1);
    // The cursor lasts from battle to battle, and earlier tests may have moved it, so the count
    // starts wherever it stands.
    int slot = formation_slot_cursor;
    for (int seed = 1; seed <= 10; ++seed) {
        seed_random(seed);
        // The same seed is used twice, first to foresee the pick and then for the pick itself, so
        // the numbers must be drawn in the same order: the fraction, then the spread. From slot 4,
        // a fraction of 0.5 and a spread of 20 lead to 4 + 1 + 10 = 15.
        const double share = random_fraction();
        slot = (slot + 1 + static_cast<int>(share * random_spread(19, 27))) % 20;
        seed_random(seed);
        EXPECT_EQ(pick_formation(set), slot);
    }
}

TEST(RandomBattles, EveryFilledSlotGetsItsShare) {
    FormationSet set;
    set.slots[0] = 5;
    set.slots[7] = set.slots[19] = 8;
    seed_random(1);
    std::map<int, int> picks;
    for (int battle = 0; battle < 900; ++battle) ++picks[pick_formation(set).value()];
    // Must come before the lookups below, which would add missing keys to the map. Three filled
    // slots share 900 picks, 300 each, and formation 7 has two of them.
    EXPECT_EQ(picks.size(), 2U);
    EXPECT_NEAR(picks[4], 300, 50);
    EXPECT_NEAR(picks[7], 600, 50);
}

}  // namespace
}  // namespace keldrave::test
