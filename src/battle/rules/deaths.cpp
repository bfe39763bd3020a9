/*
 * Brings a combatant from 0 HP to its removal and decides whether a side is beaten. start_death
 * merely sets the sprite's way and time of vanishing; clear_dead_combatant later does the lasting
 * work on statuses, rewards, spawns and target lists. end_of_attack relies on its order: the
 * attacker's own death and those of bossless minions come before the check of both sides, so that
 * the check counts them.
 */
#include "battle/rules/deaths.h"

#include <algorithm>
#include <span>

#include "battle/rules/loot.h"
#include "battle/rules/spawning.h"
#include "battle/rules/targets.h"
#include "core/audio/sound.h"
#include "core/base/numbers.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

void take_out_of_play(BattleState& battle, CombatantId id) {
    Combatant& combatant = battle.combatants[id];
    battle.sprites[id].visible = false;
    battle.sprites[id].mirrored = false;
    combatant.drop_attack();
    for (const Stat status : statuses) combatant.stats.cure(status);
    interrupt_choice(battle, id);
}

void play_death_sound(const EnemyData& enemy) {
    // Both numbers are a sound plus 1, so 5 plays sound 4. An enemy with 0 takes the default, and
    // one with a negative number dies silently.
    const int sound_plus_1 =
        enemy.death_sound != 0 ? enemy.death_sound : gen[Gen::default_death_sound];
    if (sound_plus_1 > 0) play_sound(sound_plus_1 - 1);
}

void take_out_of_target_lists(BattleState& battle, CombatantId dead) {
    for (CombatantId id = 0; id < combatant_count; ++id) {
        const Combatant& combatant = battle.combatants[id];
        TargetList& targets = battle.target_lists[id];
        if (!combatant.keep_dead_targets[dead]) std::erase(targets, dead);
        // An attack that has lost its last target is aimed anew. The current attacker is left out,
        // as its attack is already being performed.
        if (targets.empty() && battle.attacker != id && combatant.queued_attack) {
            auto_target(battle, id, attack_record(battle, *combatant.queued_attack));
        }
    }
}

void take_from_under_cursor(BattleState& battle, CombatantId dead) {
    TargetCursor& cursor = battle.target_cursor;
    // The dead one has to leave the valid targets first, or the search below could settle on it
    // again.
    cursor.valid.reset(dead);
    cursor.selected.reset(dead);
    if (cursor.position != dead) return;

    if (const std::optional<CombatantId> next = first_among(cursor.valid, dead)) {
        cursor.position = *next;
    } else {
        cancel_targeting(battle);
    }
}

// Looks only at the enemies that pass the test, both for a boss and for the minions.
void kill_minions_unless_led(BattleState& battle, bool (*counts)(const Combatant&)) {
    const auto counts_as = [&](CombatantId id, EnemyFlag flag) {
        return counts(battle.combatants[id]) && battle.combatants[id].has(flag);
    };
    const auto is_boss = [&](CombatantId id) { return counts_as(id, EnemyFlag::boss); };
    if (std::ranges::any_of(enemy_ids, is_boss)) return;

    for (const CombatantId id : enemy_ids) {
        // With the test for living enemies, a minion that is already vanishing is passed over and
        // its countdown does not start afresh.
        if (!counts_as(id, EnemyFlag::dies_without_boss)) continue;
        // start_death ignores anyone with HP left, so they have to go first.
        battle.combatants[id].stats.current[Stat::hp] = 0;
        start_death(battle, id);
    }
}

bool is_side_beaten(BattleState& battle, std::span<const CombatantId> side) {
    int dead_count = 0;
    // No early exit once someone is found standing, because the call also clears away the dead.
    for (const CombatantId id : side) clear_dead_combatant(battle, id, dead_count);
    return dead_count >= std::ssize(side);
}

}  // namespace

void start_death(BattleState& battle, CombatantId id) {
    const Combatant& combatant = battle.combatants[id];
    if (!combatant.is_dead()) return;

    BattleSprite& sprite = battle.sprites[id];
    sprite.runs_off = combatant.has(EnemyFlag::flees_instead_of_dying);
    // The time it takes to run out at the left edge. At x 100 and a width of 40 there are 140
    // pixels to cover, which at a speed of 10 would be 14 ticks.
    sprite.vanish_countdown =
        sprite.runs_off
            ? round_half_even((sprite.position.x + sprite.width) / double{run_off_speed})
            : dissolve_ticks(battle, id);
}

int dissolve_ticks(const BattleState& battle, CombatantId id) {
    const int own = battle.combatants[id].record.dissolve_ticks;
    // Without a time of its own, a sprite 50 pixels wide dissolves in 25 ticks.
    return own != 0 ? own : battle.sprites[id].width / 2;
}

void kill_bossless(BattleState& battle) {
    kill_minions_unless_led(battle, [](const Combatant& enemy) { return enemy.is_alive(); });
}

void kill_bossless_at_start(BattleState& battle) {
    kill_minions_unless_led(battle, [](const Combatant&) { return true; });
}

void clear_dead_combatant(BattleState& battle, CombatantId id, int& dead_count) {
    const Combatant& combatant = battle.combatants[id];
    // Comes before the return below, so that a combatant cleared away in an earlier check still
    // counts as gone.
    if (combatant.is_dead() || combatant.has(EnemyFlag::hidden_from_heroes)) ++dead_count;
    // An enemy's slot is set to 0 when it is cleared, and this test then keeps its rewards and
    // spawns from coming twice. A dead hero has no such mark and goes through the clearing at each
    // check.
    if (!combatant.is_dead() || (is_enemy(id) && battle.slot_of(id).enemy <= 0)) return;

    take_out_of_play(battle, id);
    if (is_enemy(id)) {
        play_death_sound(combatant.record);
        // Newcomers can stand in slots that this pass has already counted. With 8 counted and 2
        // called in, 6 remain, and a side of 8 is not beaten.
        dead_count -= spawn_on_death(battle, id);
        collect_rewards(battle, combatant.record);
        battle.slot_of(id).enemy = 0;
    }

    // `keeps_dead` describes the attack being aimed, so it matters only while the targeting is on.
    if (battle.targeting != TargetingPhase::off && battle.target_cursor.keeps_dead) return;
    take_out_of_target_lists(battle, id);
    take_from_under_cursor(battle, id);
}

void check_enemies_beaten(BattleState& battle) {
    if (is_side_beaten(battle, enemy_ids)) battle.battle_outcome = BattleOutcome::won;
}

void check_battle_end(BattleState& battle) {
    check_enemies_beaten(battle);
    // Comes second so that it overwrites a victory found in the same call.
    if (is_side_beaten(battle, hero_ids)) battle.battle_outcome = BattleOutcome::lost;
}

void end_of_attack(BattleState& battle) {
    if (battle.attack.caption_ticks == 0) battle.attack_caption = {};
    // A hero whom the attack's own cost has killed must lie there like any other.
    if (battle.attacker && is_hero(*battle.attacker)) start_death(battle, *battle.attacker);
    kill_bossless(battle);
    check_battle_end(battle);
}

}  // namespace keldrave
