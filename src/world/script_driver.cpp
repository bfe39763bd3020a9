/*
 * Runs the scripts for a tick and then does what they asked for. The top script either has its
 * wait tested or goes to the interpreter, and this repeats as long as `wantimmediate` asks for it.
 * Requests for boxes, doors, battles, map reloads and NPCs are left in shared variables and
 * carried out after the stepping, which is why a script waiting on a door or a battle finds it
 * done in the next tick.
 */
#include "world/script_driver.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "data/general/general_data.h"
#include "data/general/script_names.h"
#include "script/command_table.h"
#include "script/errors.h"
#include "script/instances.h"
#include "script/interpreter/interpreter.h"
#include "world/events/battles.h"
#include "world/events/doors.h"
#include "world/events/map_entry.h"
#include "world/events/npc_use.h"
#include "world/events/text_boxes.h"
#include "world/map/camera.h"
#include "world/map/encounters.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"
#include "world/state/requests.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

// The controls that scripts know, by their numbers, each with the key that it is reported as.
constexpr std::array key_of_control = {ControlKey::up,    ControlKey::down,  ControlKey::left,
                                       ControlKey::right, ControlKey::use_1, ControlKey::cancel_1};

// Counts down in the script's own `waitarg`, once per first phase: 3 goes to 2, 1 and 0, and the
// wait ends on the third. A wait of 0 or less ends at once.
bool ticks_have_passed(int& units_left) {
    if (is_first_phase()) units_left = saturating_sub(units_left, 1);
    return units_left < 1;
}

bool hero_stands_still(int hero) {
    if (is_index(hero, hero_xgo)) return !hero_walker(hero).is_moving();
    // An unknown hero counts as standing still, since a script waiting for it would never go on.
    Scripterr("waiting for nonexistant hero {}", hero);
    return true;
}

bool npc_stands_still(int reference) {
    const std::optional<int> instance = npc_ref(reference);
    // A reference that finds no NPC ends the wait as well.
    return !instance || !npc_walker(npc_insts[*instance]).is_moving();
}

// NPCs that are free to wander might never all stand still at once.
bool everything_stands_still() {
    for (int hero = 0; hero < active_party_size; ++hero) {
        if (!hero_stands_still(hero)) return false;
    }
    const auto is_moving = [](NPCInst& npc) { return npc_walker(npc).is_moving(); };
    if (is_suspended(Suspend::npcs) && std::ranges::any_of(npc_insts, is_moving)) return false;
    return !camera_is_moving();
}

// The highest scancode pressed, or else that of a control pressed on the joystick.
std::optional<int> pressed_scancode() {
    std::optional<int> found;
    for (int control = 0; control < std::ssize(key_of_control); ++control) {
        if (control_pressed(Control{control})) {
            found = to_int(control_keys[key_of_control[control]]);
        }
    }
    for (int scancode = 1; scancode < scancode_count; ++scancode) {
        if (key_pressed(Key{scancode})) found = scancode;
    }
    return found;
}

// A number that names no control stands for any key, whose scancode the script then gets.
bool key_was_pressed(int control) {
    // Numbers 0 to 5 are controls, and waiting for one leaves `script_result` alone.
    if (is_index(control, key_of_control)) return control_pressed(Control{control});
    const std::optional<int> scancode = pressed_scancode();
    if (scancode) script_result = *scancode;
    return scancode.has_value();
}

