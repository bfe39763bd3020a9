/*
 * Acts on the function, grave and Ctrl keys during map mode. One handler runs through them in a
 * fixed order, and most keys call a small helper that changes shared play state: the camera, the
 * tags overlay, the script debugger, the speed or the sprite mode. Results show up elsewhere,
 * since the messages go into the map's name or `debug_line` and the map screen prints them.
 */
#include "world/debug_keys.h"

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/input/frame_timing.h"
#include "core/input/keyboard.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "data/save/save_file.h"
#include "party/screens/array_editor.h"
#include "script/debugger/debugger.h"
#include "script/debugger/state_text.h"
#include "world/events/services.h"
#include "world/map/camera.h"
#include "world/map/npc_pictures.h"
#include "world/progress/game_slots.h"
#include "world/state/current_map.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

constexpr int min_speed_control = 10;
constexpr int max_speed_control = 160;

// In the place of the map's name, so only a map that shows its name this long shows them.
constexpr int debug_message_ticks = 15;

void snap_leader_to_grid() {
    // Moves the leader to the exact corner of the tile it counts as standing on, then ends its
    // walk, so that no rest of a step carries it off the grid again.
    leader_walker().put_at(position_of(leader_tile()));
    leader_walker().stop();
}

void toggle_tag_debugger() {
    tag_debugger_shown = !tag_debugger_shown;
    // Cleared on closing as well as on opening. F10 in turn hides the tag overlay, so neither key
    // leaves both displays up.
    script_debug_flags = {};
}

void follow_next_walker() {
    int& point = gen[Gen::camera_trail_point];
    // The first press, coming from another camera mode, starts at point 0, the leader. Later
    // presses go `trail_spacing` points down the trail, and return to 0 once the last point is
    // reached.
    const bool has_next = camera_mode() == CameraMode::follow_trail && point < trail_length - 1;
    point = has_next ? point + trail_spacing : 0;
    set_camera_mode(CameraMode::follow_trail);
}

void pan_by_arrows() {
    // A pan under way is left to finish. The arrows count again once the mode has changed.
    if (camera_mode() == CameraMode::pan) return;
    if (key_down(Key::up)) start_camera_pan(Direction::up);
    if (key_down(Key::right)) start_camera_pan(Direction::right);
    if (key_down(Key::down)) start_camera_pan(Direction::down);
    if (key_down(Key::left)) start_camera_pan(Direction::left);
}

void toggle_level_up_bug() {
    const bool enabled = !has_option(GameOption::level_up_bug);
    set_option(GameOption::level_up_bug, enabled);
    map_name_text = enabled ? "levelup bug enabled" : "levelup bug disabled";
    map_name_ticks = debug_message_ticks;
}

void cycle_script_debugger() {
    cycle_debug_level();
    tag_debugger_shown = false;
}

void change_speed_control(int step) {
    // At 160 a further plus leaves 160, and at 10 a further minus leaves 10. The number is shown
    // either way.
    speed_control = clamp(speed_control + step, min_speed_control, max_speed_control);
    debug_line = int_str(speed_control);
}

void toggle_npc_sprite_mode() {
    using enum NpcSpriteMode;
    npc_sprite_mode = npc_sprite_mode == packed ? sprite_sets : packed;
}

}  // namespace

void handle_debug_keys() {
    if (key_pressed(Key::f1) && key_down(Key::grave)) snap_leader_to_grid();
    // These three wait until no text box is open, while the keys below work during a conversation
    // too.
    if (!is_box_shown()) {
        if (key_pressed(Key::f1) && !key_down(Key::grave)) show_minimap();
        if (key_pressed(Key::f2)) save_game_slot(quick_save_slot);
        // Only notes the slot. The loading is not done here.
        if (key_pressed(Key::f3)) load_request = quick_save_slot;
    }
    if (key_pressed(Key::f4)) toggle_tag_debugger();
    if (key_pressed(Key::f5)) follow_next_walker();
    if (key_down(Key::f6)) pan_by_arrows();
    if (key_pressed(Key::f7)) toggle_level_up_bug();
    if (key_pressed(Key::f8)) debug_array_editor(gen, "gen");
    if (key_pressed(Key::f9)) debug_array_editor(gmap, "gmap");
    if (key_pressed(Key::f10)) cycle_script_debugger();
    if (key_pressed(Key::f11)) walls_off = !walls_off;
    if (key_down(Key::ctrl)) {
        if (key_pressed(Key::keypad_minus)) change_speed_control(-1);
        if (key_pressed(Key::keypad_plus)) change_speed_control(1);
        // Tests for a held key, so the text is renewed on each tick while Ctrl and D stay down.
        if (key_down(Key::d)) debug_line = script_state_text();
    }
    if (key_pressed(Key::grave)) toggle_npc_sprite_mode();
}

}  // namespace keldrave
