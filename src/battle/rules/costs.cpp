/*
 * Tests whether an attack can be paid for, and takes the price when it is performed. can_afford
 * only reads, so menus and enemies can ask it freely; pay_for_attack changes the stats, the gold,
 * the inventory and the spell charges. The attack's own costs are due only while `costs_pending`
 * is set, whereas the charge and the used item come from what the choice left on the combatant.
 */
#include "battle/rules/costs.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/base/numbers.h"
#include "data/party/items.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "party/rules/spells.h"

namespace keldrave {
namespace {

int mp_cost_for(const AttackData& attack, const BattleStats& stats) {
    return focus_mp_cost(attack.mp_cost, stats.current[Stat::focus]);
}

bool is_lacking(const ItemCost& cost) {
    // A count of -2 stands for two items gained, and no held number is below that, so a gain
    // cannot block an attack.
    return cost.item > 0 && count_item_held(cost.item) < cost.count;
}

void spend(int& stat, int cost) {
    // A cost above what is left empties the stat: 30 HP less 50 gives 0, so an attack can kill its
    // own attacker.
    stat = larger(saturating_sub(stat, cost), 0);
}

void unmark_empty_slots(BattleState& battle) {
    // Removing items can empty more than one slot, and a mark left on an empty slot would let the
    // item menu choose it.
    for (int slot = 0; slot < inventory_size; ++slot) {
        if (!inventory[slot].used) battle.usable_slots.reset(slot);
    }
}

void pay_item_cost(BattleState& battle, const ItemCost& cost) {
    if (cost.item <= 0) return;
    if (cost.count < 0) add_items(cost.item, -cost.count);
    if (cost.count > 0) {
        remove_items(cost.item, cost.count);
        unmark_empty_slots(battle);
    }
}

void pay_own_costs(BattleState& battle, CombatantId attacker) {
    const AttackData& attack = battle.attack;
    BattleStats& stats = battle.combatants[attacker].stats;
    if (attack.mp_cost > 0) spend(stats.current[Stat::mp], mp_cost_for(attack, stats));
    if (attack.hp_cost > 0) {
        spend(stats.current[Stat::hp], attack.hp_cost);
        show_damage_text(battle, attacker, std::to_string(attack.hp_cost));
    }
    if (attack.money_cost != 0) {
        // A negative cost is a gain: -50 adds 50 gold. MP and HP costs below 0 are ignored above.
        add_gold(-attack.money_cost);
        show_damage_text(battle, attacker,
                         fmt::format("{}${}", attack.money_cost, attack.money_cost < 0 ? "+" : ""));
    }
    for (const ItemCost& cost : attack.item_costs) pay_item_cost(battle, cost);
}

// The attack's own costs may already have taken the last one.
void use_up_item(BattleState& battle, int slot) {
    if (battle.usable_slots[slot] && take_one_from_slot(slot)) battle.usable_slots.reset(slot);
}

}  // namespace

bool can_afford(const BattleState& battle, const AttackData& attack, CombatantId id,
                std::optional<int> spell_level) {
    const BattleStats& stats = battle.combatants[id].stats;
    if (attack.has(AttackFlag::blocked_by_mute) && stats.has_status(Stat::mute)) return false;
    if (stats.current[Stat::mp] < mp_cost_for(attack, stats)) return false;
    // For enemies only mute and MP count. The return also keeps their ids away from `level_mp`,
    // which is kept for heroes.
    if (is_enemy(id)) return true;
    if (spell_level && level_mp[id][*spell_level] <= 0) return false;
    return std::ranges::none_of(attack.item_costs, is_lacking);
}

void pay_for_attack(BattleState& battle, CombatantId attacker) {
    Combatant& payer = battle.combatants[attacker];
    if (battle.costs_pending) pay_own_costs(battle, attacker);
    if (payer.spell_level) {
        int& charges = level_mp[attacker][*payer.spell_level];
        charges = saturating_sub(charges, 1);
    }
    if (payer.item_used) use_up_item(battle, *payer.item_used);

    // From here on another call for the same attack takes nothing more.
    battle.costs_pending = false;
    payer.spell_level.reset();
    payer.item_used.reset();
}

void mark_usable_items(BattleState& battle) {
    for (int slot = 0; slot < inventory_size; ++slot) {
        if (inventory[slot].used && loaditemdata(inventory[slot].item).battle_attack > 0) {
            battle.usable_slots.set(slot);
        }
    }
}

}  // namespace keldrave
