// A folder game is upgraded in place. Whatever happens meanwhile, the next opening must end with
// the same lumps as an upgrade that nothing disturbed.

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/base/path.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/mishaps.h"
#include "support/play.h"

namespace keldrave::test {
namespace {

namespace fs = std::filesystem;
using Folder = std::map<std::string, std::string>;

const Path game_folder = "old.rpgdir";

// Of the first format. Noise in the records shows any step that was left out or made twice.
GameBuilder old_game() {
    GameBuilder game;
    game.version = builder::Version::old(0);
    game.map(1).name = "Second";
    // Left at its default seed, the generator gives the same noise in every run.
    std::mt19937 generator;
    for (const auto& [lump, size] :
         {std::pair{".dt6", 16080}, {".dt1", 32000}, {".for", 8000}, {".stf", 6400}}) {
        std::string noise(size, 0);
        for (char& byte : noise) byte = static_cast<char>(generator());
        game.set_lump(lump, noise);
    }
    return game;
}

Folder lumps() {
    Folder found;
    for (const auto& entry : fs::directory_iterator(game_folder)) {
        found[entry.path().filename()] = file_bytes(entry);
    }
    return found;
}

// The password is stored with a random shift, so no two upgrades write it alike.
Folder without_password(Folder folder) {
    // Each pair is an inclusive range of 16-bit words, and word n lies at byte 7 + 2 * n. So {6,
    // 15} blanks 20 bytes from byte 19. The length stays the same, and a cut-off lump still
    // differs from a whole one.
    for (const auto& [first, last] : {std::pair{6, 15}, {93, 93}, {98, 98}, {199, 359}}) {
        const std::size_t bytes = 2 * (last - first + 1);
        folder.at("game.gen").replace(7 + 2 * first, bytes, bytes, '\0');
    }
    return folder;
}

void open_and_close() {
    Play play(CommandLine{{game_folder}});
    play.close_window();
    play.wait_until_finished();
}

class Upgrading : public testing::Test {
protected:
    // The old lumps must be read before the first opening, which changes them. The last two checks
    // prove that this opening did upgrade the folder; otherwise the tests would compare an old
    // game with itself.
    void SetUp() override {
        write_game(old_game(), game_folder);
        old_ = lumps();
        one_upgrade_ = time_taken([] { in_another_process(open_and_close); });
        upgraded_ = without_password(lumps());
        ASSERT_FALSE(old_.contains("fixbits.bin"));
        ASSERT_EQ(upgraded_["fixbits.bin"], words({255}));
    }

    // Removing the whole folder also drops the lumps that an upgrade added, which rewriting the
    // old ones would leave behind.
    void restore_old_game() {
        fs::remove_all(game_folder);
        for (const auto& [name, content] : old_) put_file(game_folder / name, content);
    }

    // Holds at any moment, even halfway through an upgrade. A lump may be in its old or its new
    // state, so the smaller of the two sizes is the limit: for 100 bytes before and 80 after, 80
    // will do.
    void expect_nothing_missing_or_cut_short() {
        Folder now = lumps();
        for (const auto& [name, content] : old_) {
            EXPECT_TRUE(now.contains(name)) << name;
            EXPECT_GE(now[name].size(), std::min(content.size(), upgraded_[name].size())) << name;
        }
    }

    // The first loop finds lumps that are missing or different, the second finds extra files.
    // Looking up a missing name adds an empty entry to now, but only under a name that upgraded_
    // has, so the second loop does not report it.
    void expect_upgraded() {
        Folder now = without_password(lumps());
        for (const auto& [name, content] : upgraded_) EXPECT_TRUE(now[name] == content) << name;
        for (const auto& [name, content] : now) EXPECT_TRUE(upgraded_.contains(name)) << name;
    }

    // The first check has to come before the reopening, which could repair the damage it looks
    // for.
    void expect_recovery() {
        expect_nothing_missing_or_cut_short();
        in_another_process(open_and_close);
        expect_upgraded();
    }

    Folder old_;
    // Its password is blanked, so compare it only with lumps that went through without_password.
    Folder upgraded_;
    // Covers a whole run of the child process, with opening and closing, not just the upgrade.
    Duration one_upgrade_{};
};

TEST_F(Upgrading, SurvivesKills) {
    for (int round = 0; round < 3 && !HasFailure(); ++round) {
        restore_old_game();
        // The folder is not restored between these kills, so each later opening starts from
        // whatever the one before left.
        for (int kill = 0; kill < 4; ++kill) {
            kill_during(open_and_close, one_upgrade_ / 2);
            expect_nothing_missing_or_cut_short();
        }
        expect_recovery();
    }
}

TEST_F(Upgrading, SurvivesAFullDisk) {
    // The noisy lumps of the old game take 62480 bytes together. The first two amounts hold none
    // of them, 20000 cannot hold the .dt1 lump of 32000, and 100000 holds all four.
    for (const std::size_t bytes_left : {500, 1500, 20000, 100000}) {
        SCOPED_TRACE(bytes_left);
        restore_old_game();
        in_another_process([&] {
            fill_disk(bytes_left);
            const Play play(CommandLine{{game_folder}});
        });
        expect_recovery();
    }
}

TEST_F(Upgrading, IsDoneOnceByTwoCopies) {
    for (int round = 0; round < 2 && !HasFailure(); ++round) {
        restore_old_game();
        // Both are started before either is waited for, so that they can overlap. No further
        // opening follows: the two must complete the upgrade between them.
        ChildProcess first(open_and_close);
        ChildProcess second(open_and_close);
        EXPECT_EQ(first.wait(), 0);
        EXPECT_EQ(second.wait(), 0);
        expect_upgraded();
    }
}

// One lump that is replaced, one that is written in place, and one that would be created.
TEST_F(Upgrading, WritesThroughNoLinkAmongTheLumps) {
    for (const char* lump : {"game.for", "game.tap", "binsize.bin"}) {
        SCOPED_TRACE(lump);
        restore_old_game();
        fs::remove_all("outside");
        put_file("outside/game.for", "not the game's");
        put_file("outside/game.tap", "not the game's");
        fs::remove(game_folder / lump);
        // A link's target is looked up from the folder that holds the link, so this leads to the
        // folder beside the game. For binsize.bin nothing exists there, and writing through the
        // link would create it.
        fs::create_symlink(Path("../outside") / lump, game_folder / lump);
        in_another_process(open_and_close);
        EXPECT_EQ(file_bytes("outside/game.for"), "not the game's");
        EXPECT_EQ(file_bytes("outside/game.tap"), "not the game's");
        EXPECT_FALSE(fs::exists("outside/binsize.bin"));
    }
}

TEST_F(Upgrading, LeavesAReadOnlyFolderAlone) {
    restore_old_game();
    fs::permissions(game_folder, fs::perms::owner_write, fs::perm_options::remove);
    in_another_process([] {
        become_ordinary_user();
        Play play(CommandLine{{game_folder}});
        EXPECT_SHOWN("Obsolete RPG File");
    });
    // Without the write permission the files in the folder could not be deleted afterwards.
    fs::permissions(game_folder, fs::perms::owner_all);
    // Compared with the password included, since not a byte may have changed.
    EXPECT_TRUE(lumps() == old_);
}

}  // namespace
}  // namespace keldrave::test
