/*
 * Collects the distinct results of many random draws to find the exact range of random_spread.
 */
#include "data/combat/spread.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

namespace keldrave::test {
namespace {

using testing::ElementsAre;

std::set<int> spread_values(int n, int percent) {
    std::set<int> values;
    for (int draw = 0; draw < 500; ++draw) values.insert(random_spread(n, percent));
    return values;
}

TEST(RandomSpread, RoundsItsReachToEvenAndExcludesTheTop) {
    EXPECT_THAT(spread_values(3, 10), ElementsAre(3));
    // 10% of 25 is 2.5, which rounds to 2: from 23 up to, but without, 27.
    EXPECT_THAT(spread_values(25, 10), ElementsAre(23, 24, 25, 26));
    EXPECT_THAT(spread_values(-10, 20), ElementsAre(-12, -11, -10, -9));
    // A sum that wrapped past INT_MAX would show up as a negative minimum.
    EXPECT_GT(*spread_values(INT_MAX, 20).begin(), 1'700'000'000);
}

}  // namespace
}  // namespace keldrave::test
