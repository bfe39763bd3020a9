/*
 * Takes the attack that has been chosen and makes it ready to play. `begin_attack` only records
 * the choice; a later `start_attack` loads the record, settles targets and hits, has the animation
 * script written and sets the phase to playing. The helpers share the battle state, and several
 * read `battle.attack`, so the record must be loaded before they run.
 */
#include "battle/animation/attack_start.h"

#include <cstdint>

#include "battle/animation/patterns.h"
#include "battle/animation/script.h"
#include "battle/rules/targets.h"
#include "battle/state/pictures.h"
#include "core/base/numbers.h"
#include "core/base/random.h"

namespace keldrave {
namespace {

void cancel_attack(BattleState& battle, Combatant& attacker) {
    battle.current_attack.reset();
    attacker.drop_attack();
}

void prepare_attack_sprites(BattleState& battle) {
    load_attack_pictures(battle);
    for (SpriteSlot slot = first_attack_sprite; slot < weapon_sprite; ++slot) {
        battle.sprites[slot].altitude = 0;
        battle.sprites[slot].packed_frame = 0;
        battle.sprites[slot].cycle_position = 0;
    }
}

// Targets that are no longer visible are dropped, unless the attack can reach the dead. The count
// is taken after that, and 0 makes `start_attack` cancel.
void settle_targets(BattleState& battle, CombatantId attacker) {
    TargetList& targets = battle.target_lists[attacker];
    if (!reaches_the_dead(battle.attack)) {
        std::erase_if(targets, [&](CombatantId id) { return !battle.sprites[id].visible; });
    }
    battle.target_count = static_cast<int>(targets.size());
    battle.combatants[attacker].memory.targeted.reset();
}

// Element `k` is stored at `k + 1`. `no_element` must be set last, as it is true only if the loop
// set nothing.
ElementSet elements_of(const AttackData& attack) {
    ElementSet elements;
    for (int k = 0; k < element_count; ++k) elements[k + 1] = attack.has(AttackFlagRun::element, k);
    elements[no_element] = elements.none();
    return elements;
}

// The stat is the most that can be added, not a fixed bonus: 2 hits with a stat of 3 give from 2
// to 5.
int count_hits(const AttackData& attack, const Combatant& attacker) {
    if (attack.has(AttackFlag::no_extra_hits)) return attack.hits;
    // Only a script can raise the stat beyond a record's word, and every hit takes memory.
    const int max_extra = clamp(attacker.stats.current[Stat::hits], INT16_MIN, INT16_MAX);
    return attack.hits + random_below(max_extra + 1);
}

// A negative time means no caption, and 0 means 16383 ticks. The extra ticks are added in both
// other cases, so 0 with 5 extra gives 16388.
void show_caption(BattleState& battle) {
    constexpr int until_the_end = 16383;

    const AttackData& attack = battle.attack;
    if (!attack.has_caption || attack.caption_ticks < 0) return;
    const int ticks = attack.caption_ticks == 0 ? until_the_end : attack.caption_ticks;
    set_battle_caption(battle, attack.caption, ticks + attack.caption_extra_ticks);
}

}  // namespace

void begin_attack(BattleState& battle, CombatantId attacker, int attack) {
    battle.current_attack = attack;
    battle.attacker = attacker;
    battle.anim_phase = AnimPhase::to_build;
    // Taken out of the queue, since it is now the current attack.
    battle.combatants[attacker].queued_attack.reset();
}

void start_attack(BattleState& battle) {
    if (!battle.current_attack || !battle.attacker) return;
    const CombatantId id = *battle.attacker;
    Combatant& attacker = battle.combatants[id];
    // Checked before anything is loaded, because the item may have become unusable since it was
    // chosen.
    if (attacker.item_used && !battle.usable_slots[*attacker.item_used]) {
        return cancel_attack(battle, attacker);
    }

    battle.attack = attack_record(battle, *battle.current_attack);
    battle.costs_pending = true;
    battle.elements = elements_of(battle.attack);
    prepare_attack_sprites(battle);
    settle_targets(battle, id);
    // Must come before the script is written: planning the attacker's moves takes the first target
    // of the list.
    if (battle.target_count == 0) return cancel_attack(battle, attacker);

    if (is_hero(id)) load_weapon_picture(battle, id);
    emit_attack_script(battle, id, count_hits(battle.attack, attacker));
    show_caption(battle);
    // Comes after the script has been emitted in full, and before the phase lets it play.
    reverse_bstack_recording(battle.bstack_mark);
    battle.anim_phase = AnimPhase::playing;
}

}  // namespace keldrave
