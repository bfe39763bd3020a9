/*
 * Checks how scripts run over time: which commands make a script wait, what ends the wait and what
 * the script sees when it goes on. Some tests use run() for a whole script, others start() it, act
 * as the player and then finish() it. Script values are compared with the engine's global state,
 * such as tags, general words and timers. The last test makes sure that this state does not pass
 * from one game to the next.
 */
#include "commands/scripted_play.h"
#include "core/audio/music.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "data/map/map_header.h"
#include "script/instances.h"
#include "script/timers.h"
#include "script/variables.h"
#include "support/files.h"
#include "world/map/encounters.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

TEST(Waits, ThoseWithNothingToWaitForEndInTheirOwnTick) {
    ScriptedPlay play;
    // Each command here either has nothing to wait for or names something absent, such as hero 4
    // or map 1. One that waited even a tick would keep the script alive past start().
    play.start({
        {cmd::wait(0)},
        {cmd::wait(-3)},
        {cmd::wait_for_hero(4)},
        {cmd::wait_for_npc(36)},
        {cmd::wait_for_npc(-301)},
        {cmd::suspend_box_advance()},
        {cmd::wait_for_text_box()},
        {cmd::use_npc(0)},
        {cmd::teleport(1, 2, 2)},
        {cmd::fight_formation(1), -1},
        {cmd::load_from_slot(1)},
        {cmd::show_text_box(0)},
        {cmd::unused_14(5)},
        {cmd::unused_36(5)},
        {cmd::unused_149(5)},
        {cmd::unused_156(5)},
        {BuiltIn{307}(5)},
    });
    EXPECT_FALSE(any_script_runs());
    play.finish();
    EXPECT_EQ(play.box(), std::nullopt);
    EXPECT_THAT(play.log(), IsEmpty());
}

TEST(Waits, KeysEndThem) {
    ScriptedPlay play;
    play.start({{cmd::wait_for_scancode(Key::b)}, {cmd::wait_for_key(-1), 30}, {cmd::noop()}});
    // The first key is ignored by the wait for b. The second a ends the wait for any key and
    // yields its scancode, 30. The noop then shows a message that Enter must close.
    play.tap({Key::a, Key::b, Key::a});
    EXPECT_SHOWN("encountered clean noop");
    play.tap(Key::enter);
    play.finish();
}

TEST(Suspension, EachPairHasItsOwnBit) {
    // General word 44 holds the bits. Bits 5 and 6 have two commands for each direction, and the
    // pairs are crossed so that either resume is seen to undo the other suspend. A bit left on
    // would spoil the exact match in the next round.
    const struct {
        BuiltIn suspend, resume;
        int bit;
    } pairs[] = {
        {cmd::suspend_npcs, cmd::resume_npcs, 0},
        {cmd::suspend_player, cmd::resume_player, 1},
        {cmd::suspend_obstruction, cmd::resume_obstruction, 2},
        {cmd::suspend_hero_walls, cmd::resume_hero_walls, 3},
        {cmd::suspend_npc_walls, cmd::resume_npc_walls, 4},
        {cmd::suspend_caterpillar, cmd::resume_caterpillar_again, 5},
        {cmd::suspend_caterpillar_again, cmd::resume_caterpillar, 5},
        {cmd::suspend_random_battles, cmd::resume_random_battles_again, 6},
        {cmd::suspend_random_battles_again, cmd::resume_random_battles, 6},
        {cmd::suspend_box_advance, cmd::resume_box_advance, 7},
        {cmd::suspend_overhead, cmd::resume_overhead, 8},
        {cmd::suspend_map_music, cmd::resume_map_music, 9},
    };
    ScriptedPlay play;
    battle_countdown = 1;
    play.run({{cmd::put_hero(1, 100, 200)}});
    for (const auto& [suspend, resume, bit] : pairs) {
        play.run(
            {{suspend()}, {cmd::read_general(44), 1 << bit}, {resume()}, {cmd::read_general(44)}});
    }
    // Resuming also has effects of its own: the countdown of 1 is drawn anew, and the trail
    // between the leader and hero 1, put at y 200, is laid out again.
    EXPECT_GE(battle_countdown, 40);
    EXPECT_GT(cat_y[2], 100);
    EXPECT_LT(cat_y[2], 180);
}

