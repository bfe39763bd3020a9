/*
 * Checks how colours reach the display: a palette that is set waits for the next page shown, and a
 * fade steps the displayed colours until they meet their target. The timed fade runs in a driver
 * so that the test can look at it halfway.
 */
#include "core/video/palette.h"

#include <gmock/gmock.h>

#include "core/backend/clock.h"
#include "core/input/frame_timing.h"
#include "core/video/draw.h"
#include "core/video/present.h"
#include "core/video/ui_colors.h"
#include "support/driver.h"

namespace keldrave::test {
namespace {

TEST(Palette, ShowsWithTheNextPage) {
    const VideoAndInput video;
    putpixel(5, 5, 1, 2);
    set_palette({0, 0x102030});
    show_page(2);
    set_palette({0, 0x405060});
    EXPECT_EQ(shown_color(5, 5), 0x102030);
    show_page(2);
    EXPECT_EQ(shown_color(5, 5), 0x405060);
}

TEST(Fades, MoveEachChannelByEightAndEndOnTheTarget) {
    master_palette[0] = 0xff0014;
    double started = 0;
    double ended = 0;
    Driver player([&] {
        set_palette({0x00ff10});
        show_page(0);
        setwait(10);
        dowait();
        started = clock_seconds();
        fade_screen_in();
        ended = clock_seconds();
    });
    player.wait_ms(50);
    // After three steps red is 3 * 8 = 0x18 and green 255 - 24 = 0xe7, while blue has stopped at
    // 0x14.
    EXPECT_THAT(shown_color(0, 0), testing::AnyOf(0x18e714, 0x20df14));  // three or four steps
    player.wait_until_finished();
    EXPECT_EQ(shown_color(0, 0), 0xff0014);
    // 255 / 8 needs 32 steps, and 0.48 s makes that 15 ms each.
    EXPECT_NEAR(ended - started, 0.48, 0.001);
    EXPECT_TRUE(screen_faded_in);
}

TEST(Fades, OutBringsEveryEntryToOneColour) {
    const VideoAndInput video;
    screen_faded_in = true;
    set_palette({0xffffff, 0x123456});
    fade_screen_out(-5, 7, 300);
    // -5 and 300 are held to the range 0 to 255.
    EXPECT_THAT(display_palette(), testing::Each(0x0007ff));
    EXPECT_FALSE(screen_faded_in);
}

TEST(Palette, NearestColourIsTheFirstOfTheClosest) {
    const Palette palette{0xffffff, 0x100000, 0x0a0a00, 0x405060, 0x405060, 0x000a0a};
    EXPECT_EQ(nearest_color(palette, 0x40, 0x50, 0x60), 3);
    // Entries 2 and 5 are both off by 10 in one channel, so the first wins.
    EXPECT_EQ(nearest_color(palette, 10, 10, 10), 2);
}

TEST(FpsOverlay, AppearsAfterASecondAndStaysInThePage) {
    const VideoAndInput video;
    ui_colors[UiColor::text] = 15;
    fps_display = true;
    const auto show_frames = [](int count, int ms) {
        for (int i = 0; i < count; ++i) {
            sleep_ms(ms);
            show_page(2);
        }
    };
    // 33 * 30 = 990 ms is just short of a second; one more frame gives 34 / 1.02 s = 33.3.
    show_frames(33, 30);
    EXPECT_NOT_SHOWN("fps:");
    show_frames(1, 30);
    fps_display = false;
    show_page(2);
    EXPECT_EQ(position_of("fps:33.3"), (Point{256, 191}));
}

}  // namespace
}  // namespace keldrave::test
