// The program as a player meets it: a window, real keys, the real mixer and the sample game.
// Each key waits for the effect of the one before, so the machine's speed does not matter.

#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "core/backend/display.h"
#include "program/onlooker.h"
#include "program/real_program.h"
#include "sample/sample_game.h"
#include "sdl/virtual_display.h"
#include "support/files.h"
#include "support/printing.h"
#include "support/recording.h"

namespace keldrave::test {
namespace {

namespace fs = std::filesystem;
using builder::GameBuilder;
using testing::StartsWith;

constexpr Point usual_window{640, 400};

constexpr std::string_view first_stop = "Two steps down.";
constexpr std::string_view on_full_screen = "Now it is large.";
constexpr std::string_view in_window_again = "Now it is small.";
constexpr std::string_view second_stop = "One step to the right.";
constexpr std::string_view quit_question = "Quit Playing?";

// The text is its last line, and once that is there a single key closes a box.
int add_box(GameBuilder& game, std::string_view text, int next_box = builder::none) {
    const int id = game.boxes.rbegin()->first + 1;
    game.box(id) = {.lines = {"", "", "", "", "", "", "", std::string(text)}, .next_box = next_box};
    return id;
}

// The story is played elsewhere. Here two stops near the start take the place of the opening and
// the villagers. Each shows its text when it is stepped on, and only once.
GameBuilder sample_with_two_stops() {
    GameBuilder game = sample::sample_game();
    game.general.new_game_script = 0;
    const auto [x, y] = game.general.start;
    builder::Map& map = game.map(game.general.start_map);
    map.placed_npcs.clear();
    map.walls.fill({x, y, 2, 3}, 0);

    int mark = 900;
    const auto add_stop = [&](builder::Xy tile, int box) {
        map.add_npc(
            tile,
            {.text_box = box, .activation = builder::Activation::step_on, .one_time = mark++});
    };
    const int later_boxes = add_box(game, on_full_screen, add_box(game, in_window_again));
    add_stop({x, y + 2}, add_box(game, first_stop, later_boxes));
    add_stop({x + 1, y + 2}, add_box(game, second_stop));
    return game;
}

class RealProgram : public testing::Test {
protected:
    void SetUp() override {
        game_.write_archive("lamp.rpg");
        start_virtual_display();
        record_audio();
    }

    Picture in_colors(std::string_view indices) {
        Picture picture;
        for (const unsigned char index : indices) {
            picture.push_back(game_.master_palette(0).colors[index]);
        }
        return picture;
    }

    void see_the_title() {
        const builder::Grid& backdrop = game_.backdrop(game_.general.title_backdrop).picture;
        const Picture title = in_colors(backdrop.bytes(screen_width, screen_height));
        ASSERT_TRUE(eventually([&] { return window_title() == game_.general.title; }));
        ASSERT_EQ(window_size(), usual_window);
        give_window_focus();
        player_.find_window();
        ASSERT_TRUE(player_.wait_until([&] { return player_.picture() == title; }));
    }

    void walk_to(std::string_view stop, const char* arrow) {
        hold_key(arrow);
        ASSERT_TRUE(player_.wait_for(stop));
        release_key(arrow);
    }

    // The Enter in it also turns to the next text box.
    void switch_screen(bool full, std::string_view next_box) {
        tap_keys({"Alt_L", "Return"});
        ASSERT_TRUE(eventually([&] { return full_screen_requested() == full; }));
        resize_window(full ? desktop_size : usual_window);
        player_.find_window();
        ASSERT_TRUE(player_.wait_for(next_box));
    }

    void read_the_first_stop() {
        ASSERT_NO_FATAL_FAILURE(switch_screen(true, on_full_screen));
        ASSERT_NO_FATAL_FAILURE(switch_screen(false, in_window_again));
        tap_keys({"Return"});
        ASSERT_TRUE(player_.wait_until_gone(in_window_again));
    }

