/*
 * Checks how NPCs choose their way, when they turn, wait or stand still, and what stops them. Most
 * tests put NPC 0 into a small walled pen and either let frames pass in a Play or call move_npcs
 * directly to get a single tick. Tests that depend on chance seed the generator after the game has
 * started, so that earlier draws do not matter. Direction letters come from "urdl", indexed by the
 * Direction value.
 */
#include "world/walking/npc_movement.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/base/random.h"
#include "data/general/general_data.h"
#include "support/play.h"
#include "world/state/npcs.h"
#include "world/state/play_state.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

using builder::Facing;
using builder::Movement;

// The NPC is in a pen of 3 x 2 tiles, and the party outside it.
GameBuilder pen(Movement movement) {
    GameBuilder game;
    game.general.start = {0, 9};
    // The outline covers x 9 to 13 and y 1 to 4, which leaves x 10 to 12 and y 2 to 3 free.
    game.map(0).walls.outline({9, 1, 5, 4}, builder::wall::solid);
    game.map(0).add_npc({10, 2}, {.movement = movement, .speed = 5}, Facing::right);
    return game;
}

// The directions of the next steps that NPC 0 really takes.
std::string steps_taken(Play& play, std::size_t count) {
    std::string steps;
    Point last = npc_position(npc_insts[0]);
    // The limit ends the loop for an NPC that is stuck; the string is then shorter than `count`.
    for (int tick = 0; tick < 3000 && steps.size() < count; ++tick) {
        play.wait_frames(1);
        const Point now = npc_position(npc_insts[0]);
        // A step counts once the NPC stands exactly on a new tile, so a turn on the spot adds no
        // letter.
        if (now == last || now.x % 20 != 0 || now.y % 20 != 0) continue;
        steps += "urdl"[to_int(npc_insts[0].direction)];
        last = now;
    }
    return steps;
}

TEST(NpcMovement, WalkersTurnAtWallsByTheirKind) {
    // All start at (10, 2) facing right and meet the wall after two steps. The one that turns left
    // tries up, which is wall too, and so goes back left; at (10, 2) its left is down, which is
    // free.
    const std::pair<Movement, std::string> cases[] = {{Movement::pace, "rrllrrll"},
                                                      {Movement::turn_right, "rrdllurr"},
                                                      {Movement::turn_left, "rrlldrru"}};
    for (const auto& [movement, expected] : cases) {
        Play play(pen(movement));
        EXPECT_EQ(steps_taken(play, 8), expected);
    }
}

TEST(NpcMovement, RandomWalkersGoEveryWayAndStayInside) {
    for (const Movement movement : {Movement::wander, Movement::turn_randomly}) {
        Play play(pen(movement));
        seed_random(1);
        const std::string steps = steps_taken(play, 60);
        EXPECT_EQ(std::set(steps.begin(), steps.end()).size(), 4U);
        EXPECT_THAT(play.npc_tile(0).x, testing::AnyOf(10, 11, 12));
        EXPECT_THAT(play.npc_tile(0).y, testing::AnyOf(2, 3));
    }
}

TEST(NpcMovement, AWandererLingersBesideTheLeader) {
    Play play(pen(Movement::wander));
    seed_random(1);
    const auto starts_in_2000_ticks = [](Point position) {
        int starts = 0;
        for (int tick = 0; tick < 2000; ++tick) {
            // Putting the NPC back at rest before each call makes every tick a separate trial.
            npc_insts[0] = {.x = position.x, .y = position.y, .id = 1};
            move_npcs();
            starts += npc_position(npc_insts[0]) != position;
        }
        return starts;
    };
    set_trail_position(0, {60, 120});
    // The first spot is one tile from the leader both ways, where about 5% of the ticks start a
    // step; two tiles off in x it is about 25%. The tolerances leave over three standard
    // deviations.
    EXPECT_NEAR(starts_in_2000_ticks({80, 140}), 100, 35);
    EXPECT_NEAR(starts_in_2000_ticks({100, 140}), 500, 70);
}

TEST(NpcMovement, ChasersAndAvoidersGoByTheShorterWay) {
    struct Case {
        Movement movement;
        builder::Edge edge;
        std::set<char> directions;
    };
    // From (70, 40) the leader at (5, 5) is 65 tiles to the left, but only 100 - 65 = 35 to the
    // right across a wrapping edge. Up stays shorter either way, 35 against 65.
    for (const Case& c :
         std::initializer_list<Case>{{Movement::chase, builder::Edge::crop, {'l', 'u'}},
                                     {Movement::avoid, builder::Edge::crop, {'r', 'd'}},
                                     {Movement::chase, builder::Edge::wrap, {'r', 'u'}}}) {
        GameBuilder game;
        game.map(0).width = game.map(0).height = 100;
        game.map(0).edge = c.edge;
        game.map(0).add_npc({70, 40}, {.movement = c.movement, .speed = 20});
        Play play(game);
        seed_random(1);
        const std::string steps = steps_taken(play, 20);
        EXPECT_EQ(std::set(steps.begin(), steps.end()), c.directions);
    }
}

