/*
 * Takes the program from the title over the load screen into play and back, and checks what each
 * new play-through begins with. game_with_title() switches on the title and the load screen, which
 * appears only if there is a save to offer. Tests alter globals during play, call
 * end_play_through() and start again, expecting the game's own data and no trace of the old
 * timers, scripts or steps.
 */
#include <gtest/gtest.h>

#include "core/input/joystick.h"
#include "data/combat/formations.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "gamebuilder/commands.h"
#include "gamebuilder/music.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "script/timers.h"
#include "script/variables.h"
#include "support/backend/mixer.h"
#include "support/files.h"
#include "support/play.h"
#include "world/progress/game_slots.h"
#include "world/state/play_state.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;

constexpr int title_color = 12;

GameBuilder game_with_title() {
    GameBuilder game;
    game.general.skips_title = false;
    game.general.skips_load_screen = false;
    game.general.title_backdrop = 1;
    game.backdrop(1).picture = builder::Grid::filled(title_color);
    game.general.title_song = 0;
    game.song(0) = builder::midi_song("Title", {{.notes = builder::notes("C4")}});
    return game;
}

// Both conditions are needed: before the fade the page can hold the picture already while its
// colours are still 0.
bool shows_title() {
    return shown_pixel(160, 100) == title_color && shown_color(160, 100) != 0;
}

// Setting the flag does nothing by itself; the frames give the program time to notice it and leave
// the map.
void end_play_through(Play& play, AbortGame how = AbortGame::to_title) {
    abort_game = how;
    play.wait_frames(3);
}

TEST(Title, FadesInAfterItsSecondFrameWithItsSong) {
    Play play(game_with_title());
    EXPECT_EQ(running_song(), 0);
    EXPECT_EQ(mixer.volume, 72);
    // The song runs already while the picture is still dark; one more frame brings it up.
    EXPECT_FALSE(shows_title());
    play.wait_frames(1);
    EXPECT_TRUE(shows_title());

    play.tap(Key::q);
    EXPECT_TRUE(play.tick_on_map()) << "there is no saved game to offer";
    EXPECT_EQ(running_song(), std::nullopt);
}

TEST(Title, CancelEndsANamedGame) {
    Play play(game_with_title());
    play.cancel();
    EXPECT_EQ(play.exit_code(), 0);
}

TEST(Title, AJoystickButtonStartsTheGameAndPutsTheJoystickToUse) {
    put_file("joyset.ini", "UPTHRESH=-50\r\n");
    Play play(game_with_title());
    // A joystick without a pressed button must not start the game, so the title has to last
    // through these frames.
    play.set_joystick({}, 1);
    play.wait_frames(3);
    EXPECT_TRUE(shows_title());
    play.set_joystick({.buttons = 2}, 1);
    play.wait_for_map();
    EXPECT_EQ(gen[Gen::joystick_in_use], 1);
    // The threshold comes from the joyset.ini written above, which shows that the file was read.
    EXPECT_EQ(joy_calibration.thresholds.up, -50);
}

TEST(NewGame, StartsWithTheFirstHeroAndFiresItsScripts) {
    GameBuilder game;
    game.general.start_map = 1;
    game.general.start = {3, 2};
    game.general.money = 250;
    // Each script appends its digit to global 0, so the number tells the order in which they ran:
    // 0, 3, 32, 321.
    const auto note = [&](int digit) {
        return game.add_script({set_var(global_var(0), global_var(0) * 10 + digit)});
    };
    game.general.new_game_script = note(1);
    game.map(1).entry_script = note(2);
    game.map(1).each_step_script = note(3);
    const Play play(game);

    EXPECT_EQ(play.map(), 1);
    EXPECT_EQ(play.position(), (Point{60, 40}));
    EXPECT_EQ(play.facing(), Direction::down);
    EXPECT_EQ(gold, 250);
    EXPECT_EQ(party[0], 1);
    EXPECT_EQ(global[0], 321) << "the script started last runs first";
}

// No frame is run after the start, so the four tags have to be set by the time play begins: one
// for having the hero, and three for the item held, equipped, and equipped in the active party.
TEST(NewGame, FindsTheTagsOfTheFirstHeroAndItsWeaponSetFromTheFirstTick) {
    GameBuilder game;
    game.hero(0).have_tag = 10;
    game.item(0) = {.have_tag = 20, .equipped_tag = 21, .active_equipped_tag = 22};
    const Play play(game);

    EXPECT_TRUE(tag_is_on(10));
    EXPECT_TRUE(tag_is_on(20));
    EXPECT_TRUE(tag_is_on(21));
    EXPECT_TRUE(tag_is_on(22));
}

