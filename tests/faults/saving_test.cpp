// Whatever happens while a game is being saved, no slot is lost or left half written.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/files/listing.h"
#include "data/save/save_file.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/mishaps.h"
#include "support/play.h"

namespace keldrave::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Slot n starts at byte n * 60000, so slot 2 covers bytes 120000 to 179999.
constexpr std::size_t slot_bytes = 60000;

// Two of these differ from the first words of their slot to the last.
SavedGame game_number(int number) {
    SavedGame game;
    game.gold = number;
    game.tags.fill(number);
    game.globals.fill(number);
    return game;
}

// The substr throws if the file ends before the slot begins, so ask only for slots that a save has
// already reached.
std::string slot_content(int slot) {
    return file_bytes(save_file).substr(slot * slot_bytes, slot_bytes);
}

std::vector<std::string> save_folder() {
    return list_folder("saves", "*", all_files);
}

class Saving : public testing::Test {
    void SetUp() override {
        open_game();
        fs::create_directory("saves");
        save_file = "saves/game.sav";
    }
};

// The first loop fills the slots alternately with games 0 and 1, which gives both whole contents
// and the time of the fastest save. Each kill then aims at one slot, but the entire file is
// compared, so harm to a neighbouring slot shows too.
TEST_F(Saving, AKillLeavesEverySlotOldOrNewAndNoPileOfFiles) {
    std::array<std::string, 2> whole;
    Duration one_save = Duration::max();
    for (int slot = 0; slot < menu_save_slot_count; ++slot) {
        const auto save = [&] { ASSERT_TRUE(write_save_slot(slot, game_number(slot % 2))); };
        one_save = std::min(one_save, time_taken(save));
        whole[slot % 2] = slot_content(slot);
    }

    for (int kill = 0; kill < 100; ++kill) {
        const std::size_t slot = kill % menu_save_slot_count;
        const std::string before = file_bytes(save_file);
        // Writes the game that the slot does not hold, or old and new would look the same. In the
        // first round slot 0 holds game 0, so game 1 goes in.
        const int number = slot_content(slot) == whole[0] ? 1 : 0;
        const std::string after =
            std::string(before).replace(slot * slot_bytes, slot_bytes, whole[number]);

        const bool cut_short =
            kill_during([&] { write_save_slot(slot, game_number(number)); }, 2 * one_save);
        const std::string left = file_bytes(save_file);
        // A save that ran to its end must have left the new file. One cut short may leave either,
        // since the kill can come after the change took effect.
        ASSERT_TRUE(left == after || (cut_short && left == before)) << "kill " << kill;
        // A killed save may leave one file beside game.sav, but later ones must not add to it.
        ASSERT_LE(save_folder().size(), 2U) << "kill " << kill;
    }
    EXPECT_TRUE(write_save_slot(0, game_number(0)));
    EXPECT_THAT(save_folder(), ElementsAre("game.sav"));
}

TEST_F(Saving, TwoCopiesNeverUndoEachOthersSlots) {
    constexpr int saves = 25;
    const auto keep_saving = [](int slot) {
        for (int number = 1; number <= saves; ++number) {
            // An unused slot counts as gold 0, which round 1 expects. If the other process wrote
            // back a stale copy of this slot, an earlier number would turn up here.
            ASSERT_EQ(read_save_slot(slot).value_or(SavedGame{}).gold, number - 1);
            ASSERT_TRUE(write_save_slot(slot, game_number(number)));
        }
    };
    ChildProcess first([&] { keep_saving(0); });
    ChildProcess second([&] {
        // Another spelling of the same file. Waiting for slot 0 makes sure that game.sav exists
        // before this process saves under that spelling.
        save_file = fs::absolute("saves/../saves/GAME.SAV");
        ASSERT_TRUE(eventually([] { return save_slot_used(0); }));
        keep_saving(2);
    });
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);
    for (const int slot : {0, 2}) EXPECT_EQ(read_save_slot(slot).value().gold, saves);
    EXPECT_THAT(save_folder(), ElementsAre("game.sav"));
}

struct Obstacle {
    std::string name;
    void (*arise)();
};

void forbid(const Path& path, fs::perms what) {
    fs::permissions(path, what, fs::perm_options::remove);
}

class BlockedSave : public testing::TestWithParam<Obstacle> {
    // The permissions lie on the disk and outlive the child process that changed them.
    void TearDown() override { fs::permissions("saves", fs::perms::owner_all); }
};

TEST_P(BlockedSave, IsReportedAndTheOldOneStillLoads) {
    write_game({}, "saves/game.rpg");
    in_another_process([] {
        // Permission bits do not stop root, so without this the forbidden cases would block
        // nothing.
        become_ordinary_user();
        Play play(CommandLine{{"saves/game.rpg"}});
        gold = 1;
        play.quick_save();
        const std::string old_save = file_bytes("saves/game.sav");

        GetParam().arise();
        gold = 2;
        play.quick_save();
        EXPECT_SHOWN("The game could not be saved.");
        play.use();

        // UnreadableFile took this bit away, and both the comparison and the loading below need
        // it.
        fs::permissions("saves/game.sav", fs::perms::owner_read, fs::perm_options::add);
        EXPECT_TRUE(file_bytes("saves/game.sav") == old_save);
        play.wait_for_map();
        play.quick_load();
        // Memory held 2 before the loading, so 1 can only come from the old save.
        play.wait_until([] { return gold == 1; });
    });
    EXPECT_THAT(save_folder(), ElementsAre("game.rpg", "game.sav"));
}

// FullDisk leaves one byte less than the save takes, so no full second copy fits beside it. Each
// obstacle arises after the first quick save, as file_size and forbid need the file to exist.
INSTANTIATE_TEST_SUITE_P(
    , BlockedSave,
    testing::Values(
        Obstacle{"FullDisk", [] { fill_disk(fs::file_size("saves/game.sav") - 1); }},
        Obstacle{"ReadOnlyFolder", [] { forbid("saves", fs::perms::owner_write); }},
        Obstacle{"ReadOnlyFile", [] { forbid("saves/game.sav", fs::perms::owner_write); }},
        Obstacle{"UnreadableFile", [] { forbid("saves/game.sav", fs::perms::owner_read); }}),
    [](const auto& obstacle) { return obstacle.param.name; });

}  // namespace
}  // namespace keldrave::test
