/*
 * Checks what attacks do when they are used outside battle, from the amount of damage or healing
 * to the choice of targets. The tests define attacks, write known stats for two heroes straight
 * into the party's tables, apply an attack and read the stats back. Target searches work on slots
 * and answer with nothing if no hero qualifies. A cure uses the same searches to move its target
 * on, so it depends on who is alive after it has been applied.
 */
#include "party/rules/outside_battle.h"

#include <set>

#include <gmock/gmock.h>

#include "support/hero_stats.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using builder::Attack;
using builder::Damage;
using builder::Power;
using builder::StatId;
using builder::Targets;
using testing::ElementsAre;

constexpr PartySlot caster = 0;
// Slot 1 between the two stays empty, which gives the target searches a gap to step over.
constexpr PartySlot patient = 2;

// An attack's id is its place in the list.
void open_game_with(std::vector<Attack> attacks) {
    GameBuilder game;
    for (int id = 0; id < std::ssize(attacks); ++id) game.attack(id) = attacks[id];
    open_game(game);
}

// An attack changes the stats that the next one would start from, so the loops below call this
// before each one.
void make_party() {
    party[caster] = party[patient] = 1;
    // HP, MP, attack, aim, defence, dodge, magic, will, speed, counter, focus, hits, level.
    party_stats[caster] = {{{60, 5, 50, 1, 20, 1, 10, 8, 1, 1, 1, 1, 7}},
                           {{90, 5, 50, 1, 20, 1, 10, 8, 1, 1, 1, 1}}};
    // The patient's high defence and will would change the results if they were used.
    party_stats[patient] = {{{500, 300, 70, 1, 99, 1, 11, 99, 1, 1, 1, 1, 9}},
                            {{800, 400, 70, 1, 99, 1, 11, 99, 1, 1, 1, 1}}};
}

TEST(OutsideBattle, TheAmountComesFromTheCasterAlone) {
    struct Case {
        const char* what;
        Attack attack;
        int expected;
        Stat stat = Stat::hp;
    };
    // By default the amount is the caster's attack, 50, less half the defence, 20. Light takes 80
    // percent of the power less 2, and heavy takes 130 percent less the whole 20. The extra
    // percentage is applied after the defence, so the last two cases heal (50 - 10) * 10 = 400.
    // The percentage kinds set the stat to a share of its maximum or current value, unless that
    // share counts as damage.
    const std::vector<Case> cases = {
        {"50 - 20 / 2", {}, 460},
        {"40 - 2", {.damage = Damage::light}, 462},
        {"65 - 20", {.damage = Damage::heavy}, 455},
        {"cure of 50 and a half",
         {.damage = Damage::ignores_defence, .extra_percent = 50, .heals = true},
         575},
        {"10 - 10 is still 1", {.power = Power::magic}, 499},
        {"unless 0 is allowed", {.power = Power::magic, .allows_zero = true}, 500},
        {"60 - 10", {.power = Power::hp}, 450},
        {"30 - 10", {.power = Power::lost_hp}, 480},
        {"100 - 8 / 2", {.power = Power::hundred, .defence_stat = StatId::will}, 404},
        {"the level is stat 12",
         {.damage = Damage::ignores_defence, .power = builder::power_of_stat(StatId::poison)},
         493},
        {"stat 14 counts as 0, and 0 - 10 heals",
         {.power = builder::power_of_stat(StatId::stun), .allows_zero = true},
         510},
        {"as a defence too", {.defence_stat = StatId::stun}, 450},
        {"will guards magic",
         {.power = Power::magic, .target_stat = StatId::magic},
         5,
         Stat::magic},
        {"MP instead", {.hits_mp = true}, 260, Stat::mp},
        {"800 - 40", {.resets_stat_first = true}, 760},
        {"to a quarter",
         {.damage = Damage::percent_of_maximum, .extra_percent = -75, .heals = true},
         200},
        {"to 110 percent", {.damage = Damage::percent_of_current, .extra_percent = 10}, 550},
        {"by a quarter",
         {.damage = Damage::percent_of_maximum, .extra_percent = -75, .percent_is_damage = true},
         300},
        {"by more than all",
         {.damage = Damage::percent_of_current, .extra_percent = 10, .percent_is_damage = true},
         0},
        {"up to the maximum", {.extra_percent = 900, .heals = true}, 800},
        {"or beyond", {.extra_percent = 900, .heals = true, .exceeds_maximum = true}, 900},
    };
    std::vector<Attack> attacks;
    // Without the random spread the results can be compared exactly.
    for (const Case& each : cases) attacks.emplace_back(each.attack).no_random_spread = true;
    open_game_with(attacks);

    for (int id = 0; id < std::ssize(cases); ++id) {
        make_party();
        apply_outside_battle_attack(caster, patient, id, 0);
        EXPECT_EQ(current(patient, cases[id].stat), cases[id].expected) << cases[id].what;
        // Even HP that goes beyond the maximum leaves the maximum itself alone.
        EXPECT_EQ(maximum(patient, Stat::hp), 800) << cases[id].what;
    }
}

