// The walking of the test support itself, on which the play-throughs rely.

#include "support/play.h"

#include <gtest/gtest.h>

#include "data/general/tags.h"

namespace keldrave::test {
namespace {

TEST(Play, WalksRoundWallsNpcsAndDoorsAndAcrossTheEdge) {
    GameBuilder game;
    game.general.start = {1, 1};
    game.map(0).edge = builder::Edge::wrap;
    // The wall at x = 3 parts the start from (4, 3), and the NPC blocks (1, 2). The way leads down
    // x = 2, out through the gap at (0, 3) and in again from the far side. It must also go round
    // the door at (5, 3), or the map would change.
    game.map(0).draw({"#######", "#..#...", "#..#...", "...#...", "#######"});
    game.map(0).add_npc({1, 2});
    game.map(0).door(0, {5, 3}).link({.to_map = 1});
    game.map(1).door(0, {9, 9});
    Play play(game);

    play.walk_to({4, 3});
    EXPECT_EQ(play.map(), 0);
    EXPECT_EQ(play.tile(), (Point{4, 3}));
    EXPECT_FALSE(play.try_walk_to({3, 3}));
    // As a destination the door is entered, which leads to map 1.
    play.walk_to({5, 3});
    EXPECT_EQ(play.map(), 1);
}

TEST(Play, TalksAndAnswers) {
    GameBuilder game;
    game.box(1) = {.lines = {"Hello."}, .next_box = 2};
    game.box(2) = {.lines = {"Well?"}, .choices = {{"Yes", 2}, {"No", 3}}};
    game.map(0).add_npc({9, 2}, {.text_box = 1});
    Play play(game);

    play.talk_to({9, 2});
    EXPECT_EQ(play.box(), 1);
    EXPECT_FALSE(play.try_walk_to({0, 0}));
    play.close_box();
    // Choices count from 0, so 1 is "No", which turns on tag 3.
    play.close_box(1);
    EXPECT_TRUE(tag_is_on(3));

    play.talk_to({9, 2});
    // Closes the whole chain of boxes, the one with choices included.
    play.close_boxes();
    EXPECT_EQ(play.box(), std::nullopt);
}

TEST(Play, AWalkStopsAtABattle) {
    GameBuilder game;
    // Every tile uses formation set 1, so a battle can begin anywhere on the way. The walk then
    // returns false where it stands instead of going on.
    game.map(0).formation_sets = builder::Grid::filled(1);
    game.formation_set(1) = {.rate = 200, .formations = {0}};
    Play play(game);

    EXPECT_FALSE(play.try_walk_to({15, 5}));
    EXPECT_EQ(play.tile(), (Point{6, 5}));
    EXPECT_FALSE(play.tick_on_map());
}

}  // namespace
}  // namespace keldrave::test
