/*
 * Checks what time does in a battle: tick_ready_meters() fills the ready meters, counts attack
 * delays down and lets poison and regen come round. Since set_up() draws the counters at random,
 * tests that need exact ticks overwrite them afterwards. The stun test goes through the driver and
 * waits in milliseconds instead, because that status wears off by seconds.
 */
#include "battle/rules/meters.h"

#include "battle/arena.h"
#include "core/base/random.h"
#include "data/general/general_data.h"

namespace keldrave::test {
namespace {

class Meters : public Arena {
protected:
    void tick(int times = 1) {
        for (; times > 0; --times) tick_ready_meters(battle);
    }

    Combatant& hero = battle.combatants[0];
};

TEST_F(Meters, FillBySpeedUnlessSomethingHoldsThem) {
    set_up();
    hero.ready_meter = 0;
    tick(19);
    EXPECT_FALSE(hero.ready_flag);
    tick();
    EXPECT_TRUE(hero.ready_flag);

    // A queued attack holds the meter while its delay runs. With the hero's menu open, the second
    // tick leaves the delay at 2 as well.
    hero.use_up_turn();
    hero.queued_attack = 0;
    hero.attack_delay = 3;
    tick();
    battle.menu_hero = 0;
    tick();
    EXPECT_EQ(hero.ready_meter, 0);
    EXPECT_EQ(hero.attack_delay, 2);
}

TEST_F(Meters, WaitForMenusIfTheGameSaysSo) {
    set_up();
    // Empties the meter first, so the result is the gain of a single tick.
    const auto enemy_gains = [&] {
        battle.combatants[4].ready_meter = 0;
        tick();
        return battle.combatants[4].ready_meter;
    };
    battle.menu_hero = 0;
    set_option(GameOption::pause_on_battle_submenus, true);
    EXPECT_EQ(enemy_gains(), 10);
    battle.menu_mode = BattleMenuMode::items;
    EXPECT_EQ(enemy_gains(), 0);

    battle.menu_mode = BattleMenuMode::main;
    set_option(GameOption::pause_on_all_battle_menus, true);
    EXPECT_EQ(enemy_gains(), 0);
    battle.sprites[4].visible = false;
    EXPECT_EQ(enemy_gains(), 10) << "an enemy that has jumped must be able to come down";
}

TEST_F(Meters, PoisonAndRegenComeRoundAndCanEndTheBattle) {
    set_up();
    stat(0, Stat::speed) = 0;     // Counts as 7: every 215 ticks.
    stat(0, Stat::poison) = 998;  // Too weak to vary.
    hero.poison_accumulator = 0;
    // 1500 / 7 = 214.3, hence the 215th tick. The harm is what the stat lacks to 1000, here 2.
    tick(214);
    EXPECT_EQ(hp(0), 100);
    tick();
    EXPECT_EQ(hp(0), 98);

    stat(0, Stat::regen) = 999;
    // The count is already at its goal, so the next tick heals 1000 - 999 = 1.
    hero.regen_accumulator = 1500;
    tick();
    EXPECT_EQ(hp(0), 99);
    EXPECT_EQ(hero.damage_text.text, "+1");

    stat(4, Stat::poison) = 0;
    battle.combatants[4].poison_accumulator = 0;  // At speed 10 it reaches 1500 in 150 ticks.
    tick(149);
    EXPECT_EQ(hp(4), 100);
    tick();
    EXPECT_EQ(battle.battle_outcome, BattleOutcome::won);
}

TEST_F(Meters, TheSetUpDrawsBothStatusCountsOfEachCombatantAndThenTheMeters) {
    gather();
    seed_random(5);
    std::array<int, 2 * combatant_count> counts{};
    // Poison and regen alternate, so combatant 4 has counts[8] and counts[9]. One more draw
    // anywhere in set_up() before the last meter would shift those after it.
    for (int& count : counts) count = random_below(2000);
    std::array<int, combatant_count> meters{};
    for (int& meter : meters) meter = random_below(500);

    seed_random(5);
    set_up();
    for (CombatantId id = 0; id < combatant_count; ++id) {
        const Combatant& combatant = battle.combatants[id];
        EXPECT_EQ(combatant.poison_accumulator, counts[2 * id]) << id;
        EXPECT_EQ(combatant.regen_accumulator, counts[2 * id + 1]) << id;
        EXPECT_EQ(combatant.ready_meter, meters[id]) << id;
    }
}

TEST_F(Meters, TheCapLimitsStatusDamageButNotItsText) {
    game.general.damage_cap = 50;
    set_up();
    apply_status_damage(battle, 0, 80);
    EXPECT_EQ(hp(0), 50);
    EXPECT_EQ(hero.damage_text.text, "80");
    // A negative amount heals, under the same cap.
    apply_status_damage(battle, 0, -80);
    EXPECT_EQ(hp(0), 100);
}

TEST_F(Meters, StunDropsTheChoiceAndWearsOffBySeconds) {
    Driver& keys = start();
    open_menu();
    keys.tap(Key::enter);
    stat(0, Stat::stun) = 997;
    keys.wait_ms(1200);
    EXPECT_EQ(stat(0, Stat::stun), 998);
    EXPECT_FALSE(battle.menu_hero || hero.queued_attack);

    // Three seconds have now brought the stat from 997 to 1000. The menu returns, but without the
    // targeting that the stun broke off.
    keys.wait_ms(2500);
    EXPECT_EQ(battle.menu_hero, 0);
    EXPECT_EQ(battle.targeting, TargetingPhase::off);
}

}  // namespace
}  // namespace keldrave::test
