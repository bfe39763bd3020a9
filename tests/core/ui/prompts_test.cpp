#include "core/ui/prompts.h"

#include <gmock/gmock.h>

#include "core/video/ui_colors.h"
#include "support/driver.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

class Prompts : public testing::Test {
    void SetUp() override {
        for (int i = 0; i < ui_color_count; ++i) ui_colors[i] = 100 + i;
    }
};

TEST_F(Prompts, AnyKeyButEscapeGoesOnAfterAFatalError) {
    Driver game([] { fatal_error_prompt("font missing"); });
    EXPECT_THAT(find_shown_text("font missing"),
                testing::Optional(testing::FieldsAre(Point{113, 21}, 113)));
    EXPECT_TRUE(game.shows("error and try to continue playing."));
    EXPECT_EQ(game.pixel(310, 190), 123);

    game.tap(Key::enter);
    EXPECT_TRUE(game.finished());
    EXPECT_FALSE(game.exit_code());
}

TEST_F(Prompts, AMessageThatEndsInALongPathStillShowsItsReason) {
    Driver game([] { fatal_error_prompt("font missing from /" + std::string(60, 'x')); });
    EXPECT_TRUE(game.shows("font missing from"));
}

TEST_F(Prompts, EscapeReportsTheFatalErrorAsAFailure) {
    Driver game([] { fatal_error_prompt("font {missing}"); });
    testing::internal::CaptureStdout();
    game.tap(Key::escape);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "font {missing}\n");
    EXPECT_EQ(game.exit_code(), 1);
    EXPECT_FALSE(video_and_input_open());
}

TEST_F(Prompts, ANoticeIsLoggedAndWaitsForAKey) {
    Driver game([] { notice_box("Mind the gap"); });
    game.wait_frames(3);
    EXPECT_TRUE(game.shows("Mind the gap"));
    EXPECT_FALSE(game.finished());
    game.tap(Key::a);
    EXPECT_TRUE(game.finished());
    EXPECT_THAT(log_lines(), testing::ElementsAre("Mind the gap"));
}

}  // namespace
}  // namespace keldrave::test
