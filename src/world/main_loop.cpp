/*
 * Drives map mode: every pass reads input, runs the menus, plays one tick if the top menu allows
 * gameplay, draws, and then waits out the tick. The stages speak to one another through shared
 * state: `needf` counts down to a fade-in and meanwhile holds the player still, `load_request`
 * carries a slot from the menus to the play tick, and `game_over` and `abort_game` end the loop.
 * Scripts run before the player's controls are obeyed, and walkers move after both, so a step
 * begun in a tick can move in that same tick.
 */
#include "world/main_loop.h"

#include <optional>
#include <utility>

#include "core/audio/music.h"
#include "core/input/controls.h"
#include "core/input/frame_timing.h"
#include "core/input/keyboard.h"
#include "core/input/mouse.h"
#include "core/video/palette.h"
#include "core/video/present.h"
#include "data/combat/formations.h"
#include "data/general/general_data.h"
#include "data/general/play_clock.h"
#include "data/map/map_header.h"
#include "party/menus/menu_input.h"
#include "party/menus/menu_stack.h"
#include "script/debugger/debugger.h"
#include "script/instances.h"
#include "script/timers.h"
#include "world/debug_keys.h"
#include "world/display/map_screen.h"
#include "world/events/battles.h"
#include "world/events/box_actions.h"
#include "world/events/map_entry.h"
#include "world/events/npc_use.h"
#include "world/events/services.h"
#include "world/events/text_boxes.h"
#include "world/events/vehicles.h"
#include "world/progress/game_slots.h"
#include "world/progress/reset.h"
#include "world/script_driver.h"
#include "world/state/current_map.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"
#include "world/state/ride.h"
#include "world/state/trail.h"
#include "world/walking/hero_movement.h"
#include "world/walking/npc_movement.h"

namespace keldrave {
namespace {

constexpr int tick_ms = 18;

void begin_tick() {
    tick_phase = (tick_phase + 1) % tick_phase_count;
    setwait(tick_ms);
    poll_keys();
    mouse_state = read_mouse();
    tick_play_clock();
    read_controls();
}

void run_menus() {
    update_open_menus();
    if (const std::optional<int> box = handle_top_menu(world_services())) load_box_state(*box);
}

void run_plot() {
    // Script number 0 means that the map has no keypress script.
    if (gmap[MapWord::keypress_script] != 0) check_keypress_script(gmap[MapWord::keypress_script]);
    if (script_debug_flags.level == DebugLevel::full) debug_step(DebugReason::map_tick);
    run_scripts();
    if (tick_plot_timers(TimerMode::map)) {
        // Both are set because a death script may clear `game_over` later in the tick;
        // `abort_game` still ends the loop then.
        game_over = true;
        abort_game = AbortGame::to_title;
    }
}

bool player_is_free() {
    return !is_box_shown() && needf == 0 && !is_suspended(Suspend::player) &&
           !leader_walker().is_moving();
}

// One direction at most, so there are no diagonal steps: with up and left both held, up wins.
std::optional<Direction> held_direction() {
    if (control_down(Control::up)) return Direction::up;
    if (control_down(Control::down)) return Direction::down;
    if (control_down(Control::left)) return Direction::left;
    if (control_down(Control::right)) return Direction::right;
    return std::nullopt;
}

// A held direction takes precedence over the use key. On a vehicle the use key is left to
// update_vehicle().
void walk_or_use() {
    if (const std::optional<Direction> direction = held_direction()) {
        leader_walker().start_walk(*direction);
        cat_dir[0] = *direction;
    } else if (control_pressed(Control::use) && !vehicle_state.riding) {
        if (const std::optional<int> npc = find_npc_ahead()) use_npc(*npc, NpcUseMode::use_key);
    }
}

void obey_player() {
    if (control_pressed(Control::cancel) && player_is_free() && !vehicle_state.riding &&
        allowed_to_open_main_menu()) {
        open_main_menu();
    }
    // Asked afresh, because opening the main menu just above may have changed which menu is on
    // top.
    if (player_is_free() && !vehicle_state.transitions.any() && top_menu_allows_movement()) {
        walk_or_use();
    }
    if (control_pressed(Control::use) && box_shown == box_fully_shown &&
        !is_suspended(Suspend::box_advance)) {
        finish_text_box();
    }
    if (vehicle_state.riding) update_vehicle();
    if (box_shown == box_fully_shown) move_box_choice_cursor();
}

void carry_out_load_request() {
    // Taking the request clears it as well, so one for a slot without a game is dropped instead of
    // being tried again every tick.
    const std::optional<int> slot = std::exchange(load_request, std::nullopt);
    if (!slot || !slot_holds_game(*slot)) return;
    // The reset has to come before load_saved_game(), or it would wipe what the load brings in.
    // enter_map() comes last, to work from the loaded state.
    reset_game_state();
    // Scripts may have changed the working copies; the loaded game starts from the game's own.
    copy_battle_data_to_temp();
    place_party_at_start();
    fade_out_of_play();
    needf = 1;
    arrival_pending = true;
    previous_map.reset();
    load_saved_game(*slot);
    enter_map();
}

// Without a death script the screen fades to red and `game_over` stays set, which ends the loop in
// this tick. If the script starts, play goes on instead; if it fails to start, the game ends
// without the red fade.
void handle_dead_party() {
    box_shown = 0;
    if (gen[Gen::death_script] < 1) {
        fade_screen_out(255, 0, 0);
    } else if (start_trigger(gen[Gen::death_script], "death")) {
        game_over = false;
        // Brought down to 1 at the end of this tick and faded in at the end of the next, so the
        // script gets a run before the picture returns.
        needf = 2;
    }
}

void play_tick() {
    run_plot();
    obey_player();
    move_heroes();
    move_npcs();
    if (!has_option(GameOption::no_debug_keys)) handle_debug_keys();
    carry_out_load_request();
    check_random_battle();
    // Tested last, so that a defeat in this tick's scripts or battle is dealt with before
    // run_main_loop() looks at `game_over`.
    if (game_over) handle_dead_party();
}

void fade_in_when_due() {
    if (needf == 1) {
        needf = 0;
        fade_music_volume(music_volume);
        fade_screen_in();
        poll_keys();
    }
    if (needf > 1) --needf;
}

}  // namespace

void run_main_loop() {
    while (true) {
        begin_tick();
        run_menus();
        if (top_menu_allows_gameplay()) play_tick();
        draw_map_screen();
        if (game_over || abort_game != AbortGame::no) return;
        flip_pages();
        // Comes after flip_pages(), so the fade reveals the picture just drawn and not an older
        // one.
        fade_in_when_due();
        dowait();
    }
}

}  // namespace keldrave
