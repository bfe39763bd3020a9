/*
 * Starts the whole program with various arguments, files and game data, and checks which game it
 * chooses, how it opens it and what it leaves behind at its end. The files have to be in place
 * before a Play is made, because the choice and the opening happen while it starts. The tests then
 * look at the window title, the paths, the log or the screen, and those that end the program
 * finish with expect_clean_end().
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/game_paths.h"
#include "core/input/video_and_input.h"
#include "data/general/general_data.h"
#include "data/save/save_file.h"
#include "gamebuilder/commands.h"
#include "support/backend/executable.h"
#include "support/backend/mixer.h"
#include "support/backend/scripted_window.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/mishaps.h"
#include "support/play.h"
#include "world/startup/game_choice.h"
#include "world/startup/game_opening.h"

namespace keldrave::test {
namespace {

namespace fs = std::filesystem;
using namespace builder::dsl;
using testing::Contains;
using testing::ContainsRegex;

GameBuilder game_titled(const std::string& title) {
    GameBuilder game;
    game.general.title = title;
    return game;
}

// For use after the program has ended. The temp folder itself has to be there still, since
// is_empty() throws for a path that does not exist.
void expect_clean_end(const Play& play, int code = 0) {
    EXPECT_EQ(play.exit_code(), code);
    EXPECT_TRUE(fs::is_empty("temp"));
    EXPECT_FALSE(mixer.open);
    EXPECT_FALSE(video_and_input_open());
}

// The first argument that names a game wins; missing files and options are passed over. The save
// file lies beside the game under its name, also for a folder given with a trailing slash or dot.
// The dot in v1.0 shows that an extension is sought in the last part of the path only: cut at the
// last dot of all, v1.0/lumps would become v1.sav.
TEST(GameChoice, ArgumentsDecideTheGameAndItsSaveFile) {
    write_game(game_titled("Archive"), "v1.0/quest.rpg");
    // Asked for as loud.rpg below, it has to be found whatever the case, and the save takes its
    // name as spelled on disk.
    fs::copy_file("v1.0/quest.rpg", "LOUD.RPG");
    write_game(game_titled("Folder"), "v1.0/lumps");
    fs::create_directory("empty");

    const struct {
        CommandLine line;
        std::string title;
        std::string save;
    } cases[] = {
        {{{"missing.rpg", "-w", "v1.0/quest.rpg"}}, "Archive", "v1.0/quest.sav"},
        {{{fs::absolute("v1.0/quest.rpg")}}, "Archive", "v1.0/quest.sav"},
        {{{"loud.rpg"}}, "Archive", "LOUD.sav"},
        {{{"v1.0/lumps", "LOUD.RPG"}}, "Folder", "v1.0/lumps.sav"},
        {{{"v1.0/lumps/"}}, "Folder", "v1.0/lumps.sav"},
        {{{"v1.0/lumps/."}}, "Folder", "v1.0/lumps.sav"},
    };
    for (const auto& [line, title, save] : cases) {
        SCOPED_TRACE(line.arguments.back());
        const Play play(line);
        EXPECT_EQ(scripted_window.title, title);
        EXPECT_EQ(save_file, fs::absolute(save));
        EXPECT_EQ(play.tile(), (Point{5, 5}));
    }

    const Play play(CommandLine{{"empty", "LOUD.RPG"}});
    EXPECT_EQ(scripted_window.title, "K.E.L.DRA.V.E") << "a folder ends the search";
}

// bin/game.rpg exists, and yet GAME.exe opens the browser, so the name is compared without regard
// to case and to the .exe ending.
TEST(GameChoice, TheProgramsOwnNameSelectsAnArchiveUnlessItIsGame) {
    write_game(game_titled("Quest"), "bin/quest.rpg");
    write_game(game_titled("Plain"), "bin/game.rpg");
    for (const auto& [program, title] :
         {std::pair("bin/quest", "Quest"), std::pair("bin/GAME.exe", "K.E.L.DRA.V.E")}) {
        place_executable(program);
        const Play play(CommandLine{});
        EXPECT_EQ(scripted_window.title, title);
    }
}

TEST(Opening, LogsTheGameAndNothingElse) {
    const Play play(game_titled("Quest"));
    // Date and time are matched by their shape alone. ElementsAre fails on any second line in the
    // log.
    EXPECT_THAT(log_lines(), testing::ElementsAre(ContainsRegex(
                                 R"(^Playing game game\.rpg \(Quest\) ..-..-.... ..:..:..$)")));
}

TEST(Opening, AnUntitledGameShowsItsPath) {
    const Play play(game_titled(""));
    EXPECT_EQ(scripted_window.title, fs::absolute("game.rpg").string());
}

// The first line counts, in lower case and up to 8 characters long. Anything longer, or with a
// path in it, gives way to the name of the game file, here game.
TEST(Opening, ThePrefixComesFromArchinymUnlessItIsTooLongOrUnsafe) {
    const std::pair<std::string, std::string> cases[] = {
        {"QUEST\r\nkit", "quest"}, {"12345678", "12345678"}, {"123456789", "game"},
        {"../x", "game"},          {"a\\b", "game"},         {"..", "game"},
        {"/etc/x", "game"},        {bytes({'.', 0}), "game"}};
    for (const auto& [line, prefix] : cases) {
        GameBuilder game;
        // The lumps are named with the expected prefix, so a game whose prefix is read wrongly
        // would not find them and could not reach the map.
        game.prefix = prefix;
        game.set_lump("archinym.lmp", line);
        const Play play(game);
        EXPECT_EQ(game_base, work_dir / prefix) << line;
        EXPECT_EQ(play.tile(), (Point{5, 5}));
    }
    EXPECT_THAT(log_lines(), Contains("read_archinym: unsafe lump prefix ../x"));
}

TEST(Opening, OnlyTheFirstLineOfAHugeArchinymIsRead) {
    const std::pair<std::string, std::string> cases[] = {{"QUEST\r\n", "quest"},
                                                         {"12345678\r\n", "12345678"},
                                                         {"12345678\r", "game"},
                                                         {"123456789", "game"},
                                                         {"", "game"}};
    for (const auto& [start, prefix] : cases) {
        game_file = "game.rpg";
        work_dir = "huge.rpgdir";
        put_file(work_file("archinym.lmp"), start);
        // Grows the file to 1 GiB. The added bytes are zeros, so a start without a full line
        // ending runs on into them, which is why 12345678 with a lone carriage return falls back
        // to game.
        fs::resize_file(work_file("archinym.lmp"), std::uintmax_t{1} << 30);
        // A process for each case keeps the memory taken by one out of the measurement of the
        // next. The limit is 32 MiB, far below the size of the file.
        in_another_process([&] {
            EXPECT_LT(memory_taken(read_archinym), 32 << 20);
            EXPECT_EQ(game_base, work_dir / prefix) << start;
        });
    }
}

// Upgrading has to bring the data format to 6, and the walk shows that the map can then be played.
TEST(Opening, AnOldGameIsUpgradedAndPlayed) {
    GameBuilder game;
    game.version = builder::Version::old(2);
    Play play(game);
    EXPECT_EQ(gen[Gen::data_format], 6);
    play.walk_to({7, 3});
}

TEST(Opening, AMissingFontIsAVisiblePromptThatCanBeIgnored) {
    GameBuilder game;
    game.remove_lump(".fnt");
    {
        // The inner block ends this Play before the next one opens the same game.
        Play play(game);
        const auto hint = find_shown_text("Press ESC to cleanly");
        ASSERT_TRUE(hint);
        // Text in a colour whose entry is 0 would be on the page but not to be seen.
        EXPECT_NE(scripted_window.colors_on_screen[hint->color], 0);
        play.tap(Key::enter);
        play.wait_for_map();
    }
    Play play(game);
    play.tap(Key::escape);
    // Giving up at the prompt is reported by exit code 1, yet it has to clean up like any other
    // end.
    expect_clean_end(play, 1);
}

TEST(Opening, AFileThatIsNoGameCanBePlayedPastEveryPrompt) {
    put_file("junk.rpg", "This is no archive at all, but only a line of text that goes on.");
    Play play(CommandLine{{"junk.rpg"}});
    // How many prompts come up is not checked, only that the program can still be closed properly
    // after them.
    play.tap(Key::enter, 400);
    play.close_window();
    expect_clean_end(play);
}

TEST(Opening, OnlyFormats5And6PassWithoutANotice) {
    for (const auto& [version, heading] :
         {std::pair(4, "Obsolete RPG File"), std::pair(7, "Unsupported RPG File")}) {
        // Runs the check on its own. It stays in its notice until a key comes, whereas formats 5
        // and 6 below finish without one.
        Driver notice([version] { check_game_version(version); });
        EXPECT_SHOWN(heading);
        notice.tap(Key::space);
        EXPECT_TRUE(notice.finished());
    }
    for (const int version : {5, 6}) {
        EXPECT_TRUE(Driver([=] { check_game_version(version); }).finished());
    }
}

TEST(Opening, AGameOfANewerFormatIsPlayedAfterItsNotice) {
    GameBuilder game;
    game.version.format = 7;
    Play play(game);
    EXPECT_SHOWN("Unsupported RPG File");
    play.save_picture("unsupported");
    play.tap(Key::space);
    play.wait_for_map();
}

TEST(Shutdown, EveryWayOutLeavesNothingBehind) {
    GameBuilder game;
    // The npc stands right below the start tile {5, 5}, and talking to it ends the game by script.
    game.map(0).add_npc({5, 6}, {.script = game.add_script({cmd::game_over()})});

    const std::function<void(Play&)> ways_out[] = {
        [](Play& play) { play.close_window(); },
        [](Play& play) {
            play.tap_together({Key::page_up, Key::page_down, Key::escape});
        },
        [](Play& play) {
            play.talk_to({5, 6});
        },
    };
    for (const auto& leave : ways_out) {
        Play play(game);
        // Without files here during play, the empty folder found at the end would prove nothing.
        EXPECT_FALSE(fs::is_empty("temp"));
        leave(play);
        play.wait_until_finished();
        expect_clean_end(play);
    }
}

TEST(Shutdown, AFolderGameLosesOnlyItsTemporaryFiles) {
    write_game({}, "game.rpgdir");
    // Names that merely contain tmp, a file in a subfolder and one outside the game folder all
    // have to stay.
    const std::vector<Path> kept = {"game.rpgdir/notes.txt", "game.rpgdir/a.tmp.txt",
                                    "game.rpgdir/tmp", "game.rpgdir/old.tmp/a.tmp", "beside.tmp"};
    for (const Path& file : kept) put_file(file, "x");
    put_file("game.rpgdir/a.tmp", "x");
    put_file("game.rpgdir/B.BMD", "x");
    // The target is relative to the folder of the link, so it means beside.tmp in the current
    // folder. Deleting through the link would remove that file.
    fs::create_symlink("../beside.tmp", "game.rpgdir/link.tmp");
    Play play(CommandLine{{"game.rpgdir"}});
    play.close_window();

    expect_clean_end(play);
    EXPECT_FALSE(fs::exists("game.rpgdir/a.tmp") || fs::exists("game.rpgdir/B.BMD"));
    EXPECT_TRUE(fs::exists("game.rpgdir/game.gen"));
    for (const Path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

// With 0000 and 0002 taken, the two pictures go to 0001 and 0003. The files that were there must
// not be overwritten.
TEST(Screenshots, TakeTheLowestFreeNumberBesideTheGame) {
    write_game({}, "v1.0/lumps");
    put_file("v1.0/lumps0000.bmp", "taken");
    put_file("v1.0/lumps0002.bmp", "taken");
    Play play(CommandLine{{"v1.0/lumps/"}});
    play.tap(Key::f12, 2);

    EXPECT_EQ(file_bytes("v1.0/lumps0002.bmp"), "taken");
    EXPECT_TRUE(fs::exists("v1.0/lumps0003.bmp"));
    const std::string bmp = file_bytes("v1.0/lumps0001.bmp");
    // 54 bytes of headers, 256 colours of 4 bytes and 320 x 200 pixels of one byte, 65078 in all.
    ASSERT_EQ(bmp.size(), 54 + 1024 + 64000);
    EXPECT_EQ(bmp.substr(46, 8), std::string(8, '\0')) << "the two counts of colours";
    // A bitmap stores its rows from the bottom up, so the last byte is the pixel at the top right.
    EXPECT_EQ(bmp.back(), builder::default_tile_color(0));
}

}  // namespace
}  // namespace keldrave::test
