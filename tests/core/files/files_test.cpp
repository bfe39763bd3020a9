/*
 * Runs the player's file functions on real files in the working directory and checks their
 * results, the bytes left on disk and the log. Lookups ignore letter case and rest on remembered
 * folder listings, so some tests change a folder both through the player and behind its back, and
 * set the folder's time by hand to decide whether a change shows. Others look at what a failed
 * copy or replacement leaves. The full disk is confined to another process, and what it left is
 * checked in this one.
 */
#include "core/files/files.h"

#include <chrono>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/listing.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/mishaps.h"

namespace keldrave::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Files, OnlyRegularFilesExist) {
    // Nothing writes to this pipe, so a check that opened it for reading in the usual blocking way
    // would hang here.
    mkfifo("pipe", 0600);
    for (const char* name : {"", "temp", "pipe", "missing", "pipe/below"}) {
        EXPECT_FALSE(file_exists(name)) << name;
    }
    EXPECT_THAT(log_lines(), IsEmpty());
    // Asking whether a missing file is writable creates it, so the same name exists on the next
    // line.
    EXPECT_TRUE(file_writable("missing"));
    EXPECT_TRUE(file_exists("missing"));
    EXPECT_FALSE(is_directory("missing"));

    // Opening a link to itself fails with another error than a missing file does, and unlike the
    // missing names above it is logged. The number of that error differs between systems.
    fs::create_symlink("loop", "loop");
    EXPECT_FALSE(file_readable("loop"));
    EXPECT_THAT(log_lines(), ElementsAre(testing::MatchesRegex("Error [0-9]+ reading loop")));
}

TEST(Files, AreFoundAndRewrittenInAnyLetterCase) {
    put_file("Game/MENUS.BIN", "old");
    EXPECT_TRUE(is_directory("game/"));
    EXPECT_FALSE(make_dir("GAME"));
    EXPECT_EQ(file_length("game/menus.bin"), 3);
    EXPECT_TRUE(replace_file("game/Menus.bin", "new"));
    EXPECT_EQ(file_bytes("Game/MENUS.BIN"), "new");

    // Two files now differ in letter case only. The exact spelling wins; once menus.BIN is
    // deleted, the second delete finds MENUS.BIN by ignoring case.
    put_file("Game/menus.BIN", "twin");
    EXPECT_THAT(read_lines("Game/MENUS.BIN"), ElementsAre("new"));
    delete_if_exists("Game/menus.BIN");
    delete_if_exists("game/menus.bin");
    EXPECT_TRUE(fs::is_empty("Game"));
}

TEST(Files, ANewFileIsSeenInAFolderThatWasSearchedBefore) {
    make_dir("game");
    EXPECT_FALSE(file_exists("game/a"));
    put_file("game/A", "");
    EXPECT_TRUE(file_exists("game/a"));

    // Above, the changes may fall within one tick of the folder's time. Here that time is an hour
    // old when the folder is searched, so the new file is bound to move it.
    fs::last_write_time("game", fs::last_write_time("game") - std::chrono::hours(1));
    EXPECT_FALSE(file_exists("game/b"));
    put_file("game/B", "");
    EXPECT_TRUE(file_exists("game/b"));
}

// A folder is listed once for many missing names, and not again for the program's own changes.
TEST(Files, TheSpellingsOfAFolderFollowTheProgramAndAreListedAgainForOthers) {
    put_file("game/Old", "");
    const auto long_ago = fs::last_write_time("game") - std::chrono::hours(1);
    fs::last_write_time("game", long_ago);
    EXPECT_TRUE(file_exists("game/old"));

    // Behind the program's back, and without a trace in the folder's time.
    put_file("game/Hidden", "");
    fs::last_write_time("game", long_ago);
    EXPECT_FALSE(file_exists("game/hidden"));

    EXPECT_TRUE(replace_file("game/Saved", "x"));
    EXPECT_TRUE(file_writable("game/Made"));
    EXPECT_TRUE(make_dir("game/Below"));
    delete_if_exists("game/OLD");
    EXPECT_TRUE(file_exists("game/SAVED"));
    EXPECT_TRUE(file_exists("game/made"));
    EXPECT_TRUE(is_directory("game/below"));
    EXPECT_FALSE(file_exists("game/old"));
    // The player's own four changes moved the folder's time, yet Hidden stays unseen: they did not
    // cause a new listing. list_folder does show it.
    EXPECT_FALSE(file_exists("game/hidden"));
    EXPECT_THAT(list_folder("game", "*", all_files), ElementsAre("Hidden", "Made", "Saved"));

    // A change that shows in the folder's time.
    put_file("game/Other", "");
    // This time is later than long_ago but earlier than the one that the changes above left, and
    // the folder must be listed anew all the same.
    fs::last_write_time("game", long_ago + std::chrono::minutes(1));
    EXPECT_TRUE(file_exists("game/other"));
    EXPECT_TRUE(file_exists("game/hidden"));
}