    void save_from_the_menu() {
        tap_keys({"Escape"});
        ASSERT_TRUE(player_.select("Save"));
        tap_keys({"Return"});
        ASSERT_TRUE(player_.wait_until([&] { return player_.selection() == "CANCEL"; }));
        tap_keys({"Down"});
        ASSERT_TRUE(player_.wait_until([&] { return player_.selection() != "CANCEL"; }));
        tap_keys({"Return"});
        ASSERT_TRUE(player_.wait_until_gone("CANCEL"));

        const std::string slot = file_bytes("lamp.sav");
        const auto [x, y] = game_.general.start;
        EXPECT_EQ(slot.size(), 60000U);
        EXPECT_EQ(slot.substr(0, 10), words({3, game_.general.start_map, 20 * x, 20 * (y + 2), 2}));
    }

    void ask_to_quit() {
        ASSERT_TRUE(player_.select("Quit"));
        tap_keys({"Return"});
        ASSERT_TRUE(player_.wait_for(quit_question));
    }

    // The window comes to hold just what the file does: all that moves here comes round again.
    void take_a_screenshot() {
        constexpr std::size_t header_size = 54 + 1024;
        tap_keys({"F12"});
        std::string bmp;
        ASSERT_TRUE(eventually([&] {
            bmp = file_bytes("lamp0000.bmp");
            return bmp.size() == header_size + std::size_t{screen_width} * screen_height;
        }));
        EXPECT_THAT(bmp, StartsWith("BM"));
        std::string rows;
        for (int y = screen_height - 1; y >= 0; --y) {
            rows += bmp.substr(header_size + std::size_t{screen_width} * y, screen_width);
        }
        const Picture screenshot = in_colors(rows);
        ASSERT_TRUE(player_.wait_until([&] { return player_.picture() == screenshot; }));
    }

    // If the arrow is let go late it skips the title, but Escape leaves the load screen as well.
    void quit(ChildProcess& program) {
        hold_key("Left");
        ASSERT_TRUE(player_.wait_until_gone(quit_question));
        release_key("Left");
        ASSERT_TRUE(eventually([&] {
            tap_keys({"Escape"});
            return program.exit_code().has_value();
        }));
    }

    // The cursor starts on it.
    void load_the_first_slot() {
        tap_keys({"Return"});
        ASSERT_TRUE(player_.wait_for("New Game"));
        tap_keys({"Return"});
        ASSERT_TRUE(player_.wait_until_gone("New Game"));
    }

    GameBuilder game_ = sample_with_two_stops();
    Onlooker player_{game_.master_palette(0)};
};

TEST_F(RealProgram, PlaysSavesAndLoadsTheSample) {
    ChildProcess first_run = start_program("lamp.rpg");
    ASSERT_NO_FATAL_FAILURE(see_the_title());
    EXPECT_FALSE(fs::is_empty("temp"));
    EXPECT_TRUE(eventually(sound_was_heard));
    tap_keys({"Return"});
    ASSERT_NO_FATAL_FAILURE(walk_to(first_stop, "Down"));
    ASSERT_NO_FATAL_FAILURE(read_the_first_stop());
    ASSERT_NO_FATAL_FAILURE(save_from_the_menu());
    ASSERT_NO_FATAL_FAILURE(ask_to_quit());
    ASSERT_NO_FATAL_FAILURE(take_a_screenshot());
    ASSERT_NO_FATAL_FAILURE(quit(first_run));
    EXPECT_EQ(first_run.exit_code(), 0);
    EXPECT_TRUE(fs::is_empty("temp"));

    ChildProcess second_run = start_program("lamp.rpg");
    ASSERT_NO_FATAL_FAILURE(see_the_title());
    ASSERT_NO_FATAL_FAILURE(load_the_first_slot());
    ASSERT_NO_FATAL_FAILURE(walk_to(second_stop, "Right"));
    press_close_button();
    EXPECT_EQ(second_run.wait(), 0);
    EXPECT_TRUE(fs::is_empty("temp"));

    const auto start = StartsWith("Playing game lamp");
    EXPECT_THAT(log_lines(), testing::ElementsAre(start, start));
}

}  // namespace
}  // namespace keldrave::test
