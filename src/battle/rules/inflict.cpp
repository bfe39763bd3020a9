/*
 * Carries one attack through its moment of impact. inflict_attack applies the hit, then handles
 * the target's death or return, enemies called in, payment and a fresh choice of targets. The
 * helpers share `battle.attack` and the target's combatant, and later steps see what earlier ones
 * changed, so their order is part of the rules.
 */
#include "battle/rules/inflict.h"

#include <algorithm>
#include <cstdlib>

#include "battle/rules/costs.h"
#include "battle/rules/deaths.h"
#include "battle/rules/hit.h"
#include "battle/rules/loot.h"
#include "battle/rules/running.h"
#include "battle/rules/spawning.h"
#include "battle/rules/targets.h"
#include "data/general/tags.h"

namespace keldrave {
namespace {

// Rules run in list order, so when two of them write the same tag, the later one decides.
void apply_tag_rules(const AttackData& attack, AttackEvent event) {
    for (const AttackTagRule& rule : attack.tag_rules) apply_attack_tag(rule, event);
}

// The flag is read from the attack that the target has queued, not from the one that is hitting
// it.
void cancel_queued_attack(BattleState& battle, Combatant& target) {
    if (target.queued_attack &&
        !attack_record(battle, *target.queued_attack).has(AttackFlag::cannot_be_cancelled)) {
        target.queued_attack.reset();
    }
}

// Changes the battle's record of this one enemy. It comes before start_death is called for the
// hit, so a killing blow erases the rewards too.
void erase_rewards(EnemyData& enemy) {
    enemy.gold = 0;
    enemy.experience = 0;
    enemy.dropped.chance = 0;
    enemy.dropped.rare_chance = 0;
}

void follow_up_hit(BattleState& battle, CombatantId attacker, CombatantId target_id) {
    const AttackData& attack = battle.attack;
    Combatant& target = battle.combatants[target_id];
    if (attack.has(AttackFlag::cancels_target_attack)) cancel_queued_attack(battle, target);
    if (attack.has(AttackFlag::erases_rewards)) erase_rewards(target.record);
    if (attack.has(AttackFlag::party_runs)) run_away_at_once(battle);
    apply_tag_rules(attack, AttackEvent::hit);
    // A killing hit fires both events, `hit` first, so a rule for `killed` can override a tag that
    // was just set.
    if (target.is_dead()) apply_tag_rules(attack, AttackEvent::killed);
    if (try_steal(battle, attacker, target_id)) mark_usable_items(battle);
}

// Besides starting a death, this brings a target back into view. One that is alive after the hit
// may have been vanishing or hidden, so its countdown is cleared as well.
void fall_or_rise(BattleState& battle, CombatantId id) {
    start_death(battle, id);
    if (!battle.combatants[id].is_alive()) return;
    battle.sprites[id].visible = true;
    battle.sprites[id].vanish_countdown = 0;
}

}  // namespace

void inflict_attack(BattleState& battle, CombatantId attacker, CombatantId target) {
    const AttackData& attack = battle.attack;
    apply_tag_rules(attack, AttackEvent::used);
    if (apply_attack_hit(battle, attacker, target)) {
        follow_up_hit(battle, attacker, target);
    } else {
        apply_tag_rules(attack, AttackEvent::missed);
    }
    fall_or_rise(battle, target);
    if (is_enemy(target) && !attack.has(AttackFlag::never_spawns_enemies)) {
        spawn_on_hit(battle, target);
    }
    pay_for_attack(battle, attacker);

    // Reads the combatants afresh at each call, so it sees the state after the hit, the spawning
    // and the payment.
    const auto is_dead = [&](CombatantId id) { return battle.combatants[id].is_dead(); };
    if (std::ranges::all_of(hero_ids, is_dead)) {
        battle.current_attack.reset();
    } else if (is_dead(target) && count_living_enemies(battle) > 0) {
        // The script goes on as it was written; the new targets are for a chained attack.
        auto_target(battle, attacker, attack);
    }
}

// The sign of the rule's tag carries the value: 5 turns tag 5 on, and -5 turns it off. Zero counts
// as positive, so tag 0 can only be turned on. The condition is checked only once the event
// matches.
void apply_attack_tag(const AttackTagRule& rule, AttackEvent event) {
    if (rule.event != event || !check_plain_tag_condition(rule.condition)) return;
    set_tag(std::abs(rule.tag), rule.tag >= 0);
}

}  // namespace keldrave
