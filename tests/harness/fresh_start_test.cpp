// The reset between two cases, which the fuzzer also runs between two inputs.

#include "support/fresh_start.h"

#include <gmock/gmock.h>

#include "core/backend/clock.h"
#include "core/backend/gfx.h"
#include "core/input/video_and_input.h"
#include "support/backend/scripted_window.h"

namespace keldrave::test {
namespace {

TEST(FreshStart, TheWindowAndTheProgramsViewOfItStartAgainTogether) {
    const double start = clock_seconds();
    gfx_set_option("zoom", 3);
    { const VideoAndInput first_run; }
    // Moves the clock on, so that the comparison with start below can fail if the reset leaves it
    // alone.
    sleep_ms(5000);
    start_as_new_process();
    EXPECT_FALSE(scripted_window.mode);
    EXPECT_EQ(clock_seconds(), start);

    // The reset has to make options count again, or the zoom of 3 would remain.
    gfx_set_option("zoom", 1);
    const VideoAndInput second_run;
    ASSERT_TRUE(scripted_window.mode);
    EXPECT_EQ(scripted_window.mode->gfx_zoom, 1) << "the options count again";
    gfx_toggle_windowed();
    // One toggle ends in full screen only if the second run began in a window.
    EXPECT_FALSE(scripted_window.mode->gfx_windowed);
}

}  // namespace
}  // namespace keldrave::test
