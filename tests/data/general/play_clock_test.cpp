/*
 * Drives the play clock with real sleeps and checks its counting, then the text made from days,
 * hours and minutes. Ticks change four words of gen, which clock_words views in place, so a test
 * can set a time and tick on from it.
 */
#include "data/general/play_clock.h"

#include <algorithm>
#include <climits>
#include <span>

#include <gmock/gmock.h>

#include "core/backend/clock.h"
#include "core/files/game_paths.h"
#include "data/general/general_data.h"
#include "data/text/play_time.h"
#include "support/files.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

std::span<int> clock_words() {
    return std::span(gen).subspan(51, 4);
}

void tick_after(int ms) {
    sleep_ms(ms);
    tick_play_clock();
}

TEST(PlayClock, CountsOneSecondAtATimeAndCarries) {
    // Ends 100 ms into a second: at 350 ms it sleeps 1750 ms. The 800 ms below then stay inside
    // that second, and 200 more cross into the next.
    tick_after(2100 - static_cast<int>(clock_seconds() * 1000) % 1000);
    std::ranges::copy(std::array{5, 23, 59, 59}, clock_words().begin());
    tick_after(800);
    EXPECT_THAT(clock_words(), ElementsAre(5, 23, 59, 59));
    tick_after(200);
    EXPECT_THAT(clock_words(), ElementsAre(6, 0, 0, 0));
    // A late tick counts one second, however many have passed.
    tick_after(5000);
    tick_after(0);
    EXPECT_THAT(clock_words(), ElementsAre(6, 0, 0, 1));

    // INT_MAX leaves 7 when divided by 24 or by 60, and the days stop at 32767.
    std::ranges::fill(clock_words(), INT_MAX);
    gen[Gen::play_days] = 32766;
    tick_after(1000);
    EXPECT_THAT(clock_words(), ElementsAre(32767, 7, 7, 7));
}

TEST(PlayClock, ItsTextLeavesOutEmptyParts) {
    place_game({});
    put_file(game_lump(".stt"), "");
    EXPECT_EQ(play_time_text(0, 2, 1), "2 hours 1 minute ");
    EXPECT_EQ(play_time_text(1, 0, -4), "1 day ");
}

}  // namespace
}  // namespace keldrave::test