TEST(Requests, TheScriptGoesOnWhenTheWorldHasActed) {
    GameBuilder game;
    game.map(0).door(2, {1, 1}).link({.to_map = 1, .to_door = 0});
    game.map(1).door(0, {7, 8});
    game.map(1).add_npc({2, 2}, {.text_box = 1});
    game.box(1) = {.lines = {"Hello."}, .money = 5};
    game.box(2) = {.lines = {"Goodbye."}};
    ScriptedPlay play(game);
    // The reads directly after a request prove that the script paused until it was done: the door
    // leads to x 7 on map 1, and the teleport to row 4 gives y 4 * 20 = 80.
    play.start({
        {cmd::use_door(2)},
        {cmd::current_map(), 1},
        {cmd::hero_x(0), 7},
        {cmd::use_npc(0)},
        {cmd::advance_text_box()},
        {cmd::party_money(), 5},
        {cmd::teleport(0, 3, 4)},
        {cmd::hero_pixel_y(0), 80},
        {cmd::count_npcs(0), 0},
        {cmd::show_text_box(2)},
        {cmd::wait_for_text_box()},
    });
    play.wait_for_text("Goodbye.");
    EXPECT_TRUE(any_script_runs());
    play.close_box();
    play.finish();

    play.start({{cmd::game_over()}});
    play.wait_until_finished();
}

TEST(Requests, ABattleUsesTheChangedEnemyAndMusicAndLeavesTheGameAlone) {
    GameBuilder game;
    game.enemy(0).gold = 7;
    game.enemy(1).gold = 9;
    game.formation(1) = game.formation(0);
    game.song(1) = {"Fight", "mid", "x"};
    ScriptedPlay play(game, GameForm::folder);
    const auto lumps = [] {
        return file_bytes("game.rpgdir/game.for") + file_bytes("game.rpgdir/game.dt1");
    };
    const std::string before = lumps();
    // Two empty strings would make the comparison at the end pass without proof.
    ASSERT_FALSE(before.empty());
    // Enemy numbers are clamped, so -5 reads enemy 0 and 99 enemy 1. Word 200 is clamped to 159,
    // and 0x1fffe keeps its low 16 bits, which read as -2. Word 56 is the gold, so winning 70
    // shows that the battle used the changed enemy.
    play.start({
        {cmd::read_enemy_word(-5, 56), 7},
        {cmd::read_enemy_word(99, 56), 9},
        {cmd::write_enemy_word(1, 200, 0x1fffe)},
        {cmd::read_enemy_word(1, 159), -2},
        {cmd::write_enemy_word(0, 56, 70)},
        {cmd::set_formation_song(0, 2), -1},
        {cmd::set_formation_song(1, 1), -1},
        {cmd::get_formation_song(1), -1},
        {cmd::set_formation_song(0, 1)},
        {cmd::get_formation_song(0), 1},
        {cmd::fight_formation(0), 1},
        {cmd::party_money(), 70},
    });
    play.wait_frames(5);
    EXPECT_EQ(current_song, 0);
    play.tap_until(Key::enter, [] { return !any_script_runs(); });
    play.finish();
    EXPECT_EQ(lumps(), before);
}

TEST(Requests, DismountingYieldsZeroWhateverTheVehiclesScriptDoes) {
    GameBuilder game;
    game.map(0).add_npc({5, 6}, {.vehicle = 0});
    game.vehicle(0) = {.riding_tag = 5,
                       .leaving_script = game.add_script({cmd::give_money(3), return_(7)})};
    // The 3 coins prove that the leaving script ran, so its 7 was there to be passed on, yet the
    // command does not yield it.
    ScriptedPlay(game).run({
        {cmd::use_npc(0)},
        {cmd::wait(10)},
        {cmd::check_tag(5), 1},
        {cmd::dismount_vehicle()},
        {cmd::check_tag(5), 0},
        {cmd::party_money(), 3},
    });
}

