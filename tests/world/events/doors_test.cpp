/*
 * Checks how doors pick their link, what happens on arrival, and when a door is used at all. A
 * door is used by stepping onto its tile, or on request by its number; merely standing on one does
 * nothing. Most tests walk the leader from the start tile (5, 5) onto a door nearby and then look
 * at the map reached. A request can outlast the map it was made on, so it is also checked across a
 * change of map and a new game.
 */
#include "world/events/doors.h"

#include <gtest/gtest.h>

#include "core/audio/music.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "gamebuilder/commands.h"
#include "script/variables.h"
#include "support/play.h"
#include "world/events/map_entry.h"
#include "world/map/encounters.h"
#include "world/state/current_map.h"
#include "world/state/play_state.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;
using enum Direction;

TEST(Doors, TheFirstLinkWhoseTagsHoldWins) {
    // Pairs of the tags that are on and the map reached. With tag 5 alone the first link fails for
    // lack of tag 6 and the second leads to map 2; with both on the first wins, though the second
    // would hold too. Map 0 means that no link held.
    const std::pair<std::vector<int>, int> cases[] = {{{}, 0}, {{5}, 2}, {{6}, 0}, {{5, 6}, 1}};
    for (const auto& [tags_on, destination] : cases) {
        GameBuilder game;
        game.map(0)
            .door(3, {6, 5})
            .link({.to_map = 1, .needs_tag = 5, .needs_other_tag = 6})
            .link({.to_map = 2, .needs_tag = 5});
        game.map(1).door(0, {6, 5});
        game.map(2).door(0, {6, 5});
        Play play(game);
        for (const int tag : tags_on) set_tag(tag, true);
        play.step(right);
        EXPECT_EQ(play.map(), destination);
        EXPECT_EQ(play.tile(), (Point{6, 5}));
    }
}

TEST(Doors, ArrivingGathersThePartyAndBringsTheMapsNameMusicAndScript) {
    GameBuilder game;
    game.map(0).door(0, {7, 5}).link({.to_map = 1, .to_door = 9});
    builder::Map& cave = game.map(1);
    cave.door(9, {2, 0}).link({.to_map = 0});
    cave.name = "Cave";
    cave.name_ticks = 10;
    cave.song = 4;
    cave.entry_script = game.add_script({inc_var(global_var(0), local_var(0))}, 1);
    cave.entry_argument = 42;
    Play play(game);
    battle_countdown = 3;
    play.step(right, 2);
    // Entry 15 lies far back in the trail. It is already at the door, tile (2, 0) times 20, so the
    // whole party has arrived together.
    EXPECT_EQ(trail_position(15), (Point{40, 0}));
    EXPECT_EQ(current_song, 4);
    // The script adds its argument, so 42 also shows that it ran once and not twice.
    EXPECT_EQ(global[0], 42);
    EXPECT_GE(battle_countdown, 40);
    EXPECT_SHOWN("Cave");
    play.wait_frames(10);
    EXPECT_NOT_SHOWN("Cave");
    EXPECT_EQ(play.map(), 1) << "the door underfoot needs a step";

    // With map music suspended, the way back through the same door must leave the cave's song
    // playing.
    set_suspended(Suspend::map_music, true);
    play.step(down);
    play.step(up);
    EXPECT_EQ(play.map(), 0);
    EXPECT_EQ(current_song, 4);
}

TEST(Doors, OneThatIsAskedForButMissingCostsAStep) {
    GameBuilder game;
    game.map(0).formation_sets = builder::Grid::filled(1);
    game.formation_set(1) = {.rate = 7, .formations = {0}};
    Play play(game);
    battle_countdown = 50;
    use_door(4);
    // The map has no door 4, and the request takes the rate of the set underfoot as a step would:
    // 50 - 7 = 43.
    EXPECT_EQ(battle_countdown, 43);
}

TEST(Doors, OneThatIsAskedForWaitsForAMapThatHasItButNotForANewGame) {
    for (const bool starts_anew : {false, true}) {
        GameBuilder game;
        // The title screen is needed here, as the second case goes back to it and starts another
        // game.
        game.general.skips_title = false;
        game.map(1).door(4, {9, 9}).link({.to_map = 2});
        game.map(2).door(0, {1, 1});
        Play play(game);
        play.use();
        // Map 0 has no door 4, so the request stays open.
        use_door(4);
        if (starts_anew) {
            abort_game = AbortGame::to_title;
            play.wait_frames(3);
            play.use();
        }
        // Door 4 of this map lies at (9, 9), away from the leader. Reaching map 2 is therefore the
        // work of the open request, and staying on map 1 shows that the new game has dropped it.
        current_map = 1;
        enter_map();
        play.step(down);
        EXPECT_EQ(play.map(), starts_anew ? 1 : 2);
    }
}

TEST(Doors, OneUnderTheStartTileWaitsForAStepOntoIt) {
    GameBuilder game;
    game.map(0).door(0, {5, 5}).link({.to_map = 1});
    game.map(1).door(0, {1, 1});
    Play play(game);
    // These frames pass with the leader standing on the door; it takes leaving the tile and coming
    // back to use it.
    play.wait_frames(2);
    EXPECT_EQ(play.map(), 0);
    play.step(right);
    play.step(left);
    EXPECT_EQ(play.map(), 1);
}

TEST(Doors, AHeroJustOverTheEdgeIsNotOnTheDoorThere) {
    GameBuilder game;
    game.map(0).door(0, {0, 5}).link({.to_map = 1});
    game.map(1).door(0, {1, 1});
    Play play(game);
    // In C++ -1 / 20 is 0, so a plain division would put the leader on column 0, where the door
    // is.
    cat_x[0] = -1;
    check_doors();
    EXPECT_EQ(play.map(), 0);
}

TEST(Doors, ALinkToNowhereEndsOnAnEmptyMapAfterAWarning) {
    GameBuilder game;
    game.map(0).door(0, {6, 5}).link({.to_map = 77, .to_door = 3000});
    Play play(game);
    // A tap instead of a step, because the warning comes up in the middle of the walk and has to
    // be confirmed before the map returns.
    play.tap(Key::right);
    play.wait_for_text("Oh no! Map77 foemap is missing");
    play.use();
    play.wait_for_map();
    // The attempt to walk must leave the leader at the origin, as the empty map offers no way
    // down.
    play.step(down);
    EXPECT_EQ(play.position(), (Point{0, 0}));
}

}  // namespace
}  // namespace keldrave::test
