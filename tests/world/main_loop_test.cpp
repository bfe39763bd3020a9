/*
 * Drives the map's main loop with simulated keys and frames, and checks which keys, menus, timers
 * and deaths may act at a given moment. Each test starts a small built game in Play and then looks
 * at shared globals, such as plot_timers, gold and camera_x, or at what is on the screen. Several
 * tests write those globals directly to reach a state without playing up to it. The later ones
 * cover the debug keys, which change the same state.
 */
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/base/random.h"
#include "core/input/frame_timing.h"
#include "core/video/palette.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "data/map/map_header.h"
#include "data/map/tile_map_file.h"
#include "gamebuilder/commands.h"
#include "party/menus/menu_stack.h"
#include "party/rules/inventory.h"
#include "script/timers.h"
#include "script/variables.h"
#include "support/play.h"
#include "world/events/text_boxes.h"
#include "world/map/camera.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/play_state.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;
using testing::ElementsAre;

TEST(MainLoop, TheMenuOpensOnlyForAFreePartyAndThenStopsPlay) {
    GameBuilder game;
    game.box(1);
    Play play(game);
    // The tap starts a step, so the cancel key comes while the leader is between two tiles and
    // must not open the menu.
    play.tap(Key::right);
    play.cancel();
    EXPECT_EQ(top_menu(), -1);
    play.wait_for_map();
    load_box_state(1);
    play.cancel();
    EXPECT_EQ(top_menu(), -1);
    play.close_box();

    play.cancel();
    EXPECT_EQ(top_menu(), 0);
    plot_timers[0] = {.count = 50, .speed = 1};
    // The position checked next is that of the first step alone, so a held key that got through to
    // play would show as a larger x.
    play.hold_for(Key::right, 20);
    EXPECT_EQ(play.position(), (Point{120, 100}));
    EXPECT_EQ(plot_timers[0].count, 50);
}

TEST(MainLoop, AMenuMayLetPlayGoOnAndOpenABox) {
    GameBuilder game;
    game.box(1);
    game.menu(0) = {.entries = {{.action = builder::MenuAction::text_box(1)}},
                    .allows_gameplay = true,
                    .suspends_player = true};
    Play play(game);
    play.cancel();
    // At speed 1 the timer loses one count a frame, 50 - 20 = 30, while suspends_player keeps the
    // party where it is.
    plot_timers[0] = {.count = 50, .speed = 1};
    play.hold_for(Key::right, 20);
    EXPECT_EQ(play.position(), (Point{100, 100}));
    EXPECT_EQ(plot_timers[0].count, 30);
    play.use();
    EXPECT_EQ(play.box(), 1);
}

TEST(MainLoop, ThePartyCannotWalkWhileItsVehicleRises) {
    GameBuilder game;
    game.map(0).add_npc({5, 6}, {.vehicle = 0});
    game.vehicle(0) = {.height = 20};
    Play play(game);
    play.use();
    play.wait_until([] { return vehicle_state.transitions.rising; }, 1);
    // The key stays down until the transitions end, so a step let through during the rise would
    // move x away from 100.
    play.hold(Key::right);
    play.wait_until([] { return !vehicle_state.transitions.any(); }, 1);
    EXPECT_EQ(play.position(), (Point{100, 120}));
    EXPECT_GT(cat_z[0], 0);
}

TEST(MainLoop, DeathFadesToRedUnlessAScriptTakesOver) {
    GameBuilder game;
    // The script clears the death script itself, so it takes over the first death, and the second
    // finds none and ends the game.
    game.general.death_script = game.add_script({inc_var(global_var(0)), cmd::set_death_script(0)});
    Play play(game);
    game_over = true;
    play.wait_frames(5);
    EXPECT_EQ(global[0], 1);
    EXPECT_FALSE(game_over);

    game_over = true;
    bool was_red = false;
    // The screen is red for only part of the fade, so the palette is sampled every 5 ms and a
    // single hit is remembered.
    while (!play.finished()) {
        play.wait_ms(5);
        was_red |= red_of(display_palette()[0]) > 240 && green_of(display_palette()[0]) == 0;
    }
    EXPECT_TRUE(was_red);
}

