// The tests' own tools: every other test trusts them.

#include "support/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "core/backend/clock.h"
#include "core/input/ticks.h"
#include "core/video/palette.h"
#include "core/video/present.h"
#include "core/video/text.h"

namespace keldrave::test {
namespace {

TEST(Driver, ATapIsSeenOnceAtAnyPaceAndSurvivesAFadeAndAFlush) {
    for (const int frame_ms : {18, 55}) {
        int presses = 0;
        Driver player(ticks(
            [&] {
                presses += control_pressed(Control::use);
                // The second tap leads into the fade and then blocks in wait_for_key. The third
                // tap is the one that returns from there, and it must be neither lost nor counted
                // again by the loop.
                if (presses != 2 || !control_pressed(Control::use)) return;
                fade_screen_out();
                poll_keys();
                presses += wait_for_key() == Key::space;
            },
            frame_ms));
        for (int tap = 1; tap <= 30; ++tap) {
            player.tap(Key::space);
            ASSERT_EQ(presses, tap);
        }
        // With no more taps, a press that was seen late or twice would show here.
        player.wait_frames(20);
        EXPECT_EQ(presses, 30);
    }
}

TEST(Driver, AnHourPassesAtTheLoopsPace) {
    int frames = 0;
    Driver player(ticks([&] { ++frames; }, 18));
    player.wait_ms(3'600'000);
    // 3,600,000 ms at 18 ms a frame make 200,000 frames.
    EXPECT_NEAR(frames, 200'000, 2);
}

TEST(Driver, UnwindsWhatIsStillRunningAndPassesErrorsOn) {
    auto resource = std::make_shared<int>();
    const std::weak_ptr<int> watcher = resource;
    {
        Driver player([&] {
            // The program's own stack now holds the only owner, so the watcher expires only if
            // destroying the driver unwinds that stack.
            const auto held = std::move(resource);
            wait_for_key();
        });
        EXPECT_FALSE(watcher.expired());
    }
    EXPECT_TRUE(watcher.expired());

    Driver player([] {
        wait_for_key();
        throw std::logic_error("broken");
    });
    // The program still waits for a key, so this has to give up. The tap then lets it go on to its
    // throw, which comes out of the tap itself.
    EXPECT_NONFATAL_FAILURE(player.wait_until_finished(), "the time ran out");
    EXPECT_THROW(player.tap(Key::a), std::logic_error);
    EXPECT_EQ(player.exit_code(), std::nullopt);
}

TEST(Driver, ReadsTheTextOnTheScreen) {
    Driver player([] {
        video_pages[0].fill(9);
        print_text_outlined("Save 12 games", 3, 50, 7, 0);
        set_text_color(5, 6);
        // Four letters of 8 pixels from 288 end exactly at the right edge, 320, and the line ends
        // at the bottom, 200.
        print_text("Quit", 288, 192, 0);
        show_page(0);
    });
    // The place is that of the first visible character: 3 + 5 * 8, plus 1 for the outline, is 44.
    EXPECT_THAT(find_shown_text(" 12 games").value(), testing::FieldsAre(Point{44, 51}, 7));
    EXPECT_TRUE(player.shows("Quit"));
    for (const char* absent : {"save", "Save 13", "S ve", "Quit!", ""}) {
        EXPECT_FALSE(player.shows(absent)) << absent;
    }
    EXPECT_EQ(all_shown_text(), "Save 12 games\nQuit\n");
}

}  // namespace
}  // namespace keldrave::test
