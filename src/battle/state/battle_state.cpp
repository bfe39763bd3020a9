/*
 * Counts the combatants on either side and makes small changes to a battle's state. Each count
 * looks afresh at the combatants or sprites, so there is no stored total to keep in step. Attack
 * records are loaded on demand into the battle's own map. Giving up a choice runs from
 * interrupt_choice through cancel_targeting to the combatant's drop_attack.
 */
#include "battle/state/battle_state.h"

#include <algorithm>
#include <span>
#include <utility>

namespace keldrave {
namespace {

template <typename Test>
int count_among(std::span<const CombatantId> side, Test test) {
    return static_cast<int>(std::ranges::count_if(side, test));
}

int count_living(const BattleState& battle, std::span<const CombatantId> side) {
    return count_among(side, [&](CombatantId id) { return battle.combatants[id].is_alive(); });
}

}  // namespace

const AttackData& attack_record(BattleState& battle, int attack) {
    // An empty record goes in only when the number is new, so one lookup serves both cases. A
    // map's entries stay put as others are added, which keeps earlier references good.
    const auto [entry, is_new] = battle.attacks_read.try_emplace(attack);
    if (is_new) entry->second = load_attack_data(attack);
    return entry->second;
}

int count_present_enemies(const BattleState& battle) {
    return count_among(enemy_ids, [&](CombatantId id) {
        const Combatant& enemy = battle.combatants[id];
        return enemy.is_alive() && battle.sprites[id].visible &&
               !enemy.has(EnemyFlag::hidden_from_heroes);
    });
}

int count_living_enemies(const BattleState& battle) {
    return count_living(battle, enemy_ids);
}

int count_living_heroes(const BattleState& battle) {
    return count_living(battle, hero_ids);
}

int count_dissolving_enemies(const BattleState& battle) {
    return count_among(enemy_ids,
                       [&](CombatantId id) { return battle.sprites[id].is_vanishing(); });
}

void show_damage_text(BattleState& battle, CombatantId id, std::string text) {
    constexpr int ticks_shown = 7;

    DamageText& shown = battle.combatants[id].damage_text;
    shown.text = std::move(text);
    shown.ticks = ticks_shown;
    shown.position = battle.sprites[id].center();
}

void set_battle_caption(BattleState& battle, std::string text, int ticks, int wait_ticks) {
    battle.attack_caption = {std::move(text), ticks, wait_ticks};
}

// Of 99 maximum HP, 19 is weak and 20 is not. A hero at 0 HP passes the test too, so the dead pose
// has to be taken after this call, as place_hero does.
void show_weakness(BattleState& battle, CombatantId hero) {
    if (battle.is_fighting() && battle.combatants[hero].is_weak()) {
        battle.sprites[hero].take_pose(Pose::weak);
    }
}

void cancel_targeting(BattleState& battle) {
    if (battle.menu_hero && battle.targeting != TargetingPhase::off) {
        battle.combatants[*battle.menu_hero].drop_attack();
    }
    battle.targeting = TargetingPhase::off;
}

void interrupt_choice(BattleState& battle, CombatantId id) {
    battle.combatants[id].ready_flag = false;
    if (battle.choosing_enemy == id) battle.choosing_enemy.reset();
    if (battle.menu_hero != id) return;
    // Must come before menu_hero is emptied, which tells it whose attack to drop.
    cancel_targeting(battle);
    battle.menu_hero.reset();
    battle.menu_mode = BattleMenuMode::main;
}

}  // namespace keldrave
