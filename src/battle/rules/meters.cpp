/*
 * Advances battle time by one tick for all combatants. tick_ready_meters first decides whether
 * time passes at all, then runs down delays, applies poison and regen, and fills the meters; mute
 * and stun wear off by the clock instead of by ticks. A status that comes due can kill, so its
 * effect is followed at once by the checks for deaths and for the end of the battle.
 */
#include "battle/rules/meters.h"

#include "battle/rules/deaths.h"
#include "battle/rules/hit.h"
#include "core/backend/clock.h"
#include "core/base/numbers.h"
#include "data/combat/spread.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

// The main menu holds time only under the option for all menus, a submenu under either option.
// Once no enemy is present, time runs on whatever is open.
bool waits_for_menu(const BattleState& battle) {
    const bool in_submenu = battle.menu_mode != BattleMenuMode::main;
    const bool paused = (in_submenu && has_option(GameOption::pause_on_battle_submenus)) ||
                        (battle.menu_hero && has_option(GameOption::pause_on_all_battle_menus));
    return paused && count_present_enemies(battle) > 0;
}

// Poison or regen. Both come round faster for a faster combatant.
void tick_status(BattleState& battle, CombatantId id, Stat status, int& accumulator) {
    // Keeps the status working on a combatant with a speed of 0: at 7 a tick, 1500 is reached on
    // tick 215. A speed of 50 takes 30 ticks.
    constexpr int lowest_rate = 7;
    constexpr int due = 1500;
    constexpr int spread_percent = 20;

    const BattleStats& stats = battle.combatants[id].stats;
    if (!stats.has_status(status)) return;
    accumulator = saturating_add(accumulator, larger(stats.current[Stat::speed], lowest_rate));
    if (accumulator < due) return;

    // What went beyond 1500 is lost, not carried over to the next round.
    accumulator = 0;
    // The strength of a status is how far its current value lies below its maximum: 90 of 100
    // gives 10. Poison takes about that much, and regen passes it as a negative amount, which
    // heals.
    const int strength = stats.maximum[status] - stats.current[status];
    apply_status_damage(
        battle, id, random_spread(status == Stat::regen ? -strength : strength, spread_percent));
    start_death(battle, id);
    kill_bossless(battle);
    check_battle_end(battle);
}

// The meter stands still while an attack is queued, the turn is ready, the sprite is vanishing or
// a stun lasts.
void fill_meter(BattleState& battle, CombatantId id) {
    Combatant& combatant = battle.combatants[id];
    if (combatant.queued_attack || combatant.ready_flag || battle.sprites[id].is_vanishing() ||
        combatant.stats.has_status(Stat::stun)) {
        return;
    }
    combatant.ready_meter =
        smaller(saturating_add(combatant.ready_meter, combatant.stats.current[Stat::speed]),
                full_ready_meter);
    // A full meter gives the turn only when no animation wait is running. Until then it stays full
    // and is tested again each time. The cap above makes the exact comparison work.
    combatant.ready_flag = combatant.ready_meter == full_ready_meter && battle.anim_wait == 0;
}

// Each round moves the current value one step back towards the maximum, so a stun at 97 of 100
// needs three rounds to get there. Whoever is still stunned after the step has its choice
// interrupted.
void wear_off_stun_and_mute(BattleState& battle) {
    for (CombatantId id = 0; id < combatant_count; ++id) {
        BattleStats& stats = battle.combatants[id].stats;
        for (const Stat status : {Stat::mute, Stat::stun}) {
            stats.current[status] =
                smaller(saturating_add(stats.current[status], 1), stats.maximum[status]);
        }
        if (stats.has_status(Stat::stun)) interrupt_choice(battle, id);
    }
    battle.status_clock = clock_seconds();
}

}  // namespace

void tick_ready_meters(BattleState& battle) {
    // The timer is 1 from the moment an escape succeeds until advance_flight first counts it on.
    const bool has_just_fled = battle.flee_timer == 1;
    if (has_just_fled || waits_for_menu(battle)) return;

    for (CombatantId id = 0; id < combatant_count; ++id) {
        Combatant& combatant = battle.combatants[id];
        // The hero whose menu is open keeps its delay; with no menu open, everyone's runs down.
        if (battle.menu_hero != id) combatant.attack_delay = larger(combatant.attack_delay - 1, 0);
        tick_status(battle, id, Stat::poison, combatant.poison_accumulator);
        tick_status(battle, id, Stat::regen, combatant.regen_accumulator);
        fill_meter(battle, id);
    }
    if (clock_seconds() - battle.status_clock > 1) wear_off_stun_and_mute(battle);
}

void apply_status_damage(BattleState& battle, CombatantId id, int amount) {
    // The text tells the whole amount, and the cap does not hold back a cure.
    show_damage_text(battle, id, damage_amount_text(amount));
    if (gen[Gen::damage_cap] > 0) amount = smaller(amount, gen[Gen::damage_cap]);

    BattleStats& stats = battle.combatants[id].stats;
    // With 30 HP of at most 60, an amount of 50 leaves 0 instead of -20, and one of -50 leaves 60
    // instead of 80.
    const int left = saturating_sub(stats.current[Stat::hp], amount);
    stats.current[Stat::hp] = larger(smaller(left, stats.maximum[Stat::hp]), 0);
}

}  // namespace keldrave
