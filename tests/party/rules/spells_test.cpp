/*
 * Checks how spells are learned, found through the battle menu and paid for. Learning writes into
 * the hero's spell lists, where an entry holds the spell plus 1, or 0 while it is unknown. Casting
 * is split into a question, whether the hero may cast, and a payment in MP or in charges.
 */
#include "party/rules/spells.h"

#include <climits>

#include <gmock/gmock.h>

#include "party/rules/lineup.h"
#include "support/files.h"
#include "support/hero_stats.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

TEST(Spells, AreLearnedIntoEveryEntryThatWaitsForThem) {
    GameBuilder game;
    game.hero(0).hides_empty_lists = true;
    // The first entry waits for level 30, so an item fills only the entries marked none, here and
    // in list 2.
    game.hero(0).spell_lists[0].spells = {{4, 30}, {4, builder::none}};
    game.hero(0).spell_lists[2].spells = {{4, builder::none}};
    open_game(game);
    fill_party_slot(1, 0);
    EXPECT_TRUE(is_spell_list_hidden(0, load_hero_data(0), 2));

    EXPECT_FALSE(trylearn(0, 6, learned_from_item));
    EXPECT_FALSE(can_learn_spell(0, 0, learned_from_item));
    EXPECT_FALSE(trylearn(0, 0, learned_from_item));
    EXPECT_TRUE(can_learn_spell(0, 5, learned_from_item));
    EXPECT_TRUE(trylearn(0, 5, learned_from_item));
    EXPECT_EQ(spell_lists[0][0], (SpellList{0, 5}));
    EXPECT_EQ(count_spells_in_list(0, 2), 1);
    EXPECT_FALSE(is_spell_list_hidden(0, load_hero_data(0), 2));
    EXPECT_FALSE(trylearn(0, 5, learned_from_item));

    EXPECT_FALSE(trylearn(1, 5, learned_from_item));
    EXPECT_FALSE(trylearn(-1, 5, learned_from_item));
    EXPECT_THAT(log_lines(), testing::ElementsAre("trylearn fail on empty party slot 1",
                                                  "trylearn fail on empty party slot -1"));
}

TEST(Spells, OnlyFourMenuEntriesOpenAList) {
    EXPECT_EQ(spell_list_of_menu_entry(-1), 0);
    EXPECT_EQ(spell_list_of_menu_entry(-4), 3);
    // INT_MIN has no positive counterpart in an int, so an entry must not be negated before its
    // range is known.
    for (const int entry : {0, 1, -5, battle_menu_items, INT_MIN}) {
        EXPECT_EQ(spell_list_of_menu_entry(entry), std::nullopt) << entry;
    }
}

TEST(Spells, FocusTakesAPercentageOffTheCost) {
    EXPECT_EQ(focus_mp_cost(10, -20), 10);
    EXPECT_EQ(focus_mp_cost(10, 50), 5);
    // A quarter of 7 is 1.75, which is cut to 1 before it is taken off.
    EXPECT_EQ(focus_mp_cost(7, 25), 6);
    EXPECT_EQ(focus_mp_cost(10, 100), 0);
    EXPECT_EQ(focus_mp_cost(10, 200), 0) << "not -10";
    // The plain product of these two would overflow an int.
    EXPECT_EQ(focus_mp_cost(32767, INT_MAX), 0);
    EXPECT_EQ(focus_mp_cost(-10, 0), -10) << "a game's own negative cost gives MP";
    EXPECT_EQ(focus_mp_cost(-10, 50), -5);
    EXPECT_EQ(focus_mp_cost(-7, 200), 0) << "not 7";
}

TEST(Spells, ArePaidWithMpOrWithAChargeOfTheirLevel) {
    ListedSpell spell{.caster = 1, .entry = 7, .attack = {.mp_cost = 10}};
    hp(1) = 1;
    maximum(1, Stat::mp) = 20;
    current(1, Stat::mp) = 9;
    current(1, Stat::focus) = 50;
    EXPECT_FALSE(can_cast_outside_battle(spell));
    spell.attack.set(AttackFlag::usable_outside_battle);
    EXPECT_TRUE(can_cast_outside_battle(spell));

    // Focus halves the cost to 5. Paying leaves 9 - 5 = 4 MP, too little for a second time, and a
    // refusal takes nothing.
    EXPECT_TRUE(pay_for_spell(spell));
    EXPECT_FALSE(pay_for_spell(spell));
    EXPECT_EQ(current(1, Stat::mp), 4);

    spell.list_type = SpellListType::level_mp;
    level_mp[1] = {5, 5, 2};
    // Entry 7 draws on the third count of charges.
    EXPECT_TRUE(pay_for_spell(spell));
    hp(1) = 0;
    EXPECT_FALSE(can_cast_outside_battle(spell));
    // Paying does not look at HP, so whoever casts has to ask can_cast_outside_battle first.
    EXPECT_TRUE(pay_for_spell(spell));
    EXPECT_FALSE(pay_for_spell(spell));
    EXPECT_EQ(level_mp[1], (LevelMp{5, 5, 0}));
}

}  // namespace
}  // namespace keldrave::test
