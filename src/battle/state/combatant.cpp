/*
 * Lists sets in number order, tells whether a status is in force, and clears a combatant's turn or
 * chosen attack.
 */
#include "battle/state/combatant.h"

namespace keldrave {

TargetList list_of(CombatantSet set) {
    TargetList list;
    for (CombatantId id = 0; id < combatant_count; ++id) {
        if (set[id]) list.push_back(id);
    }
    return list;
}

bool BattleStats::has_status(Stat status) const {
    const bool acts_over_time = status == Stat::poison || status == Stat::regen;
    // With a maximum of 1000, a value of 1100 puts stun in force but not poison; 900 does both.
    return acts_over_time ? current[status] < maximum[status] : current[status] != maximum[status];
}

void Combatant::use_up_turn() {
    ready_meter = 0;
    ready_flag = false;
}

void Combatant::drop_attack() {
    queued_attack.reset();
    item_used.reset();
    spell_level.reset();
}

}  // namespace keldrave