TEST(MainLoop, ATimerCanEndTheGame) {
    Play play(GameBuilder{});
    plot_timers[0] = {.count = 3, .speed = 1, .trigger = PlotTimer::trigger_ends_game};
    play.wait_until_finished(5);
}

TEST(MainLoop, NoNumberInTheStateDoesHarm) {
    GameBuilder game;
    game.general.caterpillar = true;
    game.map(0).npc(0);
    Play play(game);
    RandomGenerator generator;
    const auto any = [&] {
        // The ends of the int range provoke overflow in sums and products. Zero is listed twice,
        // so it fills two of the thirteen places.
        constexpr std::array numbers = {INT_MIN, -900, -20, -1, 0, 0, 1, 2, 3, 7, 20, 900, INT_MAX};
        return numbers[static_cast<int>(random_fraction(generator) * numbers.size())];
    };
    for (int round = 0; round < 300; ++round) {
        // Widths run from 0 to 2, heights from 0 to 4 and edge modes from 0 to 3. As 3, 5 and 4
        // share no factor, every combination, empty maps included, comes up once in 60 rounds and
        // five times in all.
        map_tiles = init_tile_map(round % 3, round % 5, map_layer_count);
        gmap[MapWord::edge_mode] = round % 4;
        gmap[MapWord::walker_y_offset] = camera_x = camera_y = any();
        for (int word = 45; word <= 49; ++word) gen[word] = any();
        for (auto* table : {&cat_x, &cat_y, &cat_z}) std::ranges::generate(*table, any);
        for (auto* table : {&hero_xgo, &hero_ygo, &hero_speed}) std::ranges::generate(*table, any);
        // Directions as a script may leave them, drawn apart so as not to change the other numbers.
        constexpr std::array directions = {INT_MIN, -1, 0, 1, 2, 3, 4, 7, INT_MAX};
        for (std::size_t point = 0; point < cat_dir.size(); ++point) {
            // The list shifts by one each round, so a point meets all nine directions within nine
            // rounds.
            cat_dir[point] = as_stored(directions[(round + point) % directions.size()]);
        }
        for (NPCDef& npc : npc_defs) {
            npc = {.movement = NpcMovement{round % 10}, .speed = any(), .push = NpcPush{any()}};
        }
        for (int n = 0; n < 36; ++n) npc_insts[n] = {any(), any(), any(), any(), n + 1};
        std::array<int, vehicle_state_size> ride = {};
        std::ranges::generate(ride, any);
        vehicle_state = decode_vehicle_state(ride);
        // With this control the use key below asks to leave the vehicle. The zeros on the next
        // line keep a random number from being taken as something to start on boarding or leaving.
        vehicle_state.vehicle.use_control = vehicle_control_leave;
        vehicle_state.vehicle.on_boarding = vehicle_state.vehicle.on_leaving = 0;
        play.use();
        ASSERT_TRUE(play.tick_on_map()) << round;
        interpolate_trail();
    }
}

TEST(DebugKeys, QuickLoadLeavesTheGameAloneUntilThereIsAQuickSave) {
    Play play(GameBuilder{});
    gold = 7;
    play.quick_load();
    EXPECT_EQ(gold, 7);
    play.step(Direction::left, 2);
    const Point follower = trail_position(5);
    play.quick_save();
    gold = 0;
    play.step(Direction::up, 3);
    cat_z[0] = 30;
    play.quick_load();
    EXPECT_EQ(gold, 7);
    EXPECT_EQ(play.position(), (Point{60, 100}));
    EXPECT_EQ(trail_position(5), follower);
    EXPECT_EQ(cat_z[0], 0);
}

