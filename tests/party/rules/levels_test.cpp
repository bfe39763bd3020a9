/*
 * Checks how experience turns into levels, and levels into stats, refills and spells. Each test
 * opens a new game with one hero in slot 0. Points can come as an award, which needs a second call
 * to carry the gained levels over to the stats, or as a new total or level, which changes the
 * stats by itself. A loss shows as a negative count of gained levels.
 */
#include "party/rules/levels.h"

#include <climits>

#include <gmock/gmock.h>

#include "data/general/general_data.h"
#include "party/rules/lineup.h"
#include "support/hero_stats.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// At levels 0, 2, 5 and 10 the hero has 100, 117, 145 and 200 HP, and 10, 12, 15 and 20 of both MP
// and attack. The weapon adds 3 to attack.
class Levels : public testing::Test {
protected:
    Levels() {
        GameBuilder game;
        game.item(0).bonus.attack = 3;
        builder::Hero& hero = game.hero(0);
        hero.stats = {.hp = 100, .mp = 10, .attack = 10};
        hero.stats_at_99 = {.hp = 2852, .mp = 285, .attack = 285};
        // Each pair is a spell and the level that teaches it; none means that no level does.
        hero.spell_lists[0] = {.name = "Magic", .spells = {{7, 2}, {8, 3}, {9, builder::none}}};
        hero.spell_lists[3] = {.name = "More", .spells = {{4, 1}}};
        open_game(game);
        fill_party_slot(1, 0);
    }

    static int gained() { return party_stats[0][HeroValue::levels_gained]; }

    static Refilled award(int amount) {
        add_hero_exp(0, amount);
        return apply_level_gain(0);
    }
};

TEST_F(Levels, AnAwardRaisesStatsRefillsAndTeaches) {
    hp(0) = 1;
    maximum(0, Stat::hp) += 1000;
    const Refilled refilled = award(100);

    EXPECT_EQ(level(0), 2);
    EXPECT_EQ(gained(), 2);
    // The 100 points pay 30 for level 0 and 41 for level 1, which leaves 29 of the 54 that level 2
    // costs.
    EXPECT_EQ(experience[0], (Experience{29, 54}));
    EXPECT_EQ(hero_exp_total(0), 100);
    EXPECT_EQ(hero_exp_missing(0), 25);
    EXPECT_TRUE(refilled.hp && refilled.mp);
    // A level adds the difference between two levels' stats, so the 1000 put on top survives: 1100
    // + 17.
    EXPECT_EQ(hp(0), 1117);
    EXPECT_EQ(current(0, Stat::mp), 12);
    EXPECT_EQ(current(0, Stat::attack), 15);
    EXPECT_EQ(level_mp[0], (LevelMp{2, 1}));
    EXPECT_THAT(learned_spells(0), ElementsAre(7, 4));

    hp(0) = 1;
    // Losing points takes no level away: 29 - 50 stays as a debt of -21. The list of learned
    // spells is emptied all the same.
    EXPECT_FALSE(award(-50).hp);
    EXPECT_EQ(experience[0].gathered, -21);
    EXPECT_EQ(hp(0), 1);
    EXPECT_THAT(learned_spells(0), IsEmpty());
}

TEST_F(Levels, TheAuthorsOptionsAndCapsApply) {
    set_option(GameOption::no_level_up_hp_refill, true);
    set_option(GameOption::no_level_up_mp_refill, true);
    set_option(GameOption::level_up_bug, true);
    gen[Gen::first_stat_cap] = 110;
    const Refilled refilled = award(100);

    EXPECT_FALSE(refilled.hp || refilled.mp);
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(maximum(0, Stat::hp), 110);
    EXPECT_EQ(current(0, Stat::mp), 10);
    EXPECT_EQ(level_mp[0], (LevelMp{1}));
    // With level_up_bug on, the weapon's 3 counts once more for each of the two levels.
    EXPECT_EQ(current(0, Stat::attack), 15 + 2 * 3);
}