TEST(Files, CopyingNeverLosesTheDestinationToAMissingSource) {
    put_file("a", "short");
    put_file("b", "something longer");
    EXPECT_FALSE(copy_file("missing", "b"));
    // B is found to be b, and copying a file onto itself must not empty it first.
    EXPECT_TRUE(copy_file("b", "B"));
    EXPECT_EQ(file_bytes("b"), "something longer");
    EXPECT_TRUE(copy_file("a", "b"));
    EXPECT_EQ(file_bytes("b"), "short");
    EXPECT_FALSE(copy_file("a", "missing/b"));
}

// A damaged game may hold a lump of a huge length that is all holes: it is copied in the room that
// its data takes, byte for byte, also over a longer file and with its data at either end.
TEST(Files, ASparseFileIsCopiedWhole) {
    constexpr std::int64_t length = std::int64_t{1} << 30;
    const auto sparse = [&](const char* name, std::int64_t data_at) {
        std::FILE* file = std::fopen(name, "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(ftruncate(fileno(file), length), 0);
        ASSERT_EQ(fseeko(file, data_at, SEEK_SET), 0);
        std::fputs("data", file);
        std::fclose(file);
    };
    const auto bytes_at = [](const char* name, std::int64_t at) {
        std::FILE* file = std::fopen(name, "rb");
        // Six bytes take in the zeros beside the four of data. At length - 2 only two can be read,
        // and the resize drops the filler.
        std::string bytes(6, '?');
        fseeko(file, at, SEEK_SET);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
        return bytes;
    };
    for (const std::int64_t data_at : {std::int64_t{0}, length / 2, length - 4}) {
        sparse("source", data_at);
        put_file("copy", std::string(100, 'x'));
        ASSERT_TRUE(copy_file("source", "copy"));
        EXPECT_EQ(file_length("copy"), length) << data_at;
        EXPECT_EQ(bytes_at("copy", data_at), bytes_at("source", data_at)) << data_at;
        EXPECT_EQ(bytes_at("copy", 1), bytes_at("source", 1)) << data_at;
        EXPECT_EQ(bytes_at("copy", length - 2), bytes_at("source", length - 2)) << data_at;
        struct stat status {};
        ASSERT_EQ(stat("copy", &status), 0);
        // Blocks count 512 bytes here, so a copy of 1 GiB may take less than 1 MiB of disk.
        EXPECT_LT(status.st_blocks * 512, 1 << 20) << data_at;
    }
}

TEST(Files, AFailedReplacementLeavesTheOldFileAndNothingElse) {
    put_file("saves/game.sav", "old");
    in_another_process([] {
        fill_disk(100);
        // The first fails when it is flushed, the second as it is written.
        for (const int size : {101, 60000}) {
            EXPECT_FALSE(replace_file("saves/game.sav", std::string(size, 'x'))) << size;
        }
    });
    EXPECT_EQ(file_bytes("saves/game.sav"), "old");
    // all_files takes hidden names too, so a temporary file left behind would show.
    EXPECT_THAT(list_folder("saves", "*", all_files), ElementsAre("game.sav"));
}

TEST(Files, AReplacementKeepsLinksPermissionsAndNeighbours) {
    put_file("cloud/game.sav", "old");
    // A likely name for a temporary file is taken, and must be neither overwritten nor removed.
    put_file("cloud/game.sav.tmp", "not ours");
    fs::permissions("cloud/game.sav", fs::perms::owner_all);
    fs::create_symlink("cloud/game.sav", "game.sav");
    EXPECT_TRUE(replace_file("game.sav", "new"));
    EXPECT_EQ(file_bytes("cloud/game.sav"), "new");
    EXPECT_EQ(file_bytes("cloud/game.sav.tmp"), "not ours");
    // The execute bit is one that a newly made file would not normally have, so it must have been
    // carried over.
    EXPECT_EQ(fs::status("cloud/game.sav").permissions(), fs::perms::owner_all);
}

TEST(Listings, FiltersChooseFilesFoldersAndHiddenNames) {
    for (const char* file : {"d/b.rpg", "d/A.RPG", "d/.c.rpg", "d/x.txt", "d/e.rpg/f", "d/g/h"}) {
        put_file(file, "");
    }
    EXPECT_THAT(list_folder("d", "*.rpg", {.files = true}), ElementsAre("A.RPG", "b.rpg"));
    EXPECT_THAT(list_folder("d", "*.rpg", all_files), ElementsAre(".c.rpg", "A.RPG", "b.rpg"));
    EXPECT_THAT(list_folder("missing", "*", all_files), IsEmpty());
    // The mask *.* also takes g, which has no dot.
    write_file_list("d/*.*", {.folders = true, .hidden = true}, "list");
    EXPECT_EQ(file_bytes("list"), "e.rpg\r\ng\r\n");
    write_file_list("*.none", all_files, "list");
    EXPECT_EQ(file_bytes("list"), "");
}

}  // namespace
}  // namespace keldrave::test
