/*
 * Checks the arithmetic and the side effects of a single hit through apply_attack_hit(): damage
 * formulas, elements, cures, percentages, caps, drains, memory and aim. The fixture's reset()
 * restores one known position. From there check() runs tables of cases, each of which changes a
 * few values, strikes once and compares the success, the HP left and the text. Tests of chance use
 * ranges that settle or bound the result, or seed the generator and replay its draws, so they
 * depend on the order and number of draws within a hit.
 */
#include "battle/rules/hit.h"

#include <climits>
#include <functional>

#include "battle/arena.h"
#include "core/base/bits.h"
#include "core/base/random.h"
#include "data/general/general_data.h"

namespace keldrave::test {
namespace {

// Hero 0 hits enemy 4, which has 600 of 1000 HP, with an attack that is exact and never misses.
class Hits : public Arena {
protected:
    // The stats that the formulas choose between differ, so the damage shows which one was read:
    // attack 100, magic 60 and MP 30 against defence 40, will 10 and speed 14.
    Hits() {
        game.hero(0).stats = {.hp = 200, .mp = 30, .attack = 100, .aim = 100, .magic = 60};
        game.enemy(0).stats = {.hp = 1000, .mp = 500, .defence = 40, .will = 10, .speed = 14};
        gather();
        reset();
    }

    // Starts the battle and loads the attack afresh, so that flags, bits and stats set by one case
    // do not reach the next. The HP values are written after set_up(), which would otherwise
    // replace them.
    void reset() {
        set_up();
        attack = load_attack_data(0);
        battle.target_count = 3;
        // A cap of 0 is no cap at all.
        gen[Gen::damage_cap] = 0;
        // 130 of 200 HP keeps the current HP (130) and the lost HP (70) apart.
        hp(0) = 130;
        hp(4) = 600;
    }

    bool strike() { return apply_attack_hit(battle, 0, 4); }
    std::string& text(CombatantId id = 4) { return battle.combatants[id].damage_text.text; }

    // Flags of one kind stand in a row, one for each element, type or status, so the first of the
    // run plus an index picks one.
    void flag(AttackFlagRun run, int index) {
        attack.set(static_cast<AttackFlag>(to_int(run) + index));
    }
    void target_bit(int bit) { setbit(battle.combatants[4].bits.words, 0, bit, true); }
    // Gives the attack element k and the target each listed affinity to it. An affinity's value is
    // the number of its bit for element 0, so adding k reaches the bit for element k.
    void element(int k, std::initializer_list<Affinity> affinities) {
        flag(AttackFlagRun::element, k);
        for (const Affinity affinity : affinities) target_bit(to_int(affinity) + k);
    }
    // The share is 100 + extra percent. As an amount, -75 takes 25% of the stat; otherwise the
    // stat is brought to the share, so -50 leaves it at 50%.
    void percent(DamageType type, int extra, bool as_amount) {
        attack.damage_type = type;
        attack.extra_percent = extra;
        attack.set(AttackFlag::percent_is_damage, as_amount);
    }

    static constexpr int type_bit = 24;
    static constexpr int always_harmed_bit = 54;

    struct Case {
        const char* name;
        std::function<void()> arrange;
        int hp_left;
        const char* text;
    };

    void check(const std::vector<Case>& cases) {
        for (const Case& one : cases) {
            reset();
            one.arrange();
            // The text "fail" also stands for a hit that returns false. Comparing with a
            // std::string compares characters, where two const char pointers would compare
            // addresses.
            EXPECT_EQ(strike(), one.text != std::string("fail")) << one.name;
            EXPECT_EQ(hp(4), one.hp_left) << one.name;
            EXPECT_EQ(text(), one.text) << one.name;
        }
    }

