/*
 * Handles both ways of leaving a battle: the held key, which try_run_away judges by `run_counter`,
 * and an attack that calls run_away_at_once. Each ends by setting `flee_timer` to 1, and from then
 * on advance_flight moves the heroes off and counts the timer up. The counter is only reset or
 * lowered here.
 */
#include "battle/rules/running.h"

#include <algorithm>

#include "core/base/numbers.h"
#include "core/base/random.h"
#include "core/input/controls.h"
#include "data/text/global_texts.h"

namespace keldrave {
namespace {

// The heroes turn to run once the counter is above this.
constexpr int last_idle_count = 4;

void refuse_escape(BattleState& battle) {
    battle.battle_caption = {.text = read_global_string(texts::cannot_run), .ticks = 10};
}

// Running costs the heroes their queued attacks, their ready turns and twice their speed from the
// meter. A hero with speed 30 loses 60, so a meter at 50 drops to 0. As fill_meter adds the speed
// only once, the meter does not gain while this repeats.
void turn_to_run(BattleState& battle) {
    for (const CombatantId id : hero_ids) {
        Combatant& hero = battle.combatants[id];
        if (!hero.is_dead()) battle.sprites[id].mirrored = true;
        battle.sprites[id].walking = true;
        hero.queued_attack.reset();
        hero.ready_flag = false;
        const int drained = saturating_mul(hero.stats.current[Stat::speed], 2);
        hero.ready_meter = larger(saturating_sub(hero.ready_meter, drained), 0);
    }
}

// The speed of fallen enemies counts as well.
bool gets_away(const BattleState& battle) {
    // The chance is the counter divided by 400 plus the enemies' speeds. Two enemies with speeds
    // 20 and 30 make 450, so a counter of 45 gets away about one time in ten.
    double difficulty = 400;
    for (const CombatantId id : enemy_ids) {
        difficulty += battle.combatants[id].stats.current[Stat::speed];
    }
    return random_fraction() * difficulty < battle.run_counter;
}

}  // namespace

// The flag counts only on an enemy that is both alive and visible.
bool forbid_running(const BattleState& battle) {
    return std::ranges::any_of(enemy_ids, [&](CombatantId id) {
        const Combatant& enemy = battle.combatants[id];
        return enemy.is_alive() && battle.sprites[id].visible &&
               enemy.has(EnemyFlag::forbids_running);
    });
}

void try_run_away(BattleState& battle) {
    const bool is_held = control_down(Control::menu);
    if (in_range(battle.run_counter, 1, last_idle_count - 1) && !is_held) stop_running(battle);
    // Tested just before the heroes would turn, so a forbidden escape shows its caption without
    // any movement. The reset makes the counter climb again before the next refusal.
    if (battle.run_counter == last_idle_count && forbid_running(battle)) {
        battle.run_counter = 0;
        refuse_escape(battle);
    }
    if (battle.run_counter <= last_idle_count) return;

    turn_to_run(battle);
    // Letting go sets the counter to 0, and then gets_away cannot succeed, though it still draws
    // its random number.
    if (!is_held) stop_running(battle);
    if (!gets_away(battle)) return;

    battle.flee_timer = 1;
    // Lies below the limit for turning, so the next call does not drain the meters or draw for an
    // escape again.
    battle.run_counter = 2;
    for (const CombatantId id : hero_ids) battle.combatants[id].use_up_turn();
}

void stop_running(BattleState& battle) {
    battle.run_counter = 0;
    for (const CombatantId id : hero_ids) {
        battle.sprites[id].mirrored = false;
        battle.sprites[id].walking = false;
    }
}

// No random number is drawn and the heroes' meters are left alone.
void run_away_at_once(BattleState& battle) {
    if (forbid_running(battle)) {
        refuse_escape(battle);
    } else {
        battle.flee_timer = 1;
    }
}

// Starting from 1, the timer reaches 11 on the tenth call, which is the first to return true.
bool advance_flight(BattleState& battle) {
    if (battle.flee_timer == 0) return false;
    for (const CombatantId id : hero_ids) {
        BattleSprite& sprite = battle.sprites[id];
        if (!battle.combatants[id].is_alive() || !sprite.visible) continue;
        // Set anew on each tick, so the movement does not run out before the party is gone.
        sprite.x_move = {.steps = flee_ticks, .step_size = 6};
        sprite.walking = true;
        sprite.mirrored = true;
    }
    return ++battle.flee_timer > flee_ticks;
}

}  // namespace keldrave
