/*
 * Checks where the temporary folder goes, and that it is private and cleaned up. The choice
 * depends on state of the whole process: environment variables, the place of the executable and
 * the random seed. TemporaryFolder makes the chosen folder, names it in temp_dir and removes it
 * when it is destroyed.
 */
#include "core/files/temp_folder.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "core/base/random.h"
#include "core/files/game_paths.h"
#include "core/files/listing.h"
#include "support/backend/executable.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

namespace fs = std::filesystem;

TEST(TempFolder, GoesInTheFirstWritablePlace) {
    for (const char* folder : {"second", "third", "fourth"}) fs::create_directory(folder);
    // The slash at the end must not show in the chosen path.
    setenv("TMP", "second/", 1);
    setenv("TMPDIR", "third", 1);
    place_executable("fourth/game");
    // Each round removes the folder just chosen, so the next place in order must serve. TMP and
    // TMPDIR go on naming folders that are gone.
    for (const char* folder : {"temp", "second", "third", "fourth"}) {
        const Path chosen = choose_temp_folder();
        EXPECT_EQ(chosen.parent_path(), fs::absolute(folder));
        EXPECT_THAT(name_part(chosen),
                    testing::MatchesRegex(R"(keldrave[0-9]{14}\.[0-9]{1,3}\.tmp)"));
        fs::remove(folder);  // throws if the test left something there
        unsetenv("TEMP");
    }
    EXPECT_EQ(choose_temp_folder().parent_path(), "/");
    EXPECT_THAT(log_lines(), testing::ElementsAre("Unable to find any writable temp dir"));
    unsetenv("TMP");
    unsetenv("TMPDIR");
}

TEST(TempFolder, TheWriteTestLeavesAPlantedLinkAlone) {
    // The target is relative to "temp", so a write through the link would create "victim" in the
    // working directory.
    fs::create_symlink("../victim", "temp/writetest.tmp");
    EXPECT_EQ(choose_temp_folder().parent_path(), fs::absolute("temp"));
    EXPECT_FALSE(fs::exists("victim"));
    EXPECT_THAT(list_folder("temp", "*", all_files), testing::ElementsAre("writetest.tmp"));
}

TEST(TempFolder, IsPrivateNeverSharedAndRemovedWithItsContents) {
    seed_random(1);
    const TemporaryFolder first;
    const Path first_folder = temp_dir;
    EXPECT_EQ(fs::status(temp_dir).permissions() & fs::perms::all, fs::perms::owner_all);
    {
        // The same seed again repeats the random numbers, which invites the name of the first
        // folder.
        seed_random(1);
        const TemporaryFolder second;
        EXPECT_NE(temp_dir, first_folder);
        put_file(temp_file("playing.tmp/lump"), "");
        // Removing the contents must delete this link without following it into the first folder.
        fs::create_directory_symlink(first_folder, temp_file("link"));
    }
    // temp_dir still names the second folder here.
    EXPECT_FALSE(fs::exists(temp_dir));
    EXPECT_TRUE(fs::exists(first_folder));
}

}  // namespace
}  // namespace keldrave::test
