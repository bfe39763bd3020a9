/*
 * Checks run_screen, the loop behind menu screens: it updates, restores the background, draws and
 * shows a frame until the update step asks to leave. Pixels in the top row reveal what each frame
 * was drawn over, since every step paints its own spot. The other tests cover the options and the
 * pace.
 */
#include "core/ui/screen_loop.h"

#include <gmock/gmock.h>

#include "core/backend/clock.h"
#include "core/input/controls.h"
#include "core/input/frame_timing.h"
#include "core/video/draw.h"
#include "support/driver.h"

namespace keldrave::test {
namespace {

ScreenStep leave_on_cancel() {
    return control_pressed(Control::cancel) ? ScreenStep::leave : ScreenStep::stay;
}

TEST(ScreenLoop, EachFrameIsDrawnOverThePictureItOpenedOn) {
    const auto inner_screen = [] {
        run_screen(leave_on_cancel, [](Blink) { putpixel(3, 0, 7); });
        // The outer update asks for cancel right after this screen returns. Without clearing, the
        // Escape that closed the inner screen would close the outer one as well.
        clear_controls();
    };
    const auto update = [&] {
        if (control_pressed(Control::use)) inner_screen();
        return leave_on_cancel();
    };
    Driver player([&] {
        set_default_controls();
        putpixel(0, 0, 5, visible_page);
        run_screen(update, [](Blink blink) { putpixel(1 + to_int(blink), 0, 6); });
    });
    const auto row = [&] {
        return std::vector{player.pixel(0, 0), player.pixel(1, 0), player.pixel(2, 0),
                           player.pixel(3, 0)};
    };

    // Only one blink pixel shows at a time, because each frame starts again from the background,
    // here the 5.
    EXPECT_EQ(row(), (std::vector{5, 0, 6, 0}));
    player.wait_frames(1);
    EXPECT_EQ(row(), (std::vector{5, 6, 0, 0}));
    player.tap(Key::enter);
    // The inner screen opened on the outer one's last frame, so the 6 stays and does not blink.
    EXPECT_EQ(row(), (std::vector{5, 6, 0, 7}));
    player.tap(Key::escape);
    EXPECT_EQ(row(), (std::vector{5, 0, 6, 0}));
    player.tap(Key::escape);
    EXPECT_TRUE(player.finished());
}

TEST(ScreenLoop, OptionsChooseTheBackgroundAndAddSteps) {
    std::string steps;
    Driver player([&] {
        set_default_controls();
        putpixel(0, 0, 5, visible_page);
        run_screen(leave_on_cancel, [&](Blink) { steps += "draw "; },
                   {.background = &blank_page,
                    .reads_controls = false,
                    .after_poll = [&] { steps += "poll "; },
                    .after_show = [&] { steps += std::to_string(frames_shown()); }});
    });
    EXPECT_EQ(steps, "poll draw 1");
    EXPECT_EQ(player.pixel(0, 0), 0);
    player.tap(Key::escape);
    // With reads_controls off, Escape never becomes a cancel, so the screen stays.
    EXPECT_FALSE(player.finished());
}

TEST(ScreenLoop, FollowsTheGameSpeed) {
    Driver player([] { run_screen(leave_on_cancel, [](Blink) {}); });
    speed_control = 100;
    // Lets the frame already under way finish at the old speed; the ten after it take 100 ms each.
    player.wait_frames(2);
    const double start = clock_seconds();
    player.wait_frames(10);
    EXPECT_NEAR(clock_seconds() - start, 1.0, 0.01);
}

}  // namespace
}  // namespace keldrave::test