TEST(DebugKeys, SteerTheCamera) {
    GameBuilder game;
    // Thirty tiles are 600 pixels, more than the 320 of the screen, which gives the camera room to
    // move right.
    game.map(0).width = 30;
    Play play(game);
    std::vector<int> followed;
    // Each press moves the camera to the next hero, five trail points on, and from 15 it goes back
    // to 0.
    for (int press = 0; press < 5; ++press) {
        play.tap(Key::f5);
        followed.push_back(gen[Gen::camera_trail_point]);
    }
    EXPECT_THAT(followed, ElementsAre(5, 10, 15, 0, 5));

    // Four frames at 5 pixels bring the camera to 20. It must stay there, because steering by hand
    // stops it from following until F5 picks a hero again.
    play.hold(Key::f6);
    play.hold_for(Key::right, 4);
    play.release(Key::f6);
    play.wait_frames(20);
    EXPECT_EQ(camera_x, 20);
    play.tap(Key::f5);
    play.wait_frames(1);
    EXPECT_EQ(camera_x, 0);
}

TEST(DebugKeys, TheirMessagesLastNoLongerThanTheMapsName) {
    GameBuilder game;
    game.map(0).name_ticks = 14;
    Play play(game);
    // The name's 14 ticks are over by then, so the option still changes but its message has no
    // time left to show in.
    play.wait_frames(15);
    play.tap(Key::f7);
    EXPECT_TRUE(has_option(GameOption::level_up_bug));
    EXPECT_NOT_SHOWN("levelup bug enabled");
}

TEST(DebugKeys, TheTagDebuggerScrollsAndSwitchesTags) {
    GameBuilder game;
    game.tag_name(5) = "Gate open";
    Play play(game);
    play.tap(Key::f4);
    // Minus leaves the selection at tag 0, so five presses of equals reach tag 5. With ctrl the
    // same keys switch the selected tag on and off instead of moving.
    play.tap(Key::minus);
    EXPECT_SHOWN("0  Reserved Tag");
    play.tap(Key::equals, 5);
    play.tap_together({Key::ctrl, Key::equals});
    play.save_picture("tag_debugger");
    EXPECT_TRUE(tag_is_on(5));
    EXPECT_EQ(position_of("5  Gate open"), (Point{17, 41}));
    play.tap_together({Key::ctrl, Key::minus});
    EXPECT_FALSE(tag_is_on(5));
    play.tap(Key::f10);
    EXPECT_NOT_SHOWN("Gate open");
    EXPECT_SHOWN("Depth State");
}

TEST(DebugKeys, TheRestAndTheOptionThatForbidsThemAll) {
    GameBuilder game;
    game.map(0).name_ticks = 15;
    Play play(game);
    play.tap(Key::f7);
    EXPECT_TRUE(has_option(GameOption::level_up_bug));
    EXPECT_SHOWN("levelup bug enabled");

    speed_control = 11;
    // The second press changes nothing, as 10 is the lowest value this key goes down to.
    for (int press = 0; press < 2; ++press) play.tap_together({Key::ctrl, Key::keypad_minus});
    EXPECT_EQ(speed_control, 10);
    EXPECT_EQ(position_of("10"), (Point{9, 191}));

    play.hold_for(Key::right, 5);
    play.tap_together({Key::grave, Key::f1});
    play.wait_frames(5);
    EXPECT_EQ(play.position(), (Point{100, 100}));

    for (const Key opens_screen : {Key::f1, Key::f8, Key::f9}) {
        play.tap(opens_screen);
        // A tick that does not reach the map shows that another screen is open. Escape is then
        // pressed until the map ticks again.
        EXPECT_FALSE(play.tick_on_map());
        play.tap_until(
            Key::escape, [&] { return play.tick_on_map(); }, 2);
    }
    close_all_menus();
    // This comes last because the option would shut off the keys tested above as well.
    set_option(GameOption::no_debug_keys, true);
    play.tap(Key::f11);
    EXPECT_FALSE(walls_off);
}

}  // namespace
}  // namespace keldrave::test
