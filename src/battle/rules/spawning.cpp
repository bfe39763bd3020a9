/*
 * Puts enemies into the formation's slots and sets up their combatants and sprites. The formation
 * is the one record of which slots are taken: a value of 0 or less means empty, anything above is
 * the enemy's number plus one. The spawn functions differ in what triggers them and in which end
 * they search from, and they share spawn for the rest.
 */
#include "battle/rules/spawning.h"

#include <algorithm>
#include <utility>

#include "battle/state/pictures.h"

namespace keldrave {
namespace {

// With slots 2, 5 and 7 empty, two enemies take 2 and 5; free_formation_slot would give them 7 and
// 5.
std::optional<int> lowest_free_slot(const FormationData& formation) {
    for (int slot = 0; slot < formation_slot_count; ++slot) {
        if (formation.slots[slot].enemy <= 0) return slot;
    }
    return std::nullopt;
}

using SlotFinder = std::optional<int> (*)(const FormationData&);

// Returns how many found room.
int spawn(BattleState& battle, int enemy_plus_1, int count, SlotFinder find_slot) {
    // Each enemy is written into the formation before the next search, so the finder moves on to
    // another slot. A full formation ends the loop early, and the rest of the count is dropped.
    int spawned = 0;
    for (; enemy_plus_1 > 0 && spawned < count; ++spawned) {
        const std::optional<int> slot = find_slot(battle.formation);
        if (!slot) break;
        battle.formation.slots[*slot].enemy = enemy_plus_1;
        load_enemy_slot(battle, *slot);
    }
    return spawned;
}

}  // namespace

void load_enemy_slot(BattleState& battle, int slot) {
    const FormationSlot& place = battle.formation.slots[slot];
    // An empty slot leaves the combatant and its sprite untouched.
    if (place.enemy <= 0) return;

    const CombatantId id = first_enemy + slot;
    Combatant& enemy = battle.combatants[id];
    // Slot value 5 loads record 4. The battle gets a record of its own, so changes such as erased
    // rewards or used-up thefts do not pass to the next enemy in this slot.
    enemy.record = load_enemy_data(place.enemy - 1, EnemySource::working_copy);
    enemy.name = enemy.record.name;
    enemy.bits = enemy.record.bits;
    // The enemy enters at full strength, since current and maximum values come from the same
    // stats.
    std::ranges::copy(enemy.record.stats, enemy.stats.current.begin());
    std::ranges::copy(enemy.record.stats, enemy.stats.maximum.begin());

    // Fields not named here go back to their defaults, so nothing of the former occupant's
    // movement or vanishing remains.
    battle.sprites[id] = {.home = place.position, .position = place.position, .visible = true};
    load_enemy_picture(battle, id);
}

std::optional<int> free_formation_slot(const FormationData& formation) {
    for (int slot = formation_slot_count - 1; slot >= 0; --slot) {
        if (formation.slots[slot].enemy <= 0) return slot;
    }
    return std::nullopt;
}

// Only the first element that the attack has and that names an enemy counts. Later matches are
// ignored, even if there was no room for the first.
void spawn_on_hit(BattleState& battle, CombatantId enemy) {
    const EnemySpawns& spawns = battle.combatants[enemy].record.spawns;
    for (int k = 0; k < std::ssize(spawns.on_hit); ++k) {
        if (spawns.on_hit[k] <= 0 || !battle.elements[k]) continue;
        spawn(battle, spawns.on_hit[k], spawns.count, lowest_free_slot);
        return;
    }
}

void spawn_when_alone(BattleState& battle, CombatantId enemy) {
    const EnemySpawns& spawns = battle.combatants[enemy].record.spawns;
    spawn(battle, spawns.when_alone, spawns.count, lowest_free_slot);
}

int spawn_on_death(BattleState& battle, CombatantId enemy) {
    EnemySpawns& spawns = battle.combatants[enemy].record.spawns;
    // The entry is set to 0 before the spawning, so a second call for the same death brings
    // nobody, even if the first found no room.
    const auto spawn_once = [&](int& enemy_plus_1) {
        return spawn(battle, std::exchange(enemy_plus_1, 0), spawns.count, free_formation_slot);
    };
    // Called first, so these enemies get the higher slots. If the attack lacks `no_element`, the
    // entry is left unspent.
    const int for_plain_death = battle.elements[no_element] ? spawn_once(spawns.on_plain_death) : 0;
    return for_plain_death + spawn_once(spawns.on_death);
}

}  // namespace keldrave
