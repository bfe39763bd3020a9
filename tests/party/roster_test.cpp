/*
 * Checks the searches through the party, the average level and the test for a dead party. Slots 0
 * to 3 are the active party, later ones the reserve. The tests write straight to the party and to
 * the heroes' stats, and count on starting with an empty party.
 */
#include "party/roster.h"

#include <gtest/gtest.h>

#include "support/hero_stats.h"

namespace keldrave::test {
namespace {

TEST(Roster, SearchesRunEitherWayAndWalkersSkipEmptySlots) {
    party[1] = 5;
    party[3] = 8;
    party[40] = 5;

    EXPECT_EQ(find_party_slot(5), 1);
    // A start above the end searches backwards, and both ends are included.
    EXPECT_EQ(find_party_slot(5, 40, 0), 40);
    EXPECT_EQ(find_party_slot(5, 2, 39), std::nullopt);
    EXPECT_EQ(find_party_slot(any_hero, 2, 40), 3);
    EXPECT_EQ(find_party_slot(empty_slot, 40, 4), 39);
    EXPECT_EQ(count_party_range(0, 40), 3);
    EXPECT_EQ(count_active_heroes(), 2);

    EXPECT_EQ(nth_active_hero_slot(1), 3);
    EXPECT_EQ(nth_active_hero_slot(2), std::nullopt);
    EXPECT_EQ(nth_active_hero_slot(-1), std::nullopt);
    // Positions count from 0 among the filled active slots. Slot 7 lies behind both active heroes,
    // so it ranks with the last.
    EXPECT_EQ(rank_in_active_party(7), 1);
    EXPECT_EQ(rank_in_active_party(-1), std::nullopt);
}

TEST(Roster, AverageLevelRoundsHalvesToEven) {
    EXPECT_EQ(average_party_level(), 0);
    party[0] = party[2] = party[4] = 1;
    level(1) = level(4) = 90;  // An empty slot and the reserve.
    level(0) = 3;
    level(2) = 4;
    // (3 + 4) / 2 = 3.5 goes up to 4, while (3 + 2) / 2 = 2.5 goes down to 2.
    EXPECT_EQ(average_party_level(), 4);
    level(2) = 2;
    EXPECT_EQ(average_party_level(), 2);
}

TEST(Roster, PartyIsDeadWhenNoActiveHeroStands) {
    party[4] = 1;
    hp(4) = 10;
    // A healthy hero in the reserve does not count, and an active party without heroes is dead.
    EXPECT_TRUE(party_all_dead());

    party[2] = 1;
    EXPECT_FALSE(party_all_dead()) << "a hero without maximum HP stands";
    maximum(2, Stat::hp) = 10;
    EXPECT_TRUE(party_all_dead());
    hp(2) = 1;
    EXPECT_FALSE(party_all_dead());
}

}  // namespace
}  // namespace keldrave::test
