/*
 * Plays small built games through vehicle rides and checks what boarding, riding and leaving do to
 * the party, the NPC that carries the vehicle, and the tags, boxes and scripts tied to it. A test
 * shapes a GameBuilder with shore, hands it to Play, presses keys and then reads shared globals
 * such as vehicle_state, hero_speed and cat_z. Boarding and leaving take many frames, so the tests
 * usually let the transitions end before they read anything. Positions are in pixels and a tile is
 * 20 wide, so tile (5, 6) is the point (100, 120).
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/general/tags.h"
#include "gamebuilder/commands.h"
#include "party/menus/menu_stack.h"
#include "party/screens/joining.h"
#include "script/variables.h"
#include "support/play.h"
#include "world/state/npcs.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;
using builder::TileRule;
using builder::Vehicle;
using testing::ElementsAre;
using enum Direction;

// Water from row 6 down, with the vehicle on it in front of the leader.
GameBuilder shore(const Vehicle& vehicle) {
    GameBuilder game;
    game.map(0).walls.fill({0, 6, 16, 4}, builder::wall::vehicle_a);
    game.map(0).add_npc({5, 6}, {.vehicle = 0});
    game.vehicle(0) = vehicle;
    game.box(2);
    return game;
}

// Presses the use key and waits until the vehicle has done all that this sets off.
void use_and_settle(Play& play) {
    play.use();
    // The key press only sets the transitions going, so without this wait a check could read a
    // half-finished boarding.
    play.wait_until([] { return !vehicle_state.transitions.any(); }, 20);
    play.wait_for_map();
}

TEST(Vehicles, ABoatKeepsToTheWaterAndLandsAhead) {
    Play play(shore({.speed = 3,
                     .steps_off_ahead = true,
                     .lands_ahead = true,
                     .riding_tag = 9,
                     .boarding_box = 1,
                     .leaving_box = 2,
                     .blocked_by = TileRule::not_a,
                     .lands_on = TileRule::not_a}));
    use_and_settle(play);
    EXPECT_EQ(play.box(), 1);
    EXPECT_EQ(play.position(), (Point{100, 120}));
    EXPECT_TRUE(tag_is_on(9));
    // A vehicle speed of 3 arrives as a walking speed of 10, while 5 stays 5 in the saved flight
    // below. On foot the speed is 4 and must come back after the ride.
    EXPECT_EQ(hero_speed[0], 10);
    play.close_box();

    play.step(right, 2);
    use_and_settle(play);
    EXPECT_TRUE(vehicle_state.riding) << "there is water ahead";
    // Row 5 lacks the A bit, which blocked_by makes a barrier, so this step only turns the boat to
    // face the land it can then be left for.
    play.step(up);
    EXPECT_EQ(play.tile(), (Point{7, 6}));

    use_and_settle(play);
    EXPECT_EQ(play.box(), 2);
    EXPECT_EQ(play.position(), (Point{140, 100}));
    EXPECT_EQ(play.npc_tile(0), (Point{7, 6}));
    // Comparing with a fresh state catches any field that leaving forgets to reset.
    EXPECT_EQ(vehicle_state, VehicleState{});
    EXPECT_FALSE(tag_is_on(9));
    EXPECT_EQ(hero_speed[0], 4);
}

TEST(Vehicles, BoardingNeedsTheRightTileAndLeavingMayTakeAStep) {
    GameBuilder game = shore({.steps_off_ahead = true, .boarded_from = TileRule::a});
    Play play(game);
    use_and_settle(play);
    EXPECT_FALSE(vehicle_state.riding);
    // On land the leader has no A bit underfoot and boarding is refused. At (4, 6) the bit is
    // there, and the step right only turns the leader toward the vehicle.
    play.walk_to({4, 6});
    play.step(right);
    use_and_settle(play);
    EXPECT_TRUE(vehicle_state.riding);
    use_and_settle(play);
    EXPECT_EQ(play.position(), (Point{120, 120}));
}

TEST(Vehicles, AFlyerRisesPassesWallsAndRisesAgainWhereItCannotLand) {
    GameBuilder game = shore({.height = 20, .passes_walls = true, .lands_on = TileRule::not_a});
    // This wall lies between (5, 5) and (5, 4), on the flyer's later way up.
    game.map(0).walls.set({5, 5}, builder::wall::north);
    Play play(game);
    play.use();
    play.wait_until([] { return cat_z[0] > 0; }, 1);
    std::vector<int> heights;
    // Trail point 15 is the last one, and rising stays set until it too has reached the full
    // height of 20.
    for (; vehicle_state.transitions.rising; play.wait_frames(1)) heights.push_back(cat_z[15]);
    EXPECT_THAT(heights, ElementsAre(4, 8, 12, 16, 18, 19, 20));

    play.use();
    // The frame is played before the height is stored, so the list includes the -3 that ends the
    // loop. Tile (5, 6) has the A bit, which lands_on refuses, so the flyer goes back up.
    for (heights.clear(); cat_z[0] > 0; heights.push_back(cat_z[0])) play.wait_frames(1);
    EXPECT_THAT(heights, ElementsAre(19, 18, 17, 15, 13, 9, 5, 1, -3));
    play.wait_frames(10);
    EXPECT_EQ(cat_z[0], 20);

    play.step(up, 2);
    use_and_settle(play);
    EXPECT_FALSE(vehicle_state.riding);
    EXPECT_EQ(cat_z[0], 0);
    EXPECT_EQ(play.npc_tile(0), (Point{5, 4}));
}

TEST(Vehicles, AGameSavedInFlightGoesOnInFlight) {
    Play play(shore({.speed = 5, .height = 12, .riding_tag = 9}));
    use_and_settle(play);
    play.step(right);
    play.quick_save();
    // The party gets off after the save, so the load must bring back a ride that has already
    // ended.
    use_and_settle(play);

    play.quick_load();
    play.wait_frames(1);
    EXPECT_TRUE(vehicle_state.riding && tag_is_on(9));
    EXPECT_EQ(std::tuple(cat_z[0], cat_z[5], hero_speed[0]), std::tuple(12, 12, 5));
    EXPECT_EQ(play.npc_tile(0), (Point{6, 6}));
    use_and_settle(play);
    EXPECT_EQ(hero_speed[0], 4);
}

TEST(Vehicles, ItsControlsOpenTheMenuOrRunAScript) {
    GameBuilder game = shore({.use_control = 1, .boarding_script = 2});
    // Scripts are numbered from 1 in the order added, so the use control adds 10 and boarding adds
    // 1.
    game.add_script({inc_var(global_var(0), 10)});
    game.add_script({inc_var(global_var(0))});
    Play play(game);
    use_and_settle(play);
    use_and_settle(play);
    play.cancel();
    EXPECT_EQ(global[0], 11);
    EXPECT_EQ(top_menu(), 0);
}

TEST(Vehicles, ATickStartsOnlyOneOfTheirScripts) {
    GameBuilder game = shore({.use_control = 1, .cancel_control = 2, .boarding_script = 3});
    // Each script adds its own power of ten, so the sum tells which ones ran: 1 for use, 10 for
    // cancel, 100 for boarding.
    for (const int amount : {1, 10, 100}) game.add_script({inc_var(global_var(0), amount)});
    Play play(game);
    use_and_settle(play);
    global[0] = 0;

    play.tap_together({Key::space, Key::escape});
    play.wait_frames(2);
    EXPECT_EQ(global[0], 10) << "the cancel control's";

    // Setting the flag by hand puts the use key into the tick in which boarding ends. The sum goes
    // from 10 to 110, so the use control's 1 is not added.
    vehicle_state.transitions.boarding = true;
    use_and_settle(play);
    EXPECT_EQ(global[0], 110) << "a key in the last tick of boarding does not cost its script";
}

TEST(Vehicles, AScriptThatDismountsBringsThePartyDownOntoTheLeader) {
    GameBuilder game = shore({.speed = 3, .height = 8, .use_control = 1, .leaving_box = 2});
    game.add_script({cmd::dismount_vehicle()});
    Play play(game);
    join_hero(1, 1);
    use_and_settle(play);
    play.step(right, 2);
    // The follower must be trailing behind first, or finding it on the leader later would prove
    // nothing.
    ASSERT_NE(trail_position(5), play.position());

    play.use();
    play.wait_for_box();
    EXPECT_FALSE(vehicle_state.riding);
    EXPECT_EQ(play.box(), 2);
    EXPECT_EQ(trail_position(5), play.position());
    EXPECT_EQ(std::pair(cat_z[0], cat_z[5]), std::pair(0, 0));
    EXPECT_EQ(hero_speed[0], 4);
}

TEST(Vehicles, OneBoardedByTouchIsNotBoardedAgainAtTheShore) {
    GameBuilder game = shore({.speed = 5, .boarding_script = 1, .blocked_by = TileRule::not_a});
    game.add_script({inc_var(global_var(0))});
    game.map(0).npc(0).activation = builder::Activation::touch;
    Play play(game);
    play.step(down);
    play.wait_frames(5);
    play.step(up);
    play.wait_frames(5);
    use_and_settle(play);
    EXPECT_FALSE(vehicle_state.riding);
    EXPECT_EQ(global[0], 1);
    EXPECT_EQ(hero_speed[0], 4);
}

TEST(Vehicles, TheLeavingBoxStaysWhenAnotherBoxsDoorEndsTheRide) {
    GameBuilder game = shore({.boarding_box = 1, .leaving_box = 2});
    // Closing box 1 uses door 0 to map 1, which ends the ride, and also starts the script. Neither
    // may take the leaving box away.
    game.box(1) = {.door = 0, .next_script = game.add_script({inc_var(global_var(0))})};
    game.map(0).door(0, {0, 0}).link({.to_map = 1});
    game.map(1).door(0, {3, 3});
    Play play(game);
    use_and_settle(play);
    play.close_box();
    play.wait_for_map();
    EXPECT_EQ(play.map(), 1);
    EXPECT_EQ(global[0], 1);
    EXPECT_EQ(play.box(), 2);
}

TEST(Vehicles, DoorsAndStepOnNpcsWorkOnlyIfItSaysSo) {
    for (const bool allowed : {false, true}) {
        GameBuilder game =
            shore({.height = 8, .triggers_npcs = allowed, .uses_doors = allowed, .leaving_box = 2});
        game.map(0).add_npc({6, 6}, {.activation = builder::Activation::step_on, .one_time = 1});
        game.map(0).door(0, {7, 6}).link({.to_door = 1});
        game.map(0).door(1, {1, 1});
        game.map(0).door(2, {2, 1}).link({.to_map = 1});
        game.map(1).door(0, {3, 3});
        Play play(game);
        use_and_settle(play);
        play.step(right, 2);
        EXPECT_EQ(tag_is_on(1001), allowed);
        EXPECT_EQ(play.tile(), allowed ? (Point{1, 1}) : (Point{7, 6}));
        EXPECT_TRUE(vehicle_state.riding) << "a door within the map keeps it";
        EXPECT_EQ(std::pair(cat_z[0], cat_z[15]), std::pair(8, 8));
        // Where doors work, the party is now on (1, 1) and this step enters door 2 to map 1, which
        // ends the ride. Otherwise it flies on from (7, 6).
        play.step(right);
        EXPECT_EQ(vehicle_state.riding, !allowed);
        EXPECT_EQ(play.box() == 2, allowed);
    }
}

TEST(Vehicles, OneAcrossTheSeamIsBoardedByTheShortWay) {
    GameBuilder game = shore({});
    game.general.start = {5, 0};
    game.map(0).edge = builder::Edge::wrap;
    game.map(0).placed_npcs[0].position = {5, 9};
    Play play(game);
    play.step(up);
    play.use();
    // Row 0 to row 9 is one tile across the seam but 180 pixels through the map, so the few frames
    // allowed tell the two ways apart.
    play.wait_frames(10);
    EXPECT_TRUE(vehicle_state.riding && !vehicle_state.transitions.any());
    EXPECT_EQ(play.position(), (Point{100, 180}));
}

TEST(Vehicles, AtTheEdgeThePartyLandsOnlyIfTheMapWraps) {
    for (const bool wraps : {false, true}) {
        GameBuilder game = shore({.steps_off_ahead = true, .lands_ahead = true});
        game.map(0).edge = wraps ? builder::Edge::wrap : builder::Edge::crop;
        game.map(0).placed_npcs[0].position = {5, 9};
        Play play(game);
        join_hero(1, 1);
        play.step(down, 3);
        use_and_settle(play);
        EXPECT_EQ(trail_position(5), (Point{100, 180}));

        // The tile ahead would be row 10. A wrapping map turns it into row 0 and the party gets
        // off there, while on a cropped one the ride goes on at y 180.
        play.use();
        play.wait_frames(30);
        EXPECT_FALSE(vehicle_state.transitions.any());
        EXPECT_EQ(vehicle_state.riding, !wraps);
        EXPECT_EQ(play.position(), (Point{100, wraps ? 0 : 180}));
    }
}

}  // namespace
}  // namespace keldrave::test
