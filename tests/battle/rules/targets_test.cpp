/*
 * Checks who can be aimed at and who is chosen. valid_targets() narrows the combatants to those
 * that the attack's class and flags allow, pick_target() takes one of them by preference, and
 * auto_target() writes a whole list into the battle. The fixture places a dead hero and two
 * enemies that are each hidden from one side, so a class gives different lists to a hero and to an
 * enemy.
 */
#include "battle/rules/targets.h"

#include <map>

#include "battle/arena.h"

namespace keldrave::test {
namespace {

// Heroes 0..2, of whom 1 is dead. Enemies 4..7, of whom the heroes cannot see 6 nor the enemies 7.
class Targets : public Arena {
protected:
    Targets() {
        game.enemy(1).hidden_from_heroes = true;
        game.enemy(2).hidden_from_enemies = true;
        line_up({0, 0, 1, 2});
        set_up(3);
        hp(1) = 0;
        // The dead hero is off the screen too, yet the classes that include the dead still find
        // it.
        battle.sprites[1].visible = false;
    }

    TargetList valid(CombatantId attacker) {
        return list_of(valid_targets(battle, attacker, attack));
    }

    // The target class stays as the test last left it; the default is the foes, as the first picks
    // show.
    std::optional<CombatantId> pick(CombatantId attacker, TargetPreference preference) {
        attack.target_preference = preference;
        return pick_target(battle, valid_targets(battle, attacker, attack), attacker, attack);
    }

    AttackData attack;
};

TEST_F(Targets, EachClassForAHeroAndForAnEnemy) {
    for (const CombatantId id : {0, 4}) {
        // One memory serves both sides, with bit n for combatant n: damagers 1, 2 and 5, targeted
        // 6 and 7, remembered 1 and 4. Hero 1 drops out as dead, and of 6 and 7 each side gets the
        // one it can see.
        battle.combatants[id].memory = {.last_damager = 5,
                                        .damagers = 0b0010'0110,
                                        .targeted = 0b1100'0000,
                                        .remembered = 0b0001'0010};
    }
    const std::vector<std::pair<TargetList, TargetList>> by_class{
        {{4, 5, 7}, {0, 2}},                 // foes
        {{0, 2}, {4, 5, 6}},                 // allies
        {{0}, {4}},                          // self
        {{0, 2, 4, 5, 7}, {0, 2, 4, 5, 6}},  // everyone
        {{0, 1, 2}, {4, 5, 6}},              // allies with the dead
        {{2}, {5, 6}},                       // other allies
        {{5}, {5}},                          // last damager
        {{2, 5}, {2, 5}},                    // all damagers
        {{7}, {6}},                          // previous targets
        {{4}, {4}},                          // remembered targets
        {{1}, {}},                           // dead allies
        {{}, {}},                            // no such class
    };
    for (int kind = 0; kind < std::ssize(by_class); ++kind) {
        attack.target_class = TargetClass{kind};
        EXPECT_EQ(std::pair(valid(0), valid(4)), by_class[kind]) << "class " << kind;
    }

    attack.target_class = TargetClass::everyone;
    attack.set(AttackFlag{38});  // Spares the second enemy,
    attack.set(AttackFlag{47});  // and the third hero.
    // Of 0, 2, 4, 5 and 7 the two flags strike out 5 and 2.
    EXPECT_EQ(valid(0), (TargetList{0, 4, 7}));
}

TEST_F(Targets, Preferences) {
    using enum TargetPreference;
    hp(4) = 40;                              // of 100; its feet are at y 64, the hero's at 122
    hp(5) = 50, maximum(5, Stat::hp) = 500;  // 109
    hp(7) = 9;                               // of 10; 199
    maximum(7, Stat::hp) = 10;
    // The shares are 40%, 10% and 90%, so enemy 5 is the strongest by its 50 HP and the weakest by
    // percent. An unknown preference ends at the first target.
    const std::map<TargetPreference, CombatantId> expected{
        {by_attacker, 4},
        {first, 4},
        {closest, 5},
        {farthest, 7},
        {weakest, 7},
        {strongest, 5},
        {weakest_percent, 5},
        {strongest_percent, 7},
        {TargetPreference{50}, 4},
    };
    for (const auto& [preference, target] : expected) {
        EXPECT_EQ(pick(0, preference), target) << to_int(preference);
    }

    hp(5) = 9;
    EXPECT_EQ(pick(0, weakest), 5) << "a tie goes to the lower number";
    // A maximum of 0 counts as the lowest share. Enemy 5 has 9 / 500 = 1.8%, which leaves 4 on top
    // with 40%.
    maximum(7, Stat::hp) = 0;
    EXPECT_EQ(pick(0, weakest_percent), 7);
    EXPECT_EQ(pick(0, strongest_percent), 4);

    stat(7, Stat::speed) = 11;
    // The stat is given as its number + 1. The 30000 further down is no stat, and the pick is 4
    // again, which has the most HP.
    attack.preference_stat = to_int(Stat::speed) + 1;
    EXPECT_EQ(pick(0, strongest), 7);
    attack.preference_stat = 30000;
    EXPECT_EQ(pick(0, strongest), 4);

    // Beside the hero, whose feet are at y 122: one of them 6 pixels higher, and a tall one level.
    battle.sprites[4].position = {222, 82};
    // With a height of 80 its feet are at 42 + 80 = 122, level with the hero's, although its top
    // is 40 pixels above the other's.
    battle.sprites[5].position = {222, 42};
    battle.sprites[5].height = 80;
    EXPECT_EQ(pick(0, closest), 5) << "the distance is between the feet, not the heads";

    attack.target_class = TargetClass::everyone;
    EXPECT_EQ(pick(0, first), 4) << "a hero looks at the enemies first";
    EXPECT_EQ(pick(4, first), 0);
    // No enemy is dead, so even a random pick has nothing to return.
    attack.target_class = TargetClass::dead_allies;
    EXPECT_EQ(pick(4, random), std::nullopt);
}

TEST_F(Targets, AutomaticAimGoesByTheSetting) {
    const auto tally = [&](TargetSetting setting) {
        attack.target_setting = setting;
        // Each list that came up is a key, and one that never did reads as 0.
        std::map<TargetList, int> counts;
        for (int i = 0; i < 900; ++i) {
            auto_target(battle, 4, attack);
            ++counts[battle.target_lists[4]];
        }
        return counts;
    };
    const TargetList both{0, 2};
    EXPECT_EQ(tally(TargetSetting::all)[both], 900);
    EXPECT_EQ(tally(TargetSetting::first)[{0}], 900);
    // A single target is drawn evenly from heroes 0 and 2, so each gets about half of 900.
    // one_or_all takes both in about 33%, or 297, and an unknown setting leaves the list empty.
    EXPECT_NEAR(tally(TargetSetting::one)[{2}], 450, 60);
    EXPECT_NEAR(tally(TargetSetting::one_or_all)[both], 297, 50);
    EXPECT_EQ(tally(TargetSetting{5})[{}], 900);
}

}  // namespace
}  // namespace keldrave::test
