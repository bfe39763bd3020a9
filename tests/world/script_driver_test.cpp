/*
 * Runs short scripts in a small game and checks how long their waits last, what values they yield
 * and what their requests do to the map. with_script() makes the body script 1, and start() sets
 * it going at a fixed point of the tick cycle, without which the counted ticks could vary. Scripts
 * report through global variables, which the tests read once the expected ticks or keys have
 * passed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/input/joystick.h"
#include "gamebuilder/commands.h"
#include "script/instances.h"
#include "script/variables.h"
#include "support/files.h"
#include "support/hero_stats.h"
#include "support/play.h"
#include "world/map/encounters.h"
#include "world/state/npcs.h"
#include "world/state/play_state.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;

// Scripts leave their answer here, and the tests read it as global[0].
const Expr result = global_var(0);

// The body is added first and so becomes the script 1 that start() triggers. Npc instance 0 opens
// box 1 when used; instance 1 has no box.
GameBuilder with_script(const Exprs& body) {
    GameBuilder game;
    game.add_script(body);
    game.map(0).add_npc({1, 1}, {.text_box = 1});
    game.map(0).add_npc({1, 3});
    game.box(1).lines = {"Hello."};
    return game;
}

// Script 1 takes its first steps in a tick of phase 0.
void start(Play& play) {
    // wait(2) lasts 6 ticks, 3 for each unit, so a start in another phase could shift the counts.
    play.wait_until([] { return tick_phase == 2; });
    start_trigger(1, "test");
    play.wait_frames(1);
}

// An npc that does not exist is not waited for. wait_for_all() waits for npcs only while they are
// suspended, hence 1 tick without and 15 with suspend_npcs(). The camera moves one tile of 20
// pixels, in 10 ticks at speed 2 and in 4 at speed 5.
TEST(ScriptWaits, EndInTheTickAfterWhatTheyWaitFor) {
    const std::pair<Exprs, int> cases[] = {
        {{cmd::wait(2)}, 6},
        {{cmd::walk_hero(0, 1, 2), cmd::wait_for_hero(0)}, 30},
        {{cmd::walk_hero(3, 1, 1), cmd::wait_for_all()}, 15},
        {{cmd::walk_npc(1, 1, 1), cmd::wait_for_npc(1)}, 15},
        {{cmd::wait_for_npc(20)}, 1},
        {{cmd::walk_npc(1, 1, 1), cmd::wait_for_all()}, 1},
        {{cmd::suspend_npcs(), cmd::walk_npc(1, 1, 1), cmd::wait_for_all()}, 15},
        {{cmd::write_map_header(5, 2), cmd::pan_camera(1, 1, 2), cmd::wait_for_camera()}, 10},
        {{cmd::write_map_header(5, 2), cmd::pan_camera(1, 1, 5), cmd::wait_for_all()}, 4},
        {{cmd::use_door(0), cmd::use_npc(1), cmd::teleport(0, 2, 2)}, 3},
    };
    int number = 0;
    for (const auto& [body, expected] : cases) {
        Play play(with_script(body));
        start(play);
        int ticks = 0;
        // The limit keeps an endless wait from hanging the test; the count of 99 then fails the
        // comparison.
        for (; any_script_runs() && ticks < 99; ++ticks) play.wait_frames(1);
        EXPECT_EQ(ticks, expected) << "case " << number++;
    }
}

// The A key does not end the first wait, and the second tap of Enter does not end the one for
// scancode 30, which is A. Of the two keys pressed together the last wait reports 31, the code of
// S.
TEST(ScriptWaits, ForKeys) {
    Play play(with_script({cmd::suspend_player(), cmd::wait_for_key(4), set_var(result, 1),
                           cmd::wait_for_scancode(30), set_var(result, 2),
                           set_var(result, cmd::wait_for_key(-1))}));
    start(play);
    play.tap(Key::a);
    EXPECT_EQ(global[0], 0);
    play.tap(Key::enter, 2);
    EXPECT_EQ(global[0], 1);
    play.tap(Key::a);
    EXPECT_EQ(global[0], 2);
    play.tap_together({Key::enter, Key::s});
    EXPECT_EQ(global[0], 31);
}

TEST(ScriptWaits, AJoystickButtonIsReportedAsTheKeyOfItsControl) {
    put_file(
        "joyset.ini",
        "UPTHRESH=-50\nDOWNTHRESH=50\nLEFTTHRESH=-50\nRIGHTTHRESH=50\nUSEBUTTON=0\nMENUBUTTON=1\n");
    Play play(with_script({cmd::suspend_player(), set_var(result, cmd::wait_for_key(-1))}));
    // The joystick has to be connected before find_joysticks() looks for it.
    play.set_joystick({});
    find_joysticks();
    start(play);
    // The value 2 sets bit 1, the button that joyset.ini names as MENUBUTTON, so the script gets
    // escape.
    play.set_joystick({.buttons = 2});
    play.wait_frames(2);
    play.set_joystick({});
    play.wait_for_scripts(1);
    EXPECT_EQ(global[0], to_int(Key::escape));
}

TEST(ScriptWaits, ForABoxThatAnNpcOpensWithoutTurning) {
    Play play(with_script({cmd::use_npc(0), cmd::wait_for_text_box(), cmd::show_text_box(1)}));
    start(play);
    // The script has to wait for as long as the box is open, however many ticks pass.
    play.wait_frames(30);
    EXPECT_TRUE(any_script_runs());
    EXPECT_EQ(npc_insts[0].direction, Direction::down);
    play.close_box();
    play.wait_frames(1);
    EXPECT_FALSE(any_script_runs());
    EXPECT_EQ(play.box(), 1) << "a request outlives its script";
}

TEST(ScriptWaits, ABattleGivesItsResult) {
    // The 10 added tells a lost battle, which leaves 10, from a script that never went on, which
    // leaves 0. A won one leaves 11.
    Play play(with_script({set_var(result, cmd::fight_formation(0) + 10)}));
    start(play);
    play.tap_until(Key::space, [] { return !any_script_runs(); });
    EXPECT_EQ(global[0], 11);
    EXPECT_EQ(needf, 1) << "the script goes on while the screen is dark";
}

TEST(ScriptRequests, AMapEnteredAnewStartsANewCountdown) {
    Play play(with_script({cmd::teleport(0, 3, 4)}));
    // One is the lowest count still running, so the 40 or more found below can only come from the
    // teleport, although it leads to the same map.
    battle_countdown = 1;
    start(play);
    EXPECT_EQ(play.tile(), (Point{3, 4}));
    EXPECT_GE(battle_countdown, 40);
}

// The waiting script goes on with a result of 0, which makes 10, and the death script runs in
// place of the end of the game.
TEST(ScriptWaits, ABattleThatKillsThePartyHandsItToTheDeathScript) {
    GameBuilder game = with_script({set_var(result, cmd::fight_formation(0) + 10)});
    game.general.death_script = game.add_script({inc_var(global_var(1))});
    game.enemy(0).attacks = {0};
    game.enemy(0).stats.attack = 60;
    Play play(game);
    start(play);
    play.wait_until([] { return !any_script_runs(); }, 100);
    EXPECT_EQ(global[0], 10);
    EXPECT_EQ(global[1], 1);
    EXPECT_FALSE(game_over);
    EXPECT_TRUE(play.wait_for_map(5));
}

// Each case breaks one field of a script that is already waiting. In the last one the wait(50)
// turns into a wait for a hero, so its 50 is read as a hero number.
TEST(ScriptWaits, AScriptInAnImpossibleStateIsReported) {
    const std::pair<void (*)(ScriptInst&), std::string> cases[] = {
        {[](ScriptInst& script) { script.suspended = true; }, "illegally suspended script"},
        {[](ScriptInst& script) { script.state = ScriptState::none; }, "script 0 became stateless"},
        {[](ScriptInst& script) { script.value = 12; }, "illegal wait substate 12"},
        {[](ScriptInst& script) { script.value = 3; }, "waiting for nonexistant hero 50"}};
    for (const auto& [damage, message] : cases) {
        Play play(with_script({cmd::wait(50)}));
        start(play);
        damage(running_script());
        play.wait_for_text(message, 1);
    }
}

TEST(KeyScript, RunsWhileAKeyIsDownButNotOverAWaitForOne) {
    GameBuilder game = with_script({cmd::wait_for_key(-1)});
    game.map(0).key_script = game.add_script({inc_var(result)});
    Play play(game);
    play.wait_frames(3);
    // Four ticks with the key down are four runs of the key script.
    play.hold_for(Key::x, 4);
    play.wait_frames(3);
    EXPECT_EQ(global[0], 4);
    start(play);
    // This tap answers the wait of script 1, so the key script must not count it.
    play.tap(Key::x);
    EXPECT_EQ(global[0], 4);
    EXPECT_FALSE(any_script_runs());
}

}  // namespace
}  // namespace keldrave::test
