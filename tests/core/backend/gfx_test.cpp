#include "core/backend/gfx.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/backend/enlarge.h"
#include "core/input/video_and_input.h"
#include "core/video/pages.h"
#include "support/backend/scripted_window.h"
#include "support/printing.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(DisplayOptions, EachOneInTurnSizesTheWindow) {
    const struct {
        const char* name;
        int value;
        std::array<int, 3> width_height_letterbox;
    } steps[] = {
        {"other", 1, {640, 400, 0}},   {"border", 1, {640, 440, 20}}, {"zoom", 1, {320, 220, 10}},
        {"border", 2, {320, 200, 0}},  {"depth", 16, {320, 200, 0}},  {"depth", 32, {320, 240, 10}},
        {"border", 0, {320, 240, 10}}, {"zoom", 7, {640, 440, 20}},   {"zoom", 3, {960, 600, 0}},
        {"border", 1, {960, 600, 0}},  {"zoom", 2, {640, 400, 0}},
    };
    for (const auto& [name, value, expected] : steps) {
        gfx_set_option(name, value);
        const DisplayMode& mode = gfx_display_mode();
        EXPECT_EQ((std::array{mode.window_width(), mode.window_height(), mode.letterbox()}),
                  expected)
            << name << ' ' << value;
    }
    gfx_init();
    gfx_close();
    gfx_set_option("zoom", 3);
    EXPECT_EQ(gfx_display_mode().gfx_zoom, 2);
}

TEST(Pointer, IsMeasuredInGamePixelsBelowTheBorder) {
    gfx_set_option("border", 1);
    scripted_window.input.pointer_moved({101, 41});
    EXPECT_EQ(gfx_get_mouse().position, (Point{50, 10}));
    scripted_window.input.pointer_moved({0, 17});
    EXPECT_EQ(gfx_get_mouse().position, (Point{0, -1}));
    gfx_set_mouse({50, 10});
    EXPECT_EQ(scripted_window.input.look_at_mouse()->position, (Point{100, 40}));
}

TEST(JoystickReadings, AxesAreRoundedDown) {
    scripted_window.joysticks[1] = RawJoystick{0b110, -0.005, 0.999};
    EXPECT_THAT(gfx_read_joystick(1).value(), FieldsAre(6, -1, 99));
    EXPECT_THAT(gfx_joystick_record(1).value(), FieldsAre(-1, 99, ElementsAre(false, true)));
    EXPECT_FALSE(gfx_joystick_record(0));
}

TEST(InputLatch, KeepsQuickPressesApartAndSharedScancodesDown) {
    InputLatch latch;
    const auto looks = [&](int count) {
        std::string seen;
        while (std::ssize(seen) < count) seen += latch.look_at_keys()[to_int(Key::up)] ? 'D' : '-';
        return seen;
    };
    for (const bool down : {true, false, true, false, true}) latch.key_changed(Key::up, down);
    EXPECT_EQ(looks(7), "D-D-DDD");
    for (const bool down : {true, false}) latch.key_changed(Key::up, down);
    EXPECT_EQ(looks(2), "DD");
    for (const bool down : {false, false, true, false}) latch.key_changed(Key::up, down);
    EXPECT_EQ(looks(3), "-D-");
}

TEST(VideoAndInput, StartsAfreshForEachGame) {
    for (int game = 0; game < 2; ++game) {
        const VideoAndInput open;
        EXPECT_EQ(video_pages[3][5], 0);
        EXPECT_TRUE(scripted_window.pointer_hidden);
        video_pages[3][5] = 1;
    }
    EXPECT_FALSE(video_and_input_open());
}

// The top left corner of the window for a page that begins with these rows; colour n is digit n.
std::vector<std::string> enlarged(const std::vector<std::string>& rows, const DisplayMode& mode,
                                  int first_row, Point size) {
    VideoPage page{};
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) page[pixel_index(x, y)] = rows[y][x] - '0';
    }
    ColorTable colors;
    std::iota(colors.begin(), colors.end(), '0');
    colors[9] = '1';

    std::vector<std::uint32_t> window(mode.window_width() * mode.window_height(), '.');
    enlarge_page(page, colors, mode, window);
    std::vector<std::string> corner;
    for (int y = first_row; y < first_row + size.y; ++y) {
        const auto row = window.begin() + y * mode.window_width();
        corner.emplace_back(row, row + size.x);
    }
    return corner;
}

