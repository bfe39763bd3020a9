#include "world/progress/reset.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/audio/music.h"
#include "core/input/frame_timing.h"
#include "data/general/tags.h"
#include "gamebuilder/commands.h"
#include "gamebuilder/music.h"
#include "party/roster.h"
#include "script/cache.h"
#include "script/timers.h"
#include "script/variables.h"
#include "support/backend/scripted_window.h"
#include "support/fresh_start.h"
#include "support/play.h"
#include "world/state/play_state.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;

constexpr int ticks_watched = 40;

// Two games that differ in all that they show and set at their start.
GameBuilder first_game() {
    GameBuilder game;
    game.general.title = "Amber";
    game.hero(0).name = "Ann";
    game.hero(1).name = "Bob";
    game.palette(0).colors.fill(33);
    game.tileset(0).tiles[0] = builder::Grid::filled(34);
    game.song(0) = builder::midi_song("Theme", {{.notes = builder::notes("C4")}});
    game.general.new_game_script = game.add_script(
        {cmd::set_tag(5, 1), cmd::add_hero(1), cmd::play_song(0), cmd::set_timer(2, 90, 3, 0, 0, 0),
         set_var(global_var(0), 11), cmd::wait(2), set_var(global_var(1), 12)},
        0, "Amber start");
    return game;
}

GameBuilder second_game() {
    GameBuilder game;
    game.general.title = "Birch";
    game.hero(0).name = "Cy";
    game.tileset(0).tiles[0] = builder::Grid::filled(44);
    game.map(0).add_npc({8, 3}, {});
    game.add_script({}, 0, "Birch spare");
    game.general.new_game_script = game.add_script(
        {cmd::set_tag(6, 1), set_var(global_var(2), 22), cmd::wait(1), cmd::set_tag(7, 1)}, 0,
        "Birch start");
    return game;
}

// What a player or an author could tell apart from the first ticks of a game on.
struct Start {
    std::vector<std::string> frames;  // the page and its colours at the end of each tick
    std::vector<int> frame_counts;    // how many were shown in each tick
    std::vector<int> tags;
    std::vector<int> globals;
    std::vector<int> party;
    std::vector<std::string> names;
    std::vector<std::string> timers;
    std::vector<int> cached_scripts;
    int song = 0;
    int speed = 0;
};

// The parts of the start that differ, and for the frames the first tick that does.
std::string differences(const Start& a, const Start& b) {
    std::string found;
    const auto compare = [&](const auto& x, const auto& y, const char* name) {
        if (x != y) found += std::string(" ") + name;
    };
    if (a.frames != b.frames) {
        const auto [tick, other] = std::ranges::mismatch(a.frames, b.frames);
        found += " frames from tick " + std::to_string(tick - a.frames.begin());
    }
    compare(a.frame_counts, b.frame_counts, "frame_counts");
    compare(a.tags, b.tags, "tags");
    compare(a.globals, b.globals, "globals");
    compare(a.party, b.party, "party");
    compare(a.names, b.names, "names");
    compare(a.timers, b.timers, "timers");
    compare(a.cached_scripts, b.cached_scripts, "cached_scripts");
    compare(a.song, b.song, "song");
    compare(a.speed, b.speed, "speed");
    return found;
}

std::string bytes_of(const auto& value) {
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// Chooses the game in the browser by its first letter and watches its start.
Start start_of(Play& play, Key first_letter) {
    const int shown_before = frames_shown();
    play.tap({first_letter, Key::enter});
    Start start;
    for (int tick = 0; tick < ticks_watched; ++tick) {
        start.frames.push_back(bytes_of(scripted_window.page) +
                               bytes_of(scripted_window.colors_on_screen));
        start.frame_counts.push_back(frames_shown() - shown_before);
        play.wait_frames(1);
    }
    start.tags.assign(tags.begin(), tags.end());
    start.globals.assign(global.begin(), global.begin() + 64);
    start.party.assign(party.begin(), party.end());
    start.names.assign(hero_names.begin(), hero_names.end());
    for (const PlotTimer& timer : plot_timers) start.timers.push_back(bytes_of(timer));
    for (const ScriptCacheEntry& entry : script_cache) {
        if (entry.in_use()) start.cached_scripts.push_back(entry.id);
    }
    std::ranges::sort(start.cached_scripts);
    start.song = current_song;
    start.speed = speed_control;
    return start;
}

// Walks, leaves traces in the tables that a game can change, and goes back to the browser.
void play_on_and_close(Play& play) {
    play.step(Direction::right, 2);
    play.step(Direction::down);
    set_tag(2040, true);
    global[100] = 7;
    plot_timers[9] = {.count = 1000, .speed = 1};
    speed_control = 20;
    abort_game = AbortGame::to_title;
    play.wait_frames(1);
    EXPECT_EQ(scripted_window.title, "K.E.L.DRA.V.E") << "the browser is open again";
}

// As a new process of the program shows it: the browser, and the game chosen at once.
Start fresh_start_of(Key first_letter) {
    start_as_new_process();
    Play play(CommandLine{});
    return start_of(play, first_letter);
}

TEST(ResetBetweenGames, EachBrowsedGameStartsAsInANewProcess) {
    write_game(first_game(), "amber.rpg");
    write_game(second_game(), "birch.rpgdir");
    const Start first = fresh_start_of(Key::a);
    const Start second = fresh_start_of(Key::b);
    ASSERT_EQ(differences(first, second),
              " frames from tick 0 tags globals party names timers cached_scripts song");
    EXPECT_THAT(first.globals, testing::Contains(12)) << "the new-game script has run on";

    start_as_new_process();
    Play play(CommandLine{});
    EXPECT_EQ(differences(start_of(play, Key::a), first), "");
    play_on_and_close(play);
    EXPECT_EQ(differences(start_of(play, Key::b), second), "") << "the second game";
    play_on_and_close(play);
    EXPECT_EQ(differences(start_of(play, Key::a), first), "") << "the first game again";
}

}  // namespace
}  // namespace keldrave::test
