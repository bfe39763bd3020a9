#include "data/general/tags.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "data/combat/spread.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Tags, Conditions) {
    set_tag(1, true);
    set_tag(5, true);
    set_tag(2047, true);
    for (const bool fallback : {false, true}) {
        for (const int condition : {-1, 5, -6, 2047}) {
            EXPECT_TRUE(check_tag_condition(condition, fallback)) << condition;
        }
        for (const int condition : {1, -5, 6, -2047}) {
            EXPECT_FALSE(check_tag_condition(condition, fallback)) << condition;
        }
        for (const int condition : {0, 2048, -2048, INT_MIN}) {
            EXPECT_EQ(check_tag_condition(condition, fallback), fallback) << condition;
        }
    }
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST(Tags, SettingsLeaveTags0And1Alone) {
    for (const int setting : {0, 1, 2, 3, 17, -3, INT_MIN}) apply_tag_setting(setting);
    toggle_named_tag(1);
    toggle_named_tag(4);
    EXPECT_EQ(tags[0], 4 + 16);
    EXPECT_EQ(tags[1], 2);
}

std::set<int> spread_values(int n, int percent) {
    std::set<int> values;
    for (int draw = 0; draw < 500; ++draw) values.insert(random_spread(n, percent));
    return values;
}

TEST(RandomSpread, RoundsItsReachToEvenAndExcludesTheTop) {
    EXPECT_THAT(spread_values(3, 10), ElementsAre(3));
    EXPECT_THAT(spread_values(25, 10), ElementsAre(23, 24, 25, 26));
    EXPECT_THAT(spread_values(-10, 20), ElementsAre(-12, -11, -10, -9));
    EXPECT_GT(*spread_values(INT_MAX, 20).begin(), 1'700'000'000);
}

}  // namespace
}  // namespace keldrave::test