TEST(NpcMovement, AChasersSecondDrawChoosesItsAxis) {
    Play play(pen(Movement::chase));
    for (int seed = 1; seed <= 10; ++seed) {
        seed_random(seed);
        // Drops the first draw; seeding again below lets move_npcs see the same two draws.
        random_fraction();
        const Direction expected = random_fraction() < 0.5 ? Direction::down : Direction::left;
        seed_random(seed);
        npc_insts[0] = {.x = 220, .y = 40, .id = 1};
        move_npcs();
        EXPECT_EQ(npc_insts[0].direction, expected) << seed;
    }
}

TEST(NpcMovement, SomeNeverLeaveTheirTile) {
    GameBuilder game;
    game.map(0).add_npc({1, 1}, {.movement = Movement::walk_in_place, .speed = 0});
    game.map(0).add_npc({3, 1}, {.movement = Movement::pace, .speed = 0});
    game.map(0).add_npc({5, 1}, {.movement = Movement{9}});
    Play play(game);
    NPCInsts expected = npc_insts;
    play.wait_frames(9);
    // Walking in place moves on one frame in three ticks, so 9 ticks make 3.
    expected[0].walk_frame = (expected[0].walk_frame + 3) % 4;
    EXPECT_TRUE(npc_insts == expected);
}

TEST(NpcMovement, OneWithNoSpeedGivesUpAWalk) {
    Play play(pen(Movement{}));
    for (const int speed : {0, -4}) {
        npc_defs[0].speed = speed;
        npc_walker(npc_insts[0]).start_walk(Direction::right);
        play.wait_frames(1);
        EXPECT_FALSE(npc_walker(npc_insts[0]).is_moving()) << speed;
        EXPECT_EQ(npc_position(npc_insts[0]), (Point{200, 40})) << speed;
    }
}

TEST(NpcMovement, TwoNpcsNeverTakeTheSameTile) {
    GameBuilder game;
    game.map(0).add_npc({1, 1}, {.movement = Movement::pace}, Facing::right);
    game.map(0).add_npc({3, 1}, {.movement = Movement::pace}, Facing::left);
    Play play(game);
    play.wait_frames(14);
    // NPC 0 gets the one tile between them, so NPC 1 has to turn back.
    EXPECT_EQ(npc_insts[0].x, 40);
    EXPECT_EQ(npc_insts[1].direction, Direction::right);
    EXPECT_GT(npc_insts[1].x, 60);
}

TEST(NpcMovement, WaitsBeforeTheLeaderAndTurnsOnItsLastFrame) {
    GameBuilder game;
    game.map(0).add_npc({4, 5}, {.movement = Movement::pace}, Facing::right);
    Play play(game);
    npc_insts[0] = {.x = 80, .y = 100, .id = 1, .direction = Direction::right, .walk_frame = 3};
    tick_phase = 1;
    move_npcs();
    EXPECT_EQ(npc_insts[0].direction, Direction::right) << "only a first phase turns it";
    play.wait_until([] { return npc_insts[0].direction == Direction::left; }, 1);
    EXPECT_EQ(npc_insts[0].x, 80);
    EXPECT_EQ(npc_insts[0].walk_frame, 3);
}

TEST(NpcMovement, SuspendedNpcsOnlyFinishTheirStep) {
    Play play(pen(Movement::pace));
    set_suspended(Suspend::npcs, true);
    play.wait_frames(60);
    // One tile from x 200: the step under way is finished and no other begins.
    EXPECT_EQ(npc_position(npc_insts[0]), (Point{220, 40}));

    set_suspended(Suspend::npc_walls, true);
    npc_walker(npc_insts[0]).start_walk(Direction::up, 5);
    play.wait_frames(60);
    // With walls off it passes the pen's wall, but only 2 of the 5 tiles fit on the map.
    EXPECT_EQ(npc_position(npc_insts[0]), (Point{220, 0}));
    EXPECT_EQ(npc_insts[0].direction, Direction::left) << "it turns at the map's edge";
}

TEST(NpcMovement, ATouchNpcSpeaksWhenItComesNearAndStandsWhileItDoes) {
    GameBuilder game;
    game.box(1).lines = {"Caught you."};
    game.map(0).add_npc(
        {2, 4},
        {.movement = Movement::pace, .text_box = 1, .activation = builder::Activation::touch},
        Facing::right);
    Play play(game);
    play.wait_for_box(2);
    play.wait_frames(40);
    // Tile (4, 4) touches the leader's (5, 5) only at a corner, and that is near enough.
    EXPECT_EQ(npc_position(npc_insts[0]), (Point{80, 80}));
}

}  // namespace
}  // namespace keldrave::test
