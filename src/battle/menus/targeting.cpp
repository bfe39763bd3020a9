/*
 * Takes a queued attack to a filled target list. In the starting phase start_targeting finds out
 * who can be hit and sets up the cursor; the choosing phase then lasts until confirm_targets
 * copies the selection to `target_lists`. An attack that aims automatically skips the choosing.
 * Both ways meet in end_turn, which uses up the turn and closes the menu, whereas cancel_targeting
 * ends the aiming without that.
 */
#include "battle/menus/targeting.h"

#include "battle/rules/targets.h"
#include "core/base/random.h"
#include "core/input/controls.h"

namespace keldrave {
namespace {

void end_turn(BattleState& battle, CombatantId id) {
    Combatant& hero = battle.combatants[id];
    // The marks make take_out_of_target_lists leave these targets in the list even if they are
    // dead when the attack comes.
    if (battle.target_cursor.keeps_dead) {
        for (const CombatantId target : battle.target_lists[id]) hero.keep_dead_targets.set(target);
    }
    hero.use_up_turn();
    battle.menu_hero.reset();
    battle.targeting = TargetingPhase::off;
}

void start_targeting(BattleState& battle, CombatantId id, const AttackData& attack) {
    battle.target_lists[id].clear();
    battle.combatants[id].keep_dead_targets.reset();

    TargetCursor& cursor = battle.target_cursor;
    cursor = {.valid = valid_targets(battle, id, attack),
              .setting = attack.target_setting,
              .keeps_dead = keeps_dead_targets(id, attack)};
    if (count_valid_targets(cursor.valid) == 0) return cancel_targeting(battle);
    if (attack.has(AttackFlag::aims_automatically)) {
        auto_target(battle, id, attack);
        return end_turn(battle, id);
    }

    // With `all` the selection is complete before the player does anything, while `one_or_all`
    // starts on a single target and only permits the spread.
    if (cursor.setting == TargetSetting::all) cursor.selected = cursor.valid;
    if (cursor.setting == TargetSetting::one_or_all) cursor.spread = TargetSpread::allowed;
    cursor.position = pick_target(battle, cursor.valid, id, attack).value_or(0);
    battle.targeting = TargetingPhase::choosing;
}

void confirm_targets(BattleState& battle, CombatantId id) {
    TargetCursor& cursor = battle.target_cursor;
    // A single target enters the selection only here. A selection filled beforehand is kept, with
    // the cursor's target added.
    cursor.selected.set(cursor.position);
    battle.target_lists[id] = list_of(cursor.selected);
    end_turn(battle, id);
}

// The cursor races round the targets, and the player can only stop it.
void spin_cursor(TargetCursor& cursor) {
    // Moves one or two valid targets on per tick: with 1 and 3 valid and the cursor at 1, it lands
    // on 3 or back on 1. It needs a valid target to end, which battle_targeting ensures before the
    // call.
    for (int moves = random_below(2) + 1; moves > 0;) {
        cursor.position = (cursor.position + 1) % combatant_count;
        if (cursor.valid[cursor.position]) --moves;
    }
}

void steer_cursor(BattleState& battle) {
    TargetCursor& cursor = battle.target_cursor;
    if (cursor.spread == TargetSpread::all) {
        // Left or right only folds the spread back to one target. Clearing the controls also keeps
        // a use pressed in the same tick from confirming at once.
        if (!control_pressed(Control::left) && !control_pressed(Control::right)) return;
        cursor.selected.reset();
        cursor.spread = TargetSpread::allowed;
        return clear_controls();
    }
    if (control_pressed(Control::up)) move_target_cursor(battle, CursorAxis::vertical, -1);
    if (control_pressed(Control::down)) move_target_cursor(battle, CursorAxis::vertical, 1);
    if (control_pressed(Control::left)) move_target_cursor(battle, CursorAxis::horizontal, -1);
    if (control_pressed(Control::right)) move_target_cursor(battle, CursorAxis::horizontal, 1);
}

void update_cursor(BattleState& battle) {
    TargetCursor& cursor = battle.target_cursor;
    switch (cursor.setting) {
        case TargetSetting::one:
        case TargetSetting::one_or_all: steer_cursor(battle); break;
        case TargetSetting::random: spin_cursor(cursor); break;
        case TargetSetting::first: cursor.position = first_among(cursor.valid).value_or(0); break;
        default: break;
    }
}

}  // namespace

void battle_targeting(BattleState& battle, CombatantId hero) {
    if (control_pressed(Control::cancel)) {
        cancel_targeting(battle);
        return clear_controls();
    }
    const std::optional<int> attack = battle.combatants[hero].queued_attack;
    if (battle.targeting == TargetingPhase::starting && attack) {
        start_targeting(battle, hero, attack_record(battle, *attack));
    }
    // start_targeting may have cancelled or already ended the turn, so the phase is looked at
    // again before the cursor is touched.
    if (battle.targeting != TargetingPhase::choosing || battle.target_cursor.valid.none()) return;

    update_cursor(battle);
    if (control_pressed(Control::use)) confirm_targets(battle, hero);
}

}  // namespace keldrave
