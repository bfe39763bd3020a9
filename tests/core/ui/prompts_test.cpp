/*
 * Checks the message screens for fatal errors and notices: what they show, which keys end them,
 * and what is left behind in the log, on standard output and in the exit code. Each prompt runs
 * inside a Driver, which tells a normal return from an end of the program.
 */
#include "core/ui/prompts.h"

#include <gmock/gmock.h>

#include "core/video/ui_colors.h"
#include "support/driver.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

class Prompts : public testing::Test {
    void SetUp() override {
        // Makes colors traceable: 113 on the screen is entry 13, and 123 is entry 23.
        for (int i = 0; i < ui_color_count; ++i) ui_colors[i] = 100 + i;
    }
};

TEST_F(Prompts, AnyKeyButEscapeGoesOnAfterAFatalError) {
    Driver player([] { fatal_error_prompt("font missing"); });
    EXPECT_THAT(find_shown_text("font missing"),
                testing::Optional(testing::FieldsAre(Point{113, 21}, 113)));
    EXPECT_SHOWN("error and try to continue playing.");
    EXPECT_EQ(player.pixel(310, 190), 123);

    player.tap(Key::enter);
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.exit_code());
}

TEST_F(Prompts, AMessageThatEndsInALongPathStillShowsItsReason) {
    // The path has no space to break at.
    Driver player([] { fatal_error_prompt("font missing from /" + std::string(60, 'x')); });
    EXPECT_SHOWN("font missing from");
}

TEST_F(Prompts, EscapeReportsTheFatalErrorAsAFailure) {
    // The braces must come out as they are, not be taken for a format field.
    Driver player([] { fatal_error_prompt("font {missing}"); });
    testing::internal::CaptureStdout();
    player.tap(Key::escape);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "font {missing}\n");
    EXPECT_EQ(player.exit_code(), 1);
    EXPECT_FALSE(video_and_input_open());
}

TEST_F(Prompts, ANoticeIsLoggedAndWaitsForAKey) {
    Driver player([] { notice_box("Mind the gap"); });
    player.wait_frames(3);
    EXPECT_SHOWN("Mind the gap");
    EXPECT_FALSE(player.finished());
    player.tap(Key::a);
    EXPECT_TRUE(player.finished());
    EXPECT_THAT(log_lines(), testing::ElementsAre("Mind the gap"));
}

}  // namespace
}  // namespace keldrave::test