TEST(OutsideBattle, TheAmountVariesByAFifth) {
    open_game_with({{}});
    std::set<int> seen;
    // The 40 points vary from 80 percent to just under 120 percent, and it takes many draws to
    // meet both ends.
    for (int i = 0; i < 400; ++i) {
        make_party();
        apply_outside_battle_attack(caster, patient, 0, 0);
        seen.insert(500 - hp(patient));
    }
    EXPECT_EQ(*seen.begin(), 32);
    EXPECT_EQ(*seen.rbegin(), 47);
}

TEST(OutsideBattle, AnItemHasThePartysAverageAndCanRaiseAStatForGood) {
    open_game_with({{.damage = Damage::ignores_defence,
                     .power = Power::magic,
                     .target_stat = StatId::attack,
                     .heals = true,
                     .no_random_spread = true,
                     .exceeds_maximum = true}});
    make_party();
    // Having no caster stands for an item. The power is the average magic of the two heroes, (10 +
    // 11) / 2, and exceeding the maximum of 70 raises it.
    apply_outside_battle_attack(std::nullopt, patient, 0, 0);
    EXPECT_EQ(maximum(patient, Stat::attack), 80);  // 10.5 rounds to 10.
}

TEST(OutsideBattle, AnAttackOnAStatusLeavesLevelAndLooksAlone) {
    // Poison has the number 12, which is where the level is kept, and 3000 lies past the end of
    // the stats.
    open_game_with({{.target_stat = StatId::poison, .heals = true},
                    {.target_stat = static_cast<StatId>(3000), .resets_stat_first = true}});
    make_party();
    const PartyStats before = party_stats;
    apply_outside_battle_attack(caster, patient, 0, 0);
    apply_outside_battle_attack(caster, patient, 1, 0);
    EXPECT_TRUE(party_stats == before);
}

TEST(OutsideBattle, TheTargetClassDecidesAboutTheDead) {
    open_game_with({{}, {.targets = Targets::allies_and_dead}, {.targets = Targets::dead_allies}});
    make_party();
    hp(patient) = 0;
    const auto valid = [](int attack) {
        return std::pair(is_valid_target(caster, attack), is_valid_target(patient, attack));
    };
    EXPECT_EQ(valid(no_attack), std::pair(true, false));
    EXPECT_EQ(valid(0), std::pair(true, false));
    EXPECT_EQ(valid(1), std::pair(true, true));
    EXPECT_EQ(valid(2), std::pair(false, true));
    // The game has attacks 0 to 2 only, so 3 and -2 have no valid targets.
    EXPECT_EQ(valid(3), std::pair(false, false));
    EXPECT_EQ(valid(-2), std::pair(false, false));
    for (const PartySlot slot : {-1, 1, 41}) EXPECT_FALSE(is_valid_target(slot, 1));

    EXPECT_EQ(first_valid_target(1, patient), patient);
    // The search goes round the party in either direction and may end where it began.
    EXPECT_EQ(next_valid_target(1, patient, 1), caster);
    EXPECT_EQ(next_valid_target(1, caster, -1), patient);
    EXPECT_EQ(next_valid_target(0, caster, 1), caster);
    EXPECT_EQ(next_valid_target(3, caster, 1), std::nullopt);
}

TEST(OutsideBattle, ARevivalMovesOnToTheNextOfTheDeadUntilNoneIsLeft) {
    open_game_with({{.targets = Targets::dead_allies, .heals = true, .no_random_spread = true}});
    make_party();
    hp(caster) = hp(patient) = 0;
    std::optional<PartySlot> target = patient;

    // A revived hero is no longer a valid target, so target moves from the patient to the caster
    // and then to nothing, after which the cure is refused. That the caster is dead does not stop
    // it.
    EXPECT_TRUE(outside_battle_cure(0, target, caster));
    EXPECT_EQ(target, caster);
    EXPECT_TRUE(outside_battle_cure(0, target, caster));
    EXPECT_EQ(target, std::nullopt);
    EXPECT_FALSE(outside_battle_cure(0, target, caster));
    EXPECT_THAT((std::array{hp(caster), hp(patient)}), ElementsAre(40, 40));
}

TEST(OutsideBattle, ASpreadIsDividedByOneMoreThanItsTargets) {
    open_game_with({{.heals = true, .divides_damage = true, .no_random_spread = true}});
    make_party();
    std::optional<PartySlot> target = caster;
    // Two targets divide the 40 points by 3, which gives 13 to each.
    EXPECT_TRUE(outside_battle_cure(0, target, caster, count_valid_party_targets(0)));
    EXPECT_THAT((std::array{hp(caster), hp(patient)}), ElementsAre(73, 513));
}

}  // namespace
}  // namespace keldrave::test
