/*
 * Checks the game browser from three sides: the list of entries it builds for a folder, its keys
 * and descriptions on screen, and the passage from one chosen game to the next within a single
 * run. Small game folders and empty files are put on disk first, since the browser reads real
 * directories. The list tests call the listing directly, the others send keys to a running browser
 * and wait for texts to appear. The last folder is shared state that outlives a browser, so the
 * fixture sets it before each test.
 */
#include "world/browser/browser.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/game_paths.h"
#include "core/input/frame_timing.h"
#include "data/general/script_names.h"
#include "data/general/tags.h"
#include "gamebuilder/commands.h"
#include "script/command_state.h"
#include "script/timers.h"
#include "script/variables.h"
#include "support/backend/scripted_window.h"
#include "support/files.h"
#include "support/play.h"
#include "world/browser/entries.h"
#include "world/state/play_state.h"

namespace keldrave::test {
namespace {

namespace fs = std::filesystem;
using namespace builder::dsl;
using testing::ElementsAre;

// A game as far as the browser can tell.
void put_game_folder(const std::string& name, const std::string& title, const std::string& about) {
    // The lump is two records, each a length word followed by 38 bytes of text, padded with blanks
    // or cut. The word keeps the full length: a title of 50 characters is stored as 50 with 38
    // bytes behind it, so a reader has to limit the length itself.
    std::string lump;
    for (const std::string& line : {title, about}) {
        lump +=
            words({static_cast<int>(line.size())}) + (line + std::string(38, ' ')).substr(0, 38);
    }
    put_file(fs::path(name) / "BROWSE.TXT", lump);
}

std::vector<std::string> captions_in(const std::string& folder, bool show_hidden = false) {
    temp_dir = fs::absolute("temp");
    std::vector<std::string> captions;
    const BrowseQuery query = {fs::absolute(folder), "*.rpg", show_hidden};
    for (const BrowseEntry& entry : list_browse_entries(query, [] {})) {
        captions.push_back(entry.caption);
    }
    return captions;
}

// The bar that sweeps over the screen covers some text in most frames.
bool comes_to_show(Driver& driver, std::string_view text) {
    // The text is looked for before each wait, so one that is already visible costs no frame. A
    // false result means that it was missing for 60 frames on end, not just hidden by the bar.
    for (int frame = 0; frame < 60 && !driver.shows(text); ++frame) driver.wait_frames(1);
    return driver.shows(text);
}

TEST(BrowserList, HasTheWayHereThenSubfoldersThenGamesByCaption) {
    const std::string here = "My Documents/Games/";
    // Paths with a slash are there for the folders they create. The names cover upper case, hidden
    // files and folders, a foreign extension, and a folder ending in .tmp that the list must leave
    // out.
    for (const char* file : {"b.rpg", "A.RPG", ".hidden.rpg", "notes.txt", "zz/x", "a b/x", "a/x",
                             "work.tmp/x", ".config/x"}) {
        put_file(here + file, "");
    }
    put_game_folder(here + "old.rpgdir", "", "");
    // This title has 50 characters, and its caption below has 2 + 36 = 38. The game is sorted by
    // that caption, between A.RPG and b.rpg, and not by its file name z. The other game folder has
    // no title and falls back on its file name.
    put_game_folder(here + "z.RPGDIR", "Ab" + std::string(48, 'c'), "");

    // The folder "a" comes before "a b" although a blank sorts before a slash, so the slash of the
    // caption takes no part in the order. A hidden folder is listed even when hidden files are
    // not.
    EXPECT_THAT(captions_in(here),
                ElementsAre("/", "My Documents/", "Games/", ".config/", "a/", "a b/", "zz/",
                            "A.RPG", "Ab" + std::string(36, 'c'), "b.rpg", "old.rpgdir"));
    EXPECT_THAT(captions_in(here, true), testing::Contains(".hidden.rpg"));
    EXPECT_TRUE(fs::is_empty("temp"));
}

TEST(BrowserList, StopsAt256Entries) {
    for (int n = 0; n < 300; ++n) put_file("many/" + std::to_string(n) + ".rpg", "");
    // The limit holds for the whole list, in which the folders that lead here are counted along
    // with the games.
    EXPECT_EQ(captions_in("many/").size(), 256);
}

class Browsing : public testing::Test {
protected:
    Browsing() {
        temp_dir = fs::absolute("temp");
        put_game_folder("top/one.rpgdir", "Bravo", "First game");
        put_game_folder("top/two.rpgdir", "Charlie", "Second game");
        put_game_folder("top/.three.rpgdir", "Delta", "");
        put_game_folder("top/My Documents/sub/deep.rpgdir", "Deep", "");
        // The browser opens in this folder, so a test that adds games to it must do so before
        // calling open().
        browse_last_folder = fs::absolute("top/");
    }

    Driver open() {
        // The result is stored when browse returns, that is, once a key has ended the browser. The
        // driver refers to the fixture, which outlives the drivers local to a test.
        return Driver([this] { chosen = browse("*.rpg"); });
    }

