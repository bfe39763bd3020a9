// Copies of the real program that play one game at the same time, and save without pause.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "gamebuilder/commands.h"
#include "program/real_program.h"
#include "support/files.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

namespace fs = std::filesystem;
using namespace builder;
using Paths = std::set<fs::path>;

// The save file is a row of slots of this size: slot n starts at byte (n - 1) * 60000.
constexpr std::size_t slot_bytes = 60000;

// Each save has the next number as its money and in its last global, which lie at the two
// ends of the slot. Slots count from 1.
void write_game_that_saves_in(int slot) {
    const Expr number = global_var(4095);
    GameBuilder game;
    game.general.new_game_script = game.add_script(
        {while_(1, {inc_var(number), cmd::set_money(number), cmd::save_in_slot(slot)})});
    with_built_in_font(game).write_archive("game.rpg");
}

// 0 before the first save.
int number_in(int slot) {
    const std::string file = file_bytes("game.sav");
    EXPECT_EQ(file.size() % slot_bytes, 0U);
    if (file.size() < slot * slot_bytes) return 0;
    const std::string content = file.substr((slot - 1) * slot_bytes, slot_bytes);

    // Each character of the money text takes a two-byte word, whose first byte is read here; atoi
    // then stops at the first byte that is no digit.
    std::string money;
    for (std::size_t word = 9; word <= 33; ++word) money += content[2 * word];
    const int number = std::atoi(money.c_str());
    EXPECT_EQ(content.substr(30000 + 2 * 13678, 4), pack_longs({number})) << "half a save";
    return number;
}

bool saves_again(int slot) {
    // The starting number is read once, when the lambda is made, so that each poll compares with
    // the same value.
    return eventually([&, before = number_in(slot)] { return number_in(slot) != before; });
}

Paths paths_below(const fs::path& folder) {
    return {fs::recursive_directory_iterator(folder), {}};
}

TEST(TwoCopies, LeaveEachOtherAloneHoweverOneOfThemEnds) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    write_game_that_saves_in(1);
    ChildProcess lasting = start_program("game.rpg");
    ASSERT_TRUE(saves_again(1));

    write_game_that_saves_in(2);
    for (const int signal : {SIGTERM, SIGKILL}) {
        const Paths before = paths_below("temp");
        ChildProcess passing = start_program("game.rpg");
        ASSERT_TRUE(saves_again(2));
        EXPECT_GT(paths_below("temp").size(), before.size());
        passing.send(signal);
        EXPECT_EQ(passing.wait(), signal == SIGTERM ? 0 : -SIGKILL);
        // A killed process cannot tidy up, so the temp folder is compared only after SIGTERM.
        if (signal == SIGTERM) {
            EXPECT_EQ(paths_below("temp"), before);
        }

        const int last_save = number_in(2);
        // The first change may come from a save already under way when slot 2 was read. The second
        // save began later, so it would show slot 2 being overwritten with old data.
        ASSERT_TRUE(saves_again(1) && saves_again(1));
        EXPECT_EQ(number_in(2), last_save);
    }

    lasting.send(SIGTERM);
    EXPECT_EQ(lasting.wait(), 0);
    // The listing does not go into temp, so what the killed copy left in there is allowed.
    EXPECT_EQ(Paths(fs::directory_iterator("."), {}),
              (Paths{"./g_debug.txt", "./game.rpg", "./game.sav", "./temp"}));
}

}  // namespace
}  // namespace keldrave::test
