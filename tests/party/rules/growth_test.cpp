/*
 * Checks the growth formulas for stats, experience and level MP at ordinary levels and at the
 * extremes, where negative levels must give harmless values and huge ones must not overflow.
 */
#include "party/rules/growth.h"

#include <climits>

#include <gtest/gtest.h>

namespace keldrave::test {
namespace {

TEST(Growth, StatsRunFromTheirFirstValueToTheirLast) {
    EXPECT_EQ(stat_at_level(0, 10, 500), 10);
    EXPECT_EQ(stat_at_level(99, 10, 500), 500);
    // Growth is slower at first: a straight line would be at 50 by now.
    EXPECT_EQ(stat_at_level(50, 0, 100), 33);
    EXPECT_EQ(stat_at_level(-1, 10, 500), 0);
    EXPECT_EQ(stat_at_level(INT_MAX, 10, 500), INT_MAX);
}

TEST(Growth, EachLevelCostsAFifthMoreUpToAMillion) {
    const std::pair<int, int> costs[] = {{-5, 30}, {0, 30},         {1, 41},
                                         {4, 89},  {54, 1'000'000}, {INT_MAX, 1'000'000}};
    for (const auto& [level, cost] : costs) EXPECT_EQ(exp_for_next_level(level), cost) << level;
    EXPECT_LT(exp_for_next_level(53), 1'000'000);

    EXPECT_EQ(exp_to_reach_level(-1), 0);
    // The sum of the costs at levels 0 to 4: 30 + 41 + 54 + 70 + 89. From level 54 on, each level
    // adds a flat million.
    EXPECT_EQ(exp_to_reach_level(5), 284);
    EXPECT_EQ(exp_to_reach_level(99), 50'183'838);
    EXPECT_EQ(exp_to_reach_level(INT_MAX), INT_MAX);
}

TEST(Growth, LevelMpIsDealtOutInLengtheningRounds) {
    // Each level from 0 on deals out one charge. The rounds go to one MP level, then two, up to
    // eight, which takes 36 charges, and then start again with one. At level 99 that is 100 = 36 +
    // 36 + 28, so the first gets 8 + 8 + 7 = 23.
    const std::pair<int, LevelMp> cases[] = {
        {-1, {}},
        {0, {1}},
        {5, {3, 2, 1}},
        {7, {4, 3, 1}},
        {20, {6, 5, 4, 3, 2, 1}},
        {35, {8, 7, 6, 5, 4, 3, 2, 1}},
        {36, {9, 7, 6, 5, 4, 3, 2, 1}},
        {99, {23, 20, 17, 14, 11, 8, 5, 2}},
    };
    for (const auto& [level, charges] : cases)
        EXPECT_EQ(level_mp_at_level(level), charges) << level;
    // The last MP level gets one charge in each full cycle of 36.
    EXPECT_EQ(level_mp_at_level(INT_MAX).back(), INT_MAX / 36);
}

}  // namespace
}  // namespace keldrave::test