TEST(Enlarging, RepeatsPixelsBetweenTheBorders) {
    EXPECT_THAT(
        enlarged({"12", "34"}, {.gfx_zoom = 1, .gfx_border = true, .gfx_smooth = true}, 9, {3, 3}),
        ElementsAre("...", "120", "340"));
    EXPECT_THAT(enlarged({"12", "34"}, {.gfx_zoom = 2, .gfx_border = true}, 19, {5, 4}),
                ElementsAre(".....", "11220", "11220", "33440"));
    EXPECT_THAT(enlarged({}, {.gfx_zoom = 2, .gfx_border = true}, 419, {1, 2}),
                ElementsAre("0", "."));
    EXPECT_THAT(enlarged({"12", "34"}, {.gfx_zoom = 3, .gfx_depth = 32}, 2, {7, 2}),
                ElementsAre("1112220", "3334440"));
}

TEST(Enlarging, SmoothingFollowsDiagonals) {
    EXPECT_THAT(enlarged({"12", "21"}, {.gfx_zoom = 2, .gfx_smooth = true}, 0, {4, 3}),
                ElementsAre("1122", "1222", "2211"));
    EXPECT_THAT(enlarged({"12", "31"}, {.gfx_zoom = 3, .gfx_smooth = true}, 1, {6, 3}),
                ElementsAre("111222", "111122", "331111"));

    // Index 9 has the colour of index 1, which only true colour can tell.
    EXPECT_THAT(enlarged({"21", "93"}, {.gfx_depth = 8, .gfx_smooth = true}, 1, {4, 1}),
                ElementsAre("2211"));
    EXPECT_THAT(enlarged({"21", "93"}, {.gfx_depth = 24, .gfx_smooth = true}, 1, {4, 1}),
                ElementsAre("2111"));
}

TEST(Enlarging, ChangesDrawnOverTheShownPageGiveTheWholeNewPicture) {
    VideoPage shown{};
    for (int i = 0; i < std::ssize(shown); ++i) shown[i] = static_cast<std::uint8_t>(i * 7 % 13);
    VideoPage page = shown;
    for (const Point changed : {Point{15, 0}, Point{16, 7}, Point{0, 100}, Point{319, 199}}) {
        page[pixel_index(changed.x, changed.y)] = 200;
    }
    ColorTable colors;
    std::iota(colors.begin(), colors.end(), 1000);

    for (const DisplayMode& mode :
         {DisplayMode{.gfx_zoom = 1, .gfx_border = true},
          DisplayMode{.gfx_zoom = 2, .gfx_depth = 32}, DisplayMode{.gfx_zoom = 3},
          DisplayMode{.gfx_zoom = 2, .gfx_smooth = true}}) {
        const std::size_t size = mode.window_width() * mode.window_height();
        // One word in, so that the picture does not begin on a 16-byte boundary.
        for (const std::size_t offset : {0, 1}) {
            SCOPED_TRACE(fmt::format("zoom {}, offset {}", mode.gfx_zoom, offset));
            std::vector<std::uint32_t> whole(size + offset, 7);
            std::vector<std::uint32_t> updated(size + offset, 7);
            const std::span whole_window = std::span(whole).subspan(offset);
            const std::span updated_window = std::span(updated).subspan(offset);
            enlarge_page(page, colors, mode, whole_window);
            enlarge_page(shown, colors, mode, updated_window);
            enlarge_changes(shown, page, colors, mode, updated_window);
            EXPECT_EQ(updated, whole);

            if (mode.gfx_smooth) continue;
            // Nothing changed, so nothing is written.
            std::vector<std::uint32_t> untouched(size, 7);
            enlarge_changes(page, page, colors, mode, untouched);
            EXPECT_EQ(std::ranges::count(untouched, 7), std::ssize(untouched));
        }
    }
}

}  // namespace
}  // namespace keldrave::test