    std::optional<Path> chosen;
};

TEST_F(Browsing, StartsOnTheFirstGameAndJumpsByInitial) {
    // The captions sort as Bravo, Charlie, Cobalt, while the folder names would put this game
    // before Charlie. The first C must therefore reach the second game and the next C this one.
    put_game_folder("top/three.rpgdir", "Cobalt", "Third game");
    Driver browser = open();
    EXPECT_TRUE(comes_to_show(browser, "First game"));
    browser.tap(Key::c);
    EXPECT_TRUE(comes_to_show(browser, "Second game"));
    browser.tap(Key::c);
    EXPECT_TRUE(comes_to_show(browser, "Third game"));
    browser.tap(Key::m);
    EXPECT_TRUE(comes_to_show(browser, "Subdirectory"));
    // End moves to the last entry, below Bravo, so B finds its game only by going round to the
    // top.
    browser.tap({Key::end, Key::b, Key::enter});
    EXPECT_EQ(chosen, fs::absolute("top/one.rpgdir"));
}

TEST_F(Browsing, GoesDownAndUpAndOpensAgainWhereItWasLeft) {
    {
        Driver browser = open();
        browser.tap({Key::m, Key::enter, Key::s, Key::space});
        EXPECT_TRUE(comes_to_show(browser, "Deep"));
        // Inside "sub" the list also holds the folders on the way there, so M finds "My Documents"
        // again and Enter goes back up to it.
        browser.tap({Key::m, Key::enter, Key::escape});
        // An empty choice alone would prove nothing, as it is empty from the start; that the
        // browser has ended shows that Escape was taken.
        EXPECT_TRUE(browser.finished());
        EXPECT_EQ(chosen, std::nullopt);
        EXPECT_EQ(browse_last_folder, fs::absolute("top/My Documents/"));
    }
    Driver browser = open();
    browser.tap(Key::backspace);
    // Delta belongs to the folder whose name starts with a dot, which stays out of the list until
    // Ctrl+H.
    EXPECT_FALSE(comes_to_show(browser, "Delta"));
    browser.tap_together({Key::ctrl, Key::h});
    browser.tap({Key::d, Key::enter});
    EXPECT_EQ(chosen, fs::absolute("top/.three.rpgdir"));
}

TEST_F(Browsing, TheDriveLeadsToTheRootWhichHasNoParent) {
    Driver browser = open();
    browser.tap(Key::home);
    EXPECT_TRUE(comes_to_show(browser, "Drive"));
    // Backspace at the root has no parent to go to, and after F5 the same place must still be
    // listed.
    browser.tap({Key::enter, Key::backspace, Key::f5});
    EXPECT_TRUE(comes_to_show(browser, "Root"));
    browser.tap(Key::escape);
    EXPECT_EQ(browse_last_folder, "/");
}

GameBuilder game_with_script(const std::string& title, int value) {
    GameBuilder game;
    game.general.title = title;
    // The script adds to the variable instead of setting it, so anything left over from an earlier
    // game shows in the sum. With 1 from the first game, the second would end at 21 instead of 20.
    game.general.new_game_script = game.add_script({inc_var(global_var(0), value)}, 0, title);
    return game;
}

TEST(BrowsedGames, FollowEachOtherAndLeaveEachOtherNothing) {
    GameBuilder first = game_with_script("Archive", 1);
    first.palette(0).colors.fill(33);
    first.tileset(0).tiles[0] = builder::Grid::filled(34);
    write_game(first, "a.rpg");
    write_game(game_with_script("Folder", 20), "b.rpgdir");
    write_game(game_with_script("Unpacked", 300), "c.rpg");

    // Without a game on the command line the program starts in the browser, and it returns there
    // when a game is left.
    Play play(CommandLine{});
    play.save_picture("browser");
    play.tap({Key::a, Key::enter});
    EXPECT_EQ(scripted_window.title, "Archive");
    EXPECT_EQ(get_script_name(1), "Archive");
    EXPECT_EQ(play.pixel(110, 110), 33);
    EXPECT_EQ(play.pixel(0, 0), 34);

    for (const auto& [key, title, value] :
         {std::tuple(Key::f, "Folder", 20), std::tuple(Key::u, "Unpacked", 300)}) {
        // State is spoiled while the earlier game still runs: a tag, a timer, the speed, two
        // switches. The chosen game must then start with its own defaults, and with default
        // colours in place of the 33 and 34 of the first.
        set_tag(2040, true);
        plot_timers[3] = {.count = 1000, .speed = 1};
        speed_control = 20;
        walls_off = true;
        script_sfx_mode = true;
        abort_game = AbortGame::to_title;
        play.wait_frames(1);
        EXPECT_EQ(scripted_window.title, "K.E.L.DRA.V.E");

        play.tap({key, Key::enter});
        EXPECT_EQ(scripted_window.title, title);
        EXPECT_EQ(get_script_name(1), title);
        EXPECT_EQ(global[0], value);
        EXPECT_EQ(play.pixel(110, 110),
                  builder::default_sprite_colors()[builder::default_frame_value(4)]);
        EXPECT_EQ(play.pixel(0, 0), builder::default_tile_color(0));
        EXPECT_FALSE(tag_is_on(2040) || walls_off || script_sfx_mode);
        EXPECT_EQ(plot_timers[3].speed, 0);
        EXPECT_EQ(speed_control, 55);
    }
    abort_game = AbortGame::to_title;
    play.wait_frames(1);
    play.cancel();
    EXPECT_EQ(play.exit_code(), 0);
    EXPECT_TRUE(fs::is_empty("temp"));
    // A game kept as a folder must outlive the clearing of the temporary files.
    EXPECT_TRUE(fs::exists("b.rpgdir/game.gen"));
}

}  // namespace
}  // namespace keldrave::test
