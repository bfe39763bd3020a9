/*
 * Plays small built games and checks where the party's steps take it and what they set off. A test
 * describes a game in a GameBuilder, starts it in a Play, then sends keys or steps and compares
 * the state. Some tests also write shared map state such as npc_insts, cat_dir or gen, after the
 * Play has been made. Positions are in pixels, 20 to a tile, so the usual start on tile (5, 5) is
 * (100, 100).
 */
#include "world/walking/hero_movement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/general/general_data.h"
#include "gamebuilder/commands.h"
#include "party/roster.h"
#include "party/screens/joining.h"
#include "script/variables.h"
#include "support/hero_stats.h"
#include "support/play.h"
#include "world/state/npcs.h"
#include "world/state/play_state.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;
using builder::Activation;
using builder::Push;
using enum Direction;
namespace wall = builder::wall;

TEST(HeroMovement, AStepTakesFifteenTicksAndUpWinsOverOtherKeys) {
    Play play(GameBuilder{});
    play.tap_together({Key::down, Key::up, Key::left});
    // The two waits pin the arrival to one exact frame, and the 5 frames after it show that a tap
    // does not lead to a second step.
    play.wait_frames(13);
    EXPECT_NE(play.position(), (Point{100, 80}));
    play.wait_frames(1);
    EXPECT_EQ(play.position(), (Point{100, 80}));
    play.wait_frames(5);
    EXPECT_EQ(play.position(), (Point{100, 80}));
}

TEST(HeroMovement, WallsAndNpcsStopThePartyUnlessSwitchedOff) {
    GameBuilder game;
    game.map(0).walls.set({6, 5}, wall::west);
    game.map(0).add_npc({4, 5});
    Play play(game);
    const auto passes = [&](Direction direction) {
        // An earlier call may have moved the leader away, so each one starts from tile (5, 5)
        // again.
        set_trail_position(0, {100, 100});
        play.step(direction);
        EXPECT_EQ(play.facing(), direction);
        return play.tile() != Point{5, 5};
    };
    EXPECT_FALSE(passes(right) || passes(left));
    // Bit 3 opens the way through the wall but not past the NPC, and bit 2 does the reverse.
    gen[Gen::suspend_bits] = 1 << 3;
    EXPECT_TRUE(passes(right) && !passes(left));
    gen[Gen::suspend_bits] = 1 << 2;
    EXPECT_TRUE(!passes(right) && passes(left));
    gen[Gen::suspend_bits] = 0;
    play.tap(Key::f11);
    EXPECT_TRUE(passes(right) && passes(left));
}

TEST(HeroMovement, CrossesAWrappingEdgeOntoWhatLiesThere) {
    GameBuilder game;
    game.general.start = {0, 0};
    game.map(0).edge = builder::Edge::wrap;
    game.map(0).walls.set({0, 9}, wall::harm);
    game.map(0).harm_damage = 7;
    Play play(game);
    // The map is 16 x 10 tiles here, so left from x 0 leads to 15 * 20 = 300, and up from y 0 to 9
    // * 20 = 180. The step right then wraps onto the harm tile, which takes 7 of 100 hit points.
    play.step(left);
    play.step(up);
    EXPECT_EQ(play.position(), (Point{300, 180}));
    play.step(right);
    EXPECT_EQ(play.position(), (Point{0, 180}));
    EXPECT_EQ(hp(0), 93);
}

TEST(HeroMovement, FollowersWalkInTheLeadersTracks) {
    Play play(GameBuilder{});
    play.wait_until([] { return tick_phase == 2; });
    // 30 ticks are two tiles and 15 are one. Five trail entries cover a tile, so entries 5, 10 and
    // 15 lie one, two and three tiles behind the leader.
    play.hold_for(Key::right, 30);
    play.hold_for(Key::down, 15);
    EXPECT_EQ(leader_position(), (Point{140, 120}));
    EXPECT_EQ(trail_position(5), (Point{140, 100}));
    EXPECT_EQ(trail_position(10), (Point{120, 100}));
    EXPECT_EQ(trail_position(15), (Point{100, 100}));
    EXPECT_EQ(cat_dir[10], right);

    set_suspended(Suspend::caterpillar, true);
    play.step(down);
    EXPECT_EQ(trail_position(5), (Point{140, 100}));
}

TEST(HeroMovement, PushesAnNpcOnlyTheWaysItAllows) {
    GameBuilder game;
    game.map(0).npc(0);
    // The tiles follow the order of Direction, so npc_insts[side] is the NPC that a step towards
    // `side` meets.
    for (const builder::Xy tile : {builder::Xy{5, 4}, {6, 5}, {5, 6}, {4, 5}}) {
        game.map(0).place(0, tile);
    }
    Play play(game);
    const NPCInsts around = npc_insts;
    // Indexed by the push value, with a letter for each side whose NPC gave way.
    const char* const expected[] = {"----", "urdl", "u-d-", "-r-l", "u---",
                                    "-r--", "--d-", "---l", "----"};
    for (int push = 0; push < 9; ++push) {
        npc_insts = around;
        npc_defs[0].push = NpcPush{push};
        std::string moved;
        for (int side = 0; side < 4; ++side) {
            play.step(Direction{side});
            play.wait_frames(15);
            moved +=
                npc_position(npc_insts[side]) != npc_position(around[side]) ? "urdl"[side] : '-';
        }
        EXPECT_EQ(moved, expected[push]) << push;
        EXPECT_EQ(play.tile(), (Point{5, 5}));
    }
}