    // A reference, so whatever a test sets here is what apply_attack_hit() finds in the battle.
    AttackData& attack = battle.attack;
};

TEST_F(Hits, FormulasAndBaseStats) {
    using enum DamageType;
    // These helpers return steps that run later, inside check(), so the steps copy the arguments;
    // references to them would be dangling by then.
    const auto type = [&](DamageType t) { return [=, this] { attack.damage_type = t; }; };
    const auto base = [&](int b) { return [=, this] { attack.base_stat = BaseStat{b}; }; };
    // Sets both sides, so that the fraction to round can be chosen: 10 - 3 / 2 = 8.5 and 10 - 5 /
    // 2 = 7.5 both become 8.
    const auto plain = [&](DamageType t, int power, int defence) {
        return [=, this] {
            attack.damage_type = t;
            stat(0, Stat::attack) = power;
            stat(4, Stat::defence) = defence;
        };
    };
    // Against defence 40 the normal formula takes off half of it, the light one deals 80% less a
    // tenth, and the heavy one 130% less the whole. Extra percent comes after the defence: 80 x
    // 1.25 = 100. Divided among three, 80 / 3 = 26.7 becomes 27.
    check({
        {"normal: 100 - 20", type(normal), 520, "80"},
        {"light: 80 - 4", type(light), 524, "76"},
        {"heavy: 130 - 40", type(heavy), 510, "90"},
        {"without defence", type(without_defence), 500, "100"},
        {"unknown is normal", type(DamageType{99}), 520, "80"},
        {"8.5 goes down to even", plain(normal, 10, 3), 592, "8"},
        {"7.5 goes up to even", plain(normal, 10, 5), 592, "8"},
        {"15 x 1.3f is below 19.5", plain(heavy, 15, 0), 581, "19"},
        {"at least 1", plain(normal, 10, 90), 599, "1"},
        {"magic against will: 60 - 5", base(1), 545, "55"},
        {"current HP", base(2), 490, "110"},
        {"lost HP", base(3), 550, "50"},
        {"the number 100", base(5), 520, "80"},
        {"stat 1, MP", base(7), 590, "10"},
        {"stat 6 is set against defence", base(12), 560, "40"},
        {"unknown is attack", base(21), 520, "80"},
        {"speed as defence", [&] { attack.defence_stat = 9; }, 507, "93"},
        {"no such defence", [&] { attack.defence_stat = 17; }, 520, "80"},
        {"extra 25%", [&] { attack.extra_percent = 25; }, 500, "100"},
        {"80 among three", [&] { attack.set(AttackFlag::divided_among_targets); }, 573, "27"},
        {"zero, but no cure",
         [&] {
             // Half of 900 exceeds the attack by 350. The flag lifts the minimum of 1, yet the
             // result stops at 0 and does not turn into healing.
             stat(4, Stat::defence) = 900;
             attack.set(AttackFlag::damage_may_be_zero);
         },
         600, "0"},
    });
}

TEST_F(Hits, ElementsAndEnemyTypes) {
    using enum Affinity;
    // Puts the target into type k and gives the attack the flag of the run for that same type.
    const auto against_type = [&](AttackFlagRun run, int k) {
        target_bit(type_bit + k);
        flag(run, k);
    };
    // A weakness doubles 80 to 160, a strength leaves 12%, and a type bonus multiplies by 1.8 to
    // 144.
    check({
        {"weak", [&] { element(0, {weak}); }, 440, "160"},
        {"strong: 9.6", [&] { element(7, {strong}); }, 590, "10"},
        {"both: 19.2",
         [&] {
             // Both affinities belong to one element and are multiplied before rounding: 80 x 2 x
             // 0.12 = 19.2.
             element(0, {weak, strong});
         },
         581, "19"},
        {"strong rounds before a later weakness",
         [&] {
             // Elements are worked through one by one with rounding after each: 80 x 0.12 = 9.6
             // becomes 10, which then doubles to 20. Rounding only at the end would give 19.
             element(0, {strong});
             element(1, {weak});
         },
         580, "20"},
        {"absorbed",
         [&] {
             element(2, {weak, absorbs});
         },
         760, "+160"},
        {"weak to another element", [&] { target_bit(3); }, 520, "80"},
        {"type bonus", [&] { against_type(AttackFlagRun::bonus_against_type, 5); }, 456, "144"},
        {"fails against the type", [&] { against_type(AttackFlagRun::fails_against_type, 7); }, 600,
         "fail"},
        {"fails against the strong, without having the element",
         [&] {
             // The attack gets only the failure flag and not element 4 itself, so the target's
             // strength alone decides.
             target_bit(to_int(strong) + 4);
             flag(AttackFlagRun::fails_against_strong, 4);
         },
         600, "fail"},
        {"fails against the stunned",
         [&] {
             // A status stat is full at 1000, and one point less already counts as having the
             // status.
             stat(4, Stat::stun) = 999;
             flag(AttackFlagRun::fails_against_status, 2);
         },
         600, "fail"},
    });
}

TEST_F(Hits, CuresPercentagesAndCaps) {
    using enum DamageType;
    // Half the defence, 20, is added in advance, so the cure comes out as exactly the given power.
    const auto heals = [&](int power) {
        attack.set(AttackFlag::heals);
        stat(0, Stat::attack) = power + 20;
    };
    const auto with = [](auto first, auto second) { return [=] { first(), second(); }; };
    const auto sets = [&](AttackFlag f) { return [=, this] { attack.set(f); }; };
    // The cap has to be set within the case, since reset() puts it back to 0 before each one.
    const auto capped = [] { gen[Gen::damage_cap] = 50; };
    // The text shows the whole amount even when the stat takes less: a cure of 500 on 600 HP stops
    // at 1000 and still reads +500. Going to a share works from both sides: 50% of 1000 takes 100,
    // and 90% gives 300. A reset first starts from the maximum, 1000 - 80 = 920. Doubling INT_MAX
    // must stay at INT_MAX, as a wrapped negative number would be no damage.
    check({
        {"a cure", [&] { heals(50); }, 650, "+50"},
        {"up to the maximum", [&] { heals(500); }, 1000, "+500"},
        {"beyond it", with([&] { heals(500); }, sets(AttackFlag::may_exceed_maximum)), 1100,
         "+500"},
        {"an excess is kept", with([&] { heals(50); }, [&] { hp(4) = 1200; }), 1200, "+50"},
        {"harmed by cures", with([&] { heals(50); }, [&] { target_bit(always_harmed_bit); }), 550,
         "50"},
        {"to 50% of the maximum", [&] { percent(percent_of_maximum, -50, false); }, 500, "100"},
        {"to 90% of it", [&] { percent(percent_of_maximum, -10, false); }, 900, "+300"},
        {"25% of it taken", [&] { percent(percent_of_maximum, -75, true); }, 350, "250"},
        {"to 75% of the current", [&] { percent(percent_of_current, -25, false); }, 450, "150"},
        {"10% of it given",
         with([&] { percent(percent_of_current, -90, true); }, sets(AttackFlag::heals)), 660,
         "+60"},
        {"a percentage is not absorbed",
         with([&] { percent(percent_of_current, -90, true); },
              [&] { element(0, {Affinity::absorbs}); }),
         540, "60"},
        {"capped", capped, 550, "50"},
        {"a capped cure", with(capped, [&] { heals(200); }), 650, "+50"},
        {"only shown, and so not capped", with(capped, sets(AttackFlag::only_shows_damage)), 600,
         "80"},
        {"reset first", sets(AttackFlag::resets_stat_first), 920, "80"},
        {"to MP instead", sets(AttackFlag::hits_mp), 600, "80"},
        {"no text", sets(AttackFlag::no_damage_text), 520, ""},
        {"named", sets(AttackFlag::shows_name), 520, "80 Attack"},
        {"only named", with(sets(AttackFlag::shows_name), sets(AttackFlag::no_damage_text)), 520,
         "Attack"},
        {"overkill saturates",
         with([&] { stat(0, Stat::attack) = INT_MAX; }, [&] { element(0, {Affinity::weak}); }), 0,
         "2147483647"},
        {"a stat below the first is HP", [&] { attack.target_stat = -5; }, 520, "80"},
    });
}

TEST_F(Hits, ADrainGivesTheAttackerWhatItTakes) {
    attack.set(AttackFlag::drains);
    // Each strike now takes 70 - 20 = 50. The second would bring the hero from 180 to 230, but the
    // drain stops at the maximum of 200.
    stat(0, Stat::attack) = 70;
    strike();
    EXPECT_EQ(hp(0), 180);
    EXPECT_EQ(text(0), "+50");
    EXPECT_EQ(battle.combatants[0].damage_text.color, 12);
    strike();
    EXPECT_EQ(hp(0), 200);

    // The enemy gains the 50 now and the drain runs backwards, so the attacker pays for it.
    element(0, {Affinity::absorbs});
    strike();
    EXPECT_EQ(hp(0), 150);
    EXPECT_EQ(text(0), "50");
}

TEST_F(Hits, TheDropIsRememberedForLaterAttacks) {
    // With 30 HP to lose, the first strike counts as a drop of 30, not 80. The second finds the
    // enemy at 0 and leaves that number in place, and the base stat below relies on it.
    hp(4) = 30;
    attack.set(AttackFlag::remembers_target);
    strike();
    EXPECT_EQ(battle.combatants[4].memory.last_damager, 0);
    EXPECT_TRUE(battle.combatants[0].memory.remembered[4]);
    attack.set(AttackFlag::forgets_targets);
    strike();
    EXPECT_FALSE(battle.combatants[0].memory.remembered.any()) << "it forgets after remembering";
    attack.set(AttackFlag::forgets_targets, false);

    hp(4) = 600;
    attack.base_stat = BaseStat::last_damage_dealt;
    strike();
    EXPECT_EQ(text(), "10");  // 30 - 20

    // The roles change: enemy 4 strikes with the damage it took last, the 10 from the strike
    // before, and the hero falls from 130 to 120.
    attack.base_stat = BaseStat::last_damage_taken;
    apply_attack_hit(battle, 4, 0);
    EXPECT_EQ(hp(0), 120);

    attack.base_stat = BaseStat::last_damage_of_target;
    battle.combatants[4].memory.last_damage_taken = 70;
    strike();
    EXPECT_EQ(text(), "50");
}

TEST_F(Hits, AimIsSetAgainstAShareOfDodge) {
    // Aim 100 is drawn from 25..174, so an evasion that is never below 175 always wins.
    stat(4, Stat::dodge) = 700;
    // The enemy is soon down to 0 HP, but strikes on it still count as hits or misses.
    const auto hits_in_200 = [&](AimType type) {
        attack.aim_type = type;
        int hits = 0;
        for (int i = 0; i < 200; ++i) hits += strike() ? 1 : 0;
        return hits;
    };
    EXPECT_EQ(hits_in_200(AimType::no_dodge), 200);
    // A quarter of 700 is 175, drawn from about 44 to 306. An aim of at most 174 beats that in
    // some 22% of the strikes, or 44 of 200.
    EXPECT_NEAR(hits_in_200(AimType::quarter_dodge), 45, 25);
    EXPECT_EQ(hits_in_200(AimType::full_dodge), 0);
    EXPECT_EQ(text(), "miss");
    EXPECT_FALSE(battle.combatants[0].last_hit_landed);

    stat(4, Stat::will) = 4;  // At most 8, against at least 15.
    EXPECT_EQ(hits_in_200(AimType::magic), 200);
}

// Each share brings the evasion to 100: 400 / 4, 200 / 2, and 80 x 1.25 for the will. With the
// same seed the hits must then agree strike for strike, not just in number.
TEST_F(Hits, EachAimTypeTakesItsOwnShare) {
    stat(0, Stat::magic) = 100;  // Like the aim.
    const auto outcomes = [&](AimType type, int dodge, int will) {
        attack.aim_type = type;
        stat(4, Stat::dodge) = dodge;
        stat(4, Stat::will) = will;
        seed_random(3);
        std::string hits;
        for (int i = 0; i < 100; ++i) hits += strike() ? 'x' : '.';
        return hits;
    };
    const std::string against_100 = outcomes(AimType::full_dodge, 100, 0);
    EXPECT_EQ(outcomes(AimType::quarter_dodge, 400, 0), against_100);
    EXPECT_EQ(outcomes(AimType::half_dodge, 200, 0), against_100);
    EXPECT_EQ(outcomes(AimType::magic, 0, 80), against_100);
}

TEST_F(Hits, AnAttackWithoutDamageCannotMissAndStillCures) {
    attack.damage_type = DamageType::none;
    attack.aim_type = AimType::full_dodge;
    flag(AttackFlagRun::cures_status, 0);
    // No aim of 100 could beat this dodge, so the success shows that the aim type is not applied
    // without damage.
    stat(4, Stat::dodge) = 9999;
    stat(4, Stat::poison) = stat(4, Stat::mute) = 990;
    EXPECT_TRUE(strike());
    EXPECT_EQ(stat(4, Stat::poison), 1000);
    EXPECT_EQ(stat(4, Stat::mute), 990);
    EXPECT_EQ(battle.combatants[4].damage_text.ticks, 0);
}

TEST_F(Hits, TheAimIsDrawnBeforeTheEvasion) {
    attack.aim_type = AimType::full_dodge;
    stat(4, Stat::dodge) = 40;  // drawn from 10..69, and the aim of 100 from 25..174
    seed_random(11);
    std::string expected;
    // The draws stand in separate statements because their order is what counts here. An aim equal
    // to the evasion hits.
    for (int i = 0; i < 40; ++i) {
        const int aim = 25 + random_below(150);
        const int evasion = 10 + random_below(60);
        expected += aim < evasion ? '.' : 'x';
    }

    seed_random(11);
    std::string hits;
    for (int i = 0; i < 40; ++i) hits += strike() ? 'x' : '.';
    EXPECT_EQ(hits, expected);
}

TEST_F(Hits, TheDrawsAreAimEvasionBaseAndSpread) {
    attack.base_stat = BaseStat::random;
    attack.set(AttackFlag::no_spread, false);
    stat(4, Stat::defence) = 0;
    seed_random(7);
    // Aim and evasion take a draw each even for an attack that cannot miss, so two are passed over
    // before the base.
    random_fraction();
    random_fraction();
    const int base = random_below(999);
    // A fifth of the base, rounded to the nearest: 502 gives 504 / 5 = 100, and 503 gives 101. For
    // a base of 502 the damage lies in 402..601.
    const int reach = (base + 2) / 5;
    const int damage = base - reach + random_below(2 * reach);

    seed_random(7);
    strike();
    EXPECT_EQ(text(), std::to_string(damage));
}

}  // namespace
}  // namespace keldrave::test