TEST_F(Levels, ALevelChangeIsAppliedOnce) {
    set_hero_level(0, 98, ForgetSpells::no);
    award(10'000'000);
    EXPECT_EQ(level(0), 99);
    EXPECT_EQ(experience[0].gathered, 9'000'000);
    EXPECT_EQ(hp(0), 2852);

    award(5);
    EXPECT_EQ(experience[0].gathered, 9'000'000);
    EXPECT_EQ(maximum(0, Stat::hp), 2852);

    set_hero_level(0, 10, ForgetSpells::no);
    add_no_exp(0);
    apply_level_gain(0);
    // Setting the level has already brought the maximum down to 200. Applying the change again
    // would take off the same 89 levels twice.
    EXPECT_EQ(maximum(0, Stat::hp), 200);
}

TEST_F(Levels, ATotalAboveTheLevelsCostIsAwardedFromThere) {
    set_hero_level(0, 5, ForgetSpells::no);
    // 716 remain, of which levels 5 to 8 cost 112 + 139 + 172 + 211.
    set_hero_exp_total(0, 1000, ForgetSpells::yes);
    EXPECT_EQ(level(0), 9);
    EXPECT_EQ(gained(), 4);
    EXPECT_EQ(experience[0].gathered, 82);
}

TEST_F(Levels, ALowerTotalTakesLevelsAndTheirSpellsAway) {
    set_hero_level(0, 5, ForgetSpells::no);
    spell_lists[0][0][0] = 0;
    spell_lists[0][0][2] = 10;
    set_hero_exp_total(0, 100, ForgetSpells::yes);

    EXPECT_EQ(level(0), 2);
    EXPECT_EQ(gained(), -3);
    EXPECT_EQ(maximum(0, Stat::hp), 117);
    // Entries hold the spell plus 1, or 0 if it is unknown. Level 2 teaches spell 7 again, the
    // spell of level 3 is forgotten, and the one that no level teaches stays.
    EXPECT_EQ(spell_lists[0][0], (SpellList{8, 0, 10}));
    EXPECT_THAT(learned_spells(0), IsEmpty());

    set_hero_level(0, 0, ForgetSpells::no);
    EXPECT_EQ(spell_lists[0][0][0], 8);
}

TEST_F(Levels, AbsurdLevelsNeitherHangNorOverflow) {
    set_hero_level(0, INT_MAX, ForgetSpells::yes);
    EXPECT_EQ(hero_exp_total(0), INT_MAX);

    level(0) = INT_MIN;
    experience[0] = {0, 30};
    award(INT_MAX);
    // From so far down the level stays below 1 throughout, where each level costs 30.
    EXPECT_EQ(gained(), INT_MAX / 30);

    level(0) = -3;
    experience[0] = {0, 30};
    award(4 * 30 + 40);
    EXPECT_EQ(level(0), 1);
    EXPECT_EQ(experience[0], (Experience{40, 41}));
}

TEST_F(Levels, AnInnRestoresTheActivePartyButMayLeaveTheDead) {
    fill_party_slot(1, 1);
    fill_party_slot(1, 4);
    hp(0) = hp(4) = 1;
    hp(1) = current(0, Stat::mp) = current(1, Stat::mp) = 0;
    level_mp[0] = {};
    set_option(GameOption::inn_skips_dead_heroes, true);

    inn_restore_party();
    // Slot 4 lies outside the active party of slots 0 to 3, so its hero keeps 1 HP.
    EXPECT_THAT((std::array{hp(0), hp(1), hp(4)}), ElementsAre(100, 0, 1));
    EXPECT_EQ(current(0, Stat::mp), 10);
    EXPECT_EQ(current(1, Stat::mp), 0);
    EXPECT_EQ(level_mp[0], (LevelMp{1}));

    set_option(GameOption::inn_skips_dead_heroes, false);
    inn_restore_party();
    EXPECT_EQ(hp(1), 100);
}

}  // namespace
}  // namespace keldrave::test