TEST(DataWords, TagsGlobalsAndHeaderWords) {
    GameBuilder game;
    game.map(0).add_npc({2, 2}, {.appears_if = 1999});
    ScriptedPlay play(game);
    // Tags 1 and 2000 refuse to be set, while -7 turns 1999 on, which brings the NPC into the
    // count within the same script. Negative numbers test for a tag that is off. General word 104
    // and header word 19 are the last that can be written.
    play.run({
        {cmd::set_tag(1, 1)},           {cmd::set_tag(2000, 1)},
        {cmd::count_npcs(0), 0},        {cmd::set_tag(1999, -7)},
        {cmd::count_npcs(0), 1},        {cmd::check_tag(1999), 1},
        {cmd::check_tag(-1999), 0},     {cmd::check_tag(-2000), 1},
        {cmd::check_tag(0), 0},         {cmd::write_global(4095, 8)},
        {cmd::read_global(4095), 8},    {cmd::write_general(104, 3)},
        {cmd::write_general(105, 3)},   {cmd::read_general(104), 3},
        {cmd::write_map_header(19, 2)}, {cmd::write_map_header(20, 2)},
        {cmd::read_map_header(19), 2},  {cmd::set_death_script(-4)},
        {cmd::read_general(42), 0},     {cmd::set_death_script(4)},
        {cmd::read_general(42), 4},
    });
    EXPECT_FALSE(tag_is_on(1));
    EXPECT_EQ(gen[105], 0);
    EXPECT_EQ(gmap[20], 0);

    play.start({{cmd::read_global(-1)}});
    play.tap(Key::enter);
    play.finish();
    EXPECT_THAT(play.log(), ElementsAre("Scripterr: Cannot read global -1. out of range"));
}

TEST(DataWords, TheOutsideTileChangesAtOnce) {
    ScriptedPlay play;
    play.run({{cmd::write_map_header(5, 1)},
              {cmd::put_camera(-50, -50)},
              {cmd::write_map_header(6, 9)}});
    EXPECT_EQ(play.pixel(0, 0), builder::default_tile_color(0));
    // Word 6 holds 9 already, but changing word 5 alone does not redraw the outside. Writing word
    // 6 again does.
    play.run({{cmd::write_map_header(5, 2)}});
    EXPECT_EQ(play.pixel(0, 0), builder::default_tile_color(0));
    play.run({{cmd::write_map_header(6, 9)}});
    EXPECT_EQ(play.pixel(0, 0), builder::default_tile_color(9));
}

TEST(Scripts, RunningOneByIdPassesArgumentsAndYieldsItsValue) {
    GameBuilder game;
    const int subtract = game.add_script({cmd::wait(1), return_(local_var(0) - local_var(1))}, 2);
    const int trigger = game.add_trigger(subtract);
    ScriptedPlay play(game);
    // 9 - 2 gives 7. The trigger call leaves out the second argument, which counts as 0, so 5
    // comes back.
    play.run({
        {cmd::run_script_by_id(subtract, 9, 2), 7},
        {cmd::run_script_by_id(trigger, 5), 5},
        {cmd::run_script_by_id(77), -1},
    });
}

TEST(Scripts, ATimerKeepsWhatIsNotGivenAndRunsAgainAtItsOldSpeed) {
    GameBuilder game;
    const int ring = game.add_script({inc_var(global_var(1))});
    ScriptedPlay play(game);
    play.run({
        {cmd::set_timer(15, 65, -1, ring, 0, 1), 0, "1:05"},
        {cmd::read_timer(15), 65},
        {cmd::read_timer(16), 0},
    });
    // The -1 for the speed gave 18 because the timer had none yet. Once 2 is set, a later -1 keeps
    // it, as it does the flags.
    EXPECT_EQ(plot_timers[15].speed, 18);

    play.run({{cmd::set_timer(15, 0, 2, -1, -1, -1)}, {cmd::read_timer(15), 0}});
    play.wait_until([] { return global[1] == 1; });
    play.run({{cmd::set_timer(15, 600, -1, -1, -1, -1)}});
    EXPECT_EQ(plot_timers[15].speed, 2);
    EXPECT_EQ(plot_timers[15].flags, 1);
    play.run({{cmd::stop_timer(15)}, {cmd::wait(5)}, {cmd::read_timer(15), 600}});
}

TEST(Scripts, WhatTheyLeaveBehindDoesNotReachTheNextGame) {
    ScriptedPlay().run({
        {cmd::load_sound_slot(0, 0)},
        {cmd::set_timer(1, 500, 9, -1, 2, 1)},
        {cmd::create_menu(), 1},
        {cmd::mouse_area(90, 90, 90, 90)},
        {cmd::save_map_state(1, 0)},
    });
    ScriptedPlay play;
    play.move_mouse({30, 40});
    // Header word 19 is changed before the load, so a snapshot surviving from the first game would
    // show by putting the old value back.
    play.run({
        {cmd::sound_slots(), 0},
        {cmd::read_timer(1), 0},
        {cmd::string_length(2), 0},
        {cmd::top_menu(), 0},
        {cmd::mouse_x(), 30},
        {cmd::write_map_header(19, 2)},
        {cmd::load_map_state(1, 0)},
        {cmd::read_map_header(19), 2},
    });
}

}  // namespace
}  // namespace keldrave::test