TEST(TitleLoop, ANewPlayThroughStartsFromTheGamesOwnData) {
    GameBuilder game = game_with_title();
    game.general.money = 5;
    Play play(game);
    play.use();

    gold = 99;
    global[4095] = 7;
    set_tag(2031, true);
    // Of 2048 tags the last 16 begin with 2032, so this one stays and 2031, its neighbour, is
    // cleared.
    set_tag(2032, true);
    add_items(1, 3);
    party[20] = 1;
    set_suspended(Suspend::npcs, true);
    write_formation_music(0, 9);
    // Begins a step that the end of the play-through interrupts.
    play.tap(Key::right);
    end_play_through(play);
    ASSERT_TRUE(shows_title());

    play.use();
    // Long enough for a leftover step to move the hero off his start tile {5, 5}, which is {100,
    // 100} in pixels.
    play.wait_frames(20);
    EXPECT_EQ(play.position(), (Point{100, 100})) << "the step under way is not finished";
    EXPECT_EQ(gold, 5);
    EXPECT_EQ(global[4095], 0);
    EXPECT_FALSE(tag_is_on(2031));
    EXPECT_TRUE(tag_is_on(2032)) << "the last 16 tags outlast a play-through";
    EXPECT_EQ(count_item_held(1), 0);
    EXPECT_EQ(party[20], 0);
    EXPECT_FALSE(is_suspended(Suspend::npcs));
    EXPECT_NE(load_formation(0).music, 9);
}

TEST(TitleLoop, ATimerOfTheLastPlayThroughDoesNotRunIntoTheNext) {
    Play play(game_with_title());
    play.use();
    plot_timers[0] = {.count = 20, .speed = 1, .trigger = PlotTimer::trigger_ends_game};
    plot_timers[1] = {.speed = -2, .flags = PlotTimer::flag_ends_battle};
    end_play_through(play);
    ASSERT_TRUE(shows_title());

    play.use();
    // Twice the 20 counts of the old timer, which would have ended the new game by then.
    play.wait_frames(40);
    EXPECT_TRUE(play.tick_on_map()) << "the new game goes on";
    EXPECT_EQ(plot_timers[0].speed, 0);
    EXPECT_EQ(plot_timers[1].speed, 0) << "it would end every battle at once";
}

TEST(TitleLoop, TheLoadScreenFollowsTheTitleOnceThereIsASave) {
    Play play(game_with_title());
    play.use();
    play.walk_to({2, 2});
    // From here on there is a save, so the next title leads to the load screen instead of the map.
    // Its first entry is this slot.
    save_game_slot(0);
    end_play_through(play);

    play.use();
    EXPECT_SHOWN("New Game");
    play.use();
    EXPECT_EQ(play.tile(), (Point{2, 2}));

    end_play_through(play);
    play.use();
    // Cancelling the load screen ends the program, as it does on the title.
    play.cancel();
    EXPECT_EQ(play.exit_code(), 0);
}

// Slot 3 is offered by the load screen and slot 4 is not, so a save in slot 4 alone gives no
// reason to come back. Neither does one when the load screen is skipped or the game is ended for
// good.
TEST(TitleLoop, WithoutATitleItComesBackOnlyToALoadScreenWithSomethingToOffer) {
    const struct {
        bool skips_load_screen;
        int slot;
        AbortGame how;
        bool comes_back;
    } cases[] = {
        {false, 3, AbortGame::to_title, true},
        {false, 4, AbortGame::to_title, false},
        {false, 3, AbortGame::for_good, false},
        {true, 3, AbortGame::to_title, false},
    };
    for (const auto& [skips_load_screen, slot, how, comes_back] : cases) {
        // The slot 3 saved by the first case would otherwise make the second one come back as
        // well.
        std::filesystem::remove("game.sav");
        GameBuilder game = game_with_title();
        game.general.skips_title = true;
        game.general.skips_load_screen = skips_load_screen;
        Play play(game);
        // Saved only after the start, when there was nothing to offer and play began at once.
        save_game_slot(slot);
        end_play_through(play, how);
        EXPECT_EQ(play.finished(), !comes_back) << slot << ' ' << to_int(how);
        EXPECT_EQ(play.shows("New Game"), comes_back);
        EXPECT_EQ(running_song().has_value(), comes_back);
    }
}

}  // namespace
}  // namespace keldrave::test
