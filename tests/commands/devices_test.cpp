/*
 * Plays short scripts against a test game and checks what commands for colours, sound, input and
 * the clock yield. A step pairs a command with the number it must yield, and the steps of a run
 * share the game's state, so their order matters. What a script cannot read back, such as the
 * shown colour or the sounds started, is checked in C++ after the run.
 */
#include <cstdlib>
#include <ctime>

#include "commands/scripted_play.h"
#include "data/general/general_data.h"
#include "gamebuilder/music.h"
#include "script/variables.h"
#include "support/backend/mixer.h"

namespace keldrave::test {
namespace {

// In a 32-bit int this is the bit pattern ff000000. Colours from set_color and rgb come back with
// it, while those from the game's palettes have a zero top byte.
constexpr int top_byte = -0x1000000;

TEST(PaletteCommands, EditingEntries) {
    GameBuilder game;
    game.master_palette(0).colors[10] = 0x0a0e80;
    game.master_palette(0).colors[11] = 0x010202;
    game.master_palette(1).colors[10] = 0x123456;
    // Reading divides a component by 4 and rounds halves to even: 0x0a gives 2.5 and so 2, 0x0e
    // gives 3.5 and so 4. The tint moves in steps of 4 and clamps: red 10 - 12 ends at 0, green 14
    // + 4 at 0x12. Writing 99 stores 255, which reads back as 64.
    ScriptedPlay(game).run({
        {cmd::read_color(10, 0), 2},
        {cmd::read_color(10, 1), 4},
        {cmd::read_color(10, 3), 0},
        {cmd::tint_palette(-3, 1, highest, 10, 10)},
        {cmd::get_color(10), 0x0012ff},
        {cmd::grey_palette(11, 10)},
        {cmd::grey_palette(11, 999)},
        {cmd::get_color(11), 0x020202},
        {cmd::write_color(10, 0, 99)},
        {cmd::write_color(10, 1, 0)},
        {cmd::write_color(10, 2, 1)},
        {cmd::get_color(10), 0xff0007},
        {cmd::read_color(10, 0), 64},
        {cmd::rgb(300, -1, 5), top_byte | 0xff0005},
        {cmd::extract_color(0x123456, 1), 0x34},
        {cmd::extract_color(0x123456, 3), 0},
        {cmd::set_color(255, 0x123456)},
        {cmd::get_color(255), top_byte | 0x123456},
        {cmd::get_color(256), 0},
        {cmd::load_palette(1)},
        {cmd::load_palette(2)},
        {cmd::get_color(10), 0x123456},
        {cmd::reset_palette()},
        {cmd::get_color(10), 0x0a0e80},
    });
}

TEST(PaletteCommands, ChangesShowAfterAnUpdateOrAFade) {
    ScriptedPlay play;
    const int before = shown_color(0, 0);
    play.run({{cmd::set_color(play.pixel(0, 0), 0x123456)}});
    EXPECT_EQ(shown_color(0, 0), before);
    play.run({{cmd::update_palette()}});
    EXPECT_EQ(shown_color(0, 0), 0x123456);
    // fade_out scales its arguments as write_color does, and it leaves the palette itself alone,
    // so fade_in can bring the colour back.
    play.run({{cmd::fade_out(99, 0, 1)}});
    EXPECT_EQ(shown_color(0, 0), 0xff0007);
    play.run({{cmd::fade_in()}});
    EXPECT_EQ(shown_color(0, 0), 0x123456);
}

TEST(AudioCommands, SongsSoundsAndSlots) {
    GameBuilder game;
    game.song(1) = {"March", "mid", "x"};
    for (int id = 0; id < 3; ++id) game.sound(id) = builder::wav_sound("Beep", builder::tone({}));
    ScriptedPlay play(game);
    play.run({
        {cmd::set_music_volume(999)},
        {cmd::get_music_volume(), 255},
        {cmd::set_music_volume(47)},
        {cmd::get_music_volume(), 34},
        {cmd::play_song(1)},
        {cmd::current_song(), 1},
    });
    EXPECT_EQ(running_song(), 1);
    EXPECT_EQ(mixer.volume, 24);
    play.run({
        {cmd::stop_song()},
        {cmd::current_song(), -1},
        {cmd::play_sound(3, 0, 0), -1},
        {cmd::pause_sound(3), -1},
        {cmd::play_sound(1, 1, 0), -1},
        {cmd::play_sound(1, 1, 0), -1},
        {cmd::play_sound(1, 1, 1), -1},
        {cmd::wait(20)},
        {cmd::pause_sound(1), -1},
        {cmd::sound_playing(1), -1},
        {cmd::stop_sound(1), -1},
        {cmd::sound_playing(1), 0},
        {cmd::load_sound_slot(8, 2)},
        {cmd::sound_slots(), 0},
        {cmd::load_sound_slot(7, 2)},
        {cmd::sound_slots(), 8},
        {cmd::play_sound(7, 0, 0), -1},
        {cmd::play_sound(8, 0, 0), -1},
        {cmd::free_sound_slot(7)},
        {cmd::play_sound(7, 0, 1), -1},
    });
    // play_sound yields -1 whether or not anything starts, so this list tells the cases apart:
    // seven calls lead to four starts.
    EXPECT_THAT(sounds_started(), ElementsAre(1, 1, 2, 0));
}

TEST(InputCommands, KeysAndJoysticks) {
    ScriptedPlay play;
    // Bits 1 and 15 are down. joystick_button counts from 1, so 2 finds bit 1, and 99 is clamped
    // to the last button, bit 15. key_held has the buttons from 128 and the four directions from
    // 144. Axis values round downwards: 0.5 * 3 gives 1 and 0.5 * -3 gives -2.
    play.set_joystick({.buttons = 0x8002, .x = -1, .y = 0.5}, 1);
    play.hold(Key::a);
    play.run({
        {cmd::key_state(Key::a), 3},      {cmd::wait(1)},
        {cmd::key_state(Key::a), 1},      {cmd::key_state(127), 0},
        {cmd::key_held(Key::a, 0), 1},    {cmd::key_held(Key::b, 0), 0},
        {cmd::key_held(128, 1), 0},       {cmd::key_held(129, 1), 1},
        {cmd::key_held(129, 0), 0},       {cmd::key_held(144, 1), 1},
        {cmd::key_held(145, 1), 0},       {cmd::key_held(146, 1), 0},
        {cmd::key_held(147, 1), 1},       {cmd::key_held(148, 1), 0},
        {cmd::joystick_button(2, 1), 1},  {cmd::joystick_button(3, 1), 0},
        {cmd::joystick_button(99, 1), 1}, {cmd::joystick_axis(0, 3, 1), -3},
        {cmd::joystick_axis(9, 3, 1), 1}, {cmd::joystick_axis(1, -3, 1), -2},
    });
    EXPECT_THAT(play.log(), ElementsAre("invalid scancode keyval(127)"));
}

TEST(InputCommands, TheMouse) {
    ScriptedPlay play;
    play.move_mouse({30, 40});
    play.hold_mouse(mouse_right);
    play.run({
        {cmd::init_mouse(), 1},
        {cmd::mouse_x(), 30},
        {cmd::mouse_button(0), 0},
        {cmd::mouse_button(1), 1},
        {cmd::put_mouse(999, 7)},
        {cmd::mouse_x(), 319},
        {cmd::mouse_area(0, 50, 60, 999)},
        {cmd::mouse_x(), 50},
        {cmd::mouse_y(), 60},
    });
}

TEST(ClockCommands, TheSystemsDateAndTimeAreLocal) {
    // POSIX reverses the sign, so this zone is 5:30 ahead of UTC. The half hour also puts the
    // minutes to the test.
    setenv("TZ", "EAST-5:30", 1);
    tzset();
    constexpr int seconds_ahead = (5 * 60 + 30) * 60;
    ScriptedPlay play;

    // The six readings belong together only if no second begins between them.
    std::time_t now = 0;
    // Zero differs from the real time, so the body runs at least once. It repeats until a whole
    // run fits in one second.
    while (now != std::time(nullptr)) {
        now = std::time(nullptr);
        play.run({{do_({set_var(0, cmd::system_year()), set_var(1, cmd::system_month()),
                        set_var(2, cmd::system_day()), set_var(3, cmd::system_hour()),
                        set_var(4, cmd::system_minute()), set_var(5, cmd::system_second())})}});
    }

    // Shifting the time and splitting it as UTC gives the local fields without using the zone
    // conversion under test.
    now += seconds_ahead;
    const std::tm local = *std::gmtime(&now);
    EXPECT_THAT(std::span(global).first(6),
                ElementsAre(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec));
}

TEST(ClockCommands, TimesAndSeeds) {
    ScriptedPlay play;
    gen[Gen::play_days] = 1;
    gen[Gen::play_hours] = 2;
    gen[Gen::play_minutes] = 3;
    const Expr kept = global_var(1);
    const Expr draw = random_between(0, 1'000'000);
    // An Expr is script code, so draw takes a new random number wherever it stands. The 54 accepts
    // 535 to 544 milliseconds for ten ticks. Seed 5 repeats its draw, but seed 0 gives another one
    // a tick later.
    play.run({
        {cmd::days_of_play(), 1},
        {cmd::hours_of_play(), 2},
        {cmd::minutes_of_play(), 3},
        {do_({cmd::wait(1), set_var(kept, cmd::milliseconds()), cmd::wait(10)})},
        {(cmd::milliseconds() - kept + 5) / 10, 54},
        {do_({cmd::seed_random(5), set_var(kept, draw), cmd::seed_random(5)})},
        {draw == kept, 1},
        {do_({cmd::seed_random(0), set_var(kept, draw), cmd::wait(1), cmd::seed_random(0)})},
        {draw == kept, 0},
    });
}

}  // namespace
}  // namespace keldrave::test