bool wait_is_over(ScriptInst& script) {
    switch (CommandId{script.value}) {
        case CommandId::wait_ticks: return ticks_have_passed(script.waitarg);
        case CommandId::wait_for_all: return everything_stands_still();
        case CommandId::wait_for_hero: return hero_stands_still(script.waitarg);
        case CommandId::wait_for_npc: return npc_stands_still(script.waitarg);
        case CommandId::wait_for_key: return key_was_pressed(script.waitarg);
        case CommandId::wait_for_scancode: return key_pressed(Key{script.waitarg});
        case CommandId::wait_for_camera: return !camera_is_moving();
        case CommandId::wait_for_text_box:
            // With box advance suspended, the wait ends even though the box is still up.
            return !is_box_shown() || is_suspended(Suspend::box_advance);

        // Their requests were carried out in the tick before.
        case CommandId::use_door:
        case CommandId::use_npc:
        case CommandId::teleport: return true;
        case CommandId::fight_formation: script_result = battle_result; return true;

        // The main loop ends these scripts with the game.
        case CommandId::game_over:
        case CommandId::load_slot:
        case CommandId::load_screen: return false;

        // Ends the wait after the error, so that the script is not stuck on it.
        default: Scripterr("illegal wait substate {}", script.value); return true;
    }
}

void drive_top_script() {
    ScriptInst& script = running_script();
    if (script.suspended) {
        Scripterr("illegally suspended script");
        // Cleared so that the script gets past this branch in the next tick.
        script.suspended = false;
    } else if (script.state == ScriptState::none) {
        Scripterr("script {} became stateless", nowscript);
    } else if (script.state != ScriptState::wait) {
        run_interpreter();
    } else if (wait_is_over(script)) {
        // The script goes back to the interpreter in this same tick, as `yes` makes
        // `drive_scripts` loop once more.
        script.state = ScriptState::returning;
        wantimmediate = WantImmediate::yes;
    }
}

void log_script_not_waiting() {
    if (!any_script_runs()) {
        debug_log("wantimmediate ended on nowscript = -1");
        return;
    }
    const ScriptInst& script = running_script();
    debug_log("wantimmediate would have skipped wait on command {} in {}, state = {}", script.value,
              get_script_name(script.id), to_int(script.state));
    debug_log("needf = {}", needf);
}

void drive_scripts() {
    while (any_script_runs()) {
        drive_top_script();
        // Taken and reset in one go, so an old wish cannot keep the loop alive. The next pass
        // looks up the top script anew, as it may have changed.
        const WantImmediate wanted = std::exchange(wantimmediate, WantImmediate::no);
        if (wanted == WantImmediate::not_waiting) log_script_not_waiting();
        if (wanted != WantImmediate::yes) return;
    }
}

void reload_map() {
    // Set before `enter_map`, so that this entry does not count as a return from a battle.
    arrival.after_battle = false;
    enter_map();
    restart_battle_countdown();
}

// Each request is emptied before it is carried out, so one made meanwhile is not lost: it is met
// further down if its turn is still to come, and otherwise in the next tick. An empty optional
// compares less than any number, so `box >= 1` and `door >= 0` also fail when nothing was asked
// for.
void carry_out_requests() {
    if (const auto box = std::exchange(textbox_request, {}); box >= 1) load_box_state(*box);
    if (const auto door = std::exchange(door_request, {}); door >= 0) use_door(*door);
    if (const auto formation = std::exchange(battle_request, {})) {
        fight_battle(*formation, BattleCause::script);
    }
    if (std::exchange(reload_map_request, false)) reload_map();
    if (const auto npc = std::exchange(usenpc_request, {})) use_npc(*npc, NpcUseMode::script);
}

bool any_input_is_down() {
    for (int control = 0; control < std::ssize(key_of_control); ++control) {
        if (control_down(Control{control})) return true;
    }
    for (int scancode = 1; scancode < scancode_count; ++scancode) {
        if (key_down(Key{scancode})) return true;
    }
    return false;
}

}  // namespace

void run_scripts() {
    drive_scripts();
    carry_out_requests();
}

void check_keypress_script(int trigger) {
    // A script waiting for a key gets it for itself, without the on-key script being started over
    // it.
    if (any_script_runs() && running_script().awaited_command() == CommandId::wait_for_key) return;
    // Held input counts, not just new presses, so the trigger is started again on each call while
    // a key stays down.
    if (any_input_is_down()) start_trigger(trigger, "on-key");
}

}  // namespace keldrave
