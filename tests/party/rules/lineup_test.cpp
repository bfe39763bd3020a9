/*
 * Checks how heroes join, leave and change places in the party. What belongs to a slot is spread
 * over several global tables, such as stats, equipment, spells and lock bits, which have to change
 * together. Slots 0 to 3 are the active party, and those from 4 to 40 are the reserve. The party
 * table holds a hero's id plus 1, or 0 for an empty slot.
 */
#include "party/rules/lineup.h"

#include <tuple>

#include <gmock/gmock.h>

#include "support/files.h"
#include "support/hero_stats.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

// Hero + 1.
enum { plain = 1, mage, drifter };

class Lineup : public testing::Test {
protected:
    Lineup() {
        GameBuilder game;
        game.item(2) = {.weapon_attack = 4, .weapon_picture = 6, .bonus = {.hp = 7}};
        game.hero(mage - 1) = {.name = "Mage",
                               .battle_picture = 2,
                               .walk_palette = 3,
                               .level = 5,
                               .weapon = 2,
                               .stats = {.hp = 100},
                               .stats_at_99 = builder::Stats{.hp = 2852},
                               .traits = {.weak_to = {0}}};
        auto& lists = game.hero(mage - 1).spell_lists;
        lists[1] = {.name = "Fire", .spells = {{10, 5}, {11, 6}, {12, builder::none}}};
        lists[3].name = "Ice";
        game.hero(drifter - 1).level = builder::none;
        open_game(game);
    }

    // Gathers copies of the slot's entries, so that a table left out of a swap shows up as a
    // difference.
    static auto contents_of(PartySlot slot) {
        return std::tuple(party[slot], party_stats[slot], hero_names[slot], equipment[slot],
                          spell_lists[slot], level_mp[slot], battle_menu[slot], experience[slot],
                          hero_bits[slot], is_slot_locked(slot));
    }
};

TEST_F(Lineup, AJoiningHeroOverwritesTheSlotFromTheDefinition) {
    // These values stand for the remains of an earlier hero, which joining has to overwrite.
    equipment[2].fill(9);
    spell_lists[2][1].fill(9);
    hero_bits[2].words.fill(9);
    party_stats[2][HeroValue::levels_gained] = 9;
    party_lock_bits[0] = 0b1110;
    fill_party_slot(mage, 2);

    EXPECT_EQ(party[2], mage);
    EXPECT_EQ(hero_names[2], "Mage");
    // 145 HP at level 5, and the weapon's 7. Then come the level, the looks and the default weapon.
    EXPECT_THAT(party_stats[2].current,
                ElementsAre(152, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 6, 2, -1, 3));
    EXPECT_THAT(party_stats[2].maximum,
                ElementsAre(152, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 3, 0));
    EXPECT_EQ(equipment[2], (Equipment{3}));
    // Attack 4 is stored as 5, and spell list n as -(n + 1), so lists 1 and 3 give -2 and -4.
    EXPECT_EQ(battle_menu[2], (BattleMenu{5, -2, -4, -10}));
    EXPECT_EQ(spell_lists[2][1], (SpellList{11}));
    EXPECT_EQ(level_mp[2], (LevelMp{3, 2, 1}));
    EXPECT_EQ(experience[2], (Experience{0, 112}));
    // The weakness sets bit 0 of the first word. Joining rewrites three words and leaves the last
    // two alone.
    EXPECT_THAT(hero_bits[2].words, ElementsAre(1, 0, 0, 9, 9));
    EXPECT_EQ(party_lock_bits[0], 0b1010);
}

TEST_F(Lineup, AHeroWithoutALevelTakesThePartysAverage) {
    fill_party_slot(mage, 0, 3);
    fill_party_slot(plain, 1, 4);
    fill_party_slot(drifter, 2);
    // The average of 3 and 4 is rounded up.
    EXPECT_EQ(level(2), 4);
}

TEST_F(Lineup, AHeroThatTheGameLacksJoinsEmpty) {
    // The slot is taken although record 49 cannot be read. Weapon 0 and attack 0 fill in, each
    // stored plus 1.
    fill_party_slot(50, 0);
    EXPECT_EQ(party[0], 50);
    EXPECT_EQ(equipment[0], (Equipment{1}));
    EXPECT_EQ(battle_menu[0], (BattleMenu{1, -10}));
    EXPECT_THAT(log_lines(), ElementsAre("DeSerHeroDef: fail on record:49"));
}

TEST_F(Lineup, SwappingExchangesEverything) {
    fill_party_slot(mage, 0);
    fill_party_slot(plain, 40);
    set_hero_locked(mage, true);
    const auto first = contents_of(0);
    const auto last = contents_of(40);

    swap_party_slots(0, 0);
    swap_party_slots(0, 40);
    EXPECT_TRUE(contents_of(0) == last);
    EXPECT_TRUE(contents_of(40) == first);
    EXPECT_TRUE(is_slot_locked(40));
}

TEST_F(Lineup, TheActivePartyIsNeverLeftEmpty) {
    fill_party_slot(mage, 2);
    fill_party_slot(plain, 7);
    // The mage goes to the far end of the reserve, slot 40. That would empty the active party, so
    // the hero in slot 7 is brought to slot 0.
    move_hero_to_reserve(mage);
    EXPECT_EQ(party[40], mage);
    EXPECT_EQ(party[0], plain);

    remove_hero(plain);
    EXPECT_EQ(party[0], mage);
    // The last hero of all cannot be removed.
    remove_hero(mage);
    EXPECT_EQ(party[0], mage);
}

TEST_F(Lineup, TheHighestCopyOfAHeroMovesInWhileThereIsRoom) {
    for (const PartySlot slot : {0, 1, 3, 5, 9}) fill_party_slot(mage, slot);
    move_hero_to_active_party(mage);
    // The first call took the copy in slot 9 to the gap at 2. The active party is now full, so the
    // copy in slot 5 stays.
    move_hero_to_active_party(mage);
    EXPECT_THAT((std::array{party[2], party[5], party[9]}), ElementsAre(mage, mage, 0));
}

}  // namespace
}  // namespace keldrave::test