TEST(HeroMovement, APushedNpcStopsAtAnotherUnlessTheGameAllowsOverlap) {
    for (const bool may_overlap : {false, true}) {
        GameBuilder game;
        game.general.pushed_npcs_may_overlap = may_overlap;
        game.map(0).add_npc({6, 5}, {.push = Push::any_way});
        // This NPC never appears, yet its tile still stops the pushed one unless overlap is
        // allowed.
        game.map(0).add_npc({7, 5}, {.appears_if = builder::never});
        Play play(game);
        play.step(right);
        play.wait_frames(15);
        EXPECT_EQ(play.npc_tile(0).x, may_overlap ? 7 : 6);
    }
}

TEST(HeroMovement, AnNpcThatWasDestroyedStopsNoPush) {
    GameBuilder game;
    game.map(0).add_npc({6, 5}, {.push = Push::any_way});
    Play play(game);
    // Only the position is given, so the slot keeps its default id although it lies on the tile
    // being pushed into.
    npc_insts[1] = {.x = 140, .y = 100};
    play.step(right);
    play.wait_frames(15);
    EXPECT_EQ(play.npc_tile(0), (Point{7, 5}));
}

TEST(HeroMovement, ActivatesNpcsByTouchingAndSteppingOn) {
    GameBuilder game;
    game.box(1).lines = {"Touched."};
    game.box(2).lines = {"Stepped on."};
    game.map(0).add_npc({6, 5}, {.text_box = 1, .activation = Activation::touch});
    game.map(0).add_npc({4, 5}, {.text_box = 2, .activation = Activation::step_on});
    Play play(game);
    play.step(right);
    EXPECT_EQ(play.box(), 1);
    EXPECT_EQ(play.tile(), (Point{5, 5}));
    play.close_box();

    cat_dir[0] = left;
    play.use();
    EXPECT_FALSE(play.box());
    play.step(left);
    EXPECT_EQ(play.box(), 2);
    EXPECT_EQ(play.tile(), (Point{4, 5}));
}

TEST(HeroMovement, TheStepScriptRunsOnceForEachTileAtAnySpeed) {
    GameBuilder game;
    // The second command packs the three arguments into one number. Five steps right from (5, 5)
    // end at x 10, so the last value is 10 * 100 + 5 * 10 + 1 = 1051.
    game.map(0).each_step_script = game.add_script(
        {inc_var(global_var(0)),
         set_var(global_var(1), local_var(0) * 100 + local_var(1) * 10 + local_var(2))},
        3);
    Play play(game);
    EXPECT_EQ(global[0], 1) << "the start tile counts";
    for (const int speed : {1, 2, 4, 7, 20}) {
        hero_speed[0] = speed;
        global[0] = 0;
        play.wait_until([] { return tick_phase == 2; });
        play.step(right);
        play.wait_frames(1);
        EXPECT_EQ(global[0], 1) << speed;
    }
    EXPECT_EQ(global[1], 1051);
}

TEST(HeroMovement, AHarmTileFlashesTheScreen) {
    GameBuilder game;
    game.map(0).walls.set({5, 5}, wall::harm);
    game.map(0).harm_flash_color = 77;
    Play play(game);
    play.wait_until([] { return tick_phase == 0; });
    hero_xgo[0] = -1;
    move_heroes();
    EXPECT_EQ(play.pixel(319, 199), 77);
}

TEST(HeroMovement, AHarmTileShowsAnExtraFrameOnlyIfTheMapHasAFlash) {
    for (const int color : {0, 77}) {
        GameBuilder game;
        game.map(0).walls.set({6, 5}, wall::harm);
        game.map(0).harm_flash_color = color;
        Play play(game);
        play.tap(Key::right);
        const int before = frames_shown();
        play.wait_frames(20);
        EXPECT_EQ(frames_shown() - before, color == 0 ? 20 : 21);
    }
}

TEST(HeroMovement, HarmTilesHurtEachWalkerInTurnAndCanKill) {
    GameBuilder game;
    game.general.caterpillar = true;
    game.map(0).walls.fill({6, 5, 9, 1}, wall::harm);
    game.map(0).harm_damage = 60;
    Play play(game);
    join_hero(1, 2);
    // The follower is a tile behind, so the first step hurts only the leader, 100 - 60 = 40. The
    // second leaves the leader at 0, not below, and the follower at 40. The third ends the game,
    // as nobody is left alive.
    play.step(right);
    EXPECT_EQ(std::pair(hp(0), hp(2)), std::pair(40, 100));
    play.step(right);
    EXPECT_EQ(std::pair(hp(0), hp(2)), std::pair(0, 40));
    EXPECT_FALSE(game_over);
    play.tap(Key::right);
    play.wait_until_finished(2);
}

}  // namespace
}  // namespace keldrave::test
