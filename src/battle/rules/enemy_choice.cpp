/*
 * Gives the enemy in `choosing_enemy` its next attack in two stages: list_for settles which of its
 * lists applies, then choose_from draws from that list until try_attack reports the turn as used
 * up. An attack is queued and aimed in the same call, without the targeting phase that heroes go
 * through.
 */
#include "battle/rules/enemy_choice.h"

#include <algorithm>

#include "battle/rules/costs.h"
#include "battle/rules/spawning.h"
#include "battle/rules/targets.h"
#include "core/base/random.h"

namespace keldrave {
namespace {

EnemyAttackList list_for(const Combatant& enemy, bool alone) {
    const auto has_any = [&](EnemyAttackList list) {
        return has_enemy_attacks(enemy.record, list) > 0;
    };
    // Being alone outranks being weak, and an empty list falls through to the next. The normal
    // list is returned even if empty, so the caller has to check it.
    if (alone && has_any(EnemyAttackList::alone)) return EnemyAttackList::alone;
    if (enemy.is_weak() && has_any(EnemyAttackList::desperation)) {
        return EnemyAttackList::desperation;
    }
    return EnemyAttackList::normal;
}

// Returns whether that has used up the turn.
bool try_attack(BattleState& battle, CombatantId id, int attack_number) {
    Combatant& enemy = battle.combatants[id];
    const AttackData& attack = attack_record(battle, attack_number);
    if (!can_afford(battle, attack, id)) {
        // Focus deliberately plays no part in giving up.
        return enemy.has(EnemyFlag::loses_turn_without_mp) &&
               enemy.stats.current[Stat::mp] < attack.mp_cost;
    }
    enemy.queued_attack = attack_number;
    enemy.attack_delay = attack.delay;
    auto_target(battle, id, attack);
    return true;
}

void choose_from(BattleState& battle, CombatantId id, const EnemyAttacks& attacks) {
    constexpr int max_tries = 100;

    // Empty entries and attacks that are too dear cost a try as well. The limit ends the loop when
    // nothing in the list can be paid for.
    for (int tried = 0; tried < max_tries; ++tried) {
        const int attack_plus_1 = attacks[random_below(std::tuple_size_v<EnemyAttacks>)];
        if (attack_plus_1 > 0 && try_attack(battle, id, attack_plus_1 - 1)) {
            battle.combatants[id].use_up_turn();
            return;
        }
    }
}

}  // namespace

int has_enemy_attacks(const EnemyData& enemy, EnemyAttackList list) {
    return static_cast<int>(std::ranges::count_if(
        enemy.attacks[list], [](int attack_plus_1) { return attack_plus_1 > 0; }));
}

void enemy_choose_attack(BattleState& battle) {
    if (!battle.choosing_enemy) return;
    const CombatantId id = *battle.choosing_enemy;
    battle.choosing_enemy.reset();

    // Counted before the spawning, so an enemy that calls in helpers here still chooses as one
    // that is alone.
    const bool alone = count_present_enemies(battle) == 1;
    if (alone) spawn_when_alone(battle, id);

    const Combatant& enemy = battle.combatants[id];
    const EnemyAttackList list = list_for(enemy, alone);
    if (has_enemy_attacks(enemy.record, list) > 0) {
        choose_from(battle, id, enemy.record.attacks[list]);
    }
}

}  // namespace keldrave
