/*
 * Clears the live state in layers. `clear_play_through` does the wiping that a new play-through
 * and a new game share; `reset_game_state` then deletes the snapshots and reloads `gen`, while
 * `forget_game` goes on to empty `gen` and the tables, caches and flags that outlast a
 * play-through. `place_party_at_start` reads `gen`, so it has to come once `gen` is loaded.
 */
#include "world/progress/reset.h"

#include <algorithm>

#include "core/audio/music.h"
#include "core/input/mouse.h"
#include "core/reset/core_reset.h"
#include "core/video/map_drawing.h"
#include "core/video/palette.h"
#include "core/video/palette16.h"
#include "core/video/sprite_cache.h"
#include "data/general/general_data.h"
#include "data/general/script_names.h"
#include "data/general/tags.h"
#include "data/map/map_header.h"
#include "data/map/tilesets.h"
#include "data/text/global_texts.h"
#include "party/menus/menu_stack.h"
#include "party/roster.h"
#include "party/rules/automatic_tags.h"
#include "party/rules/inventory.h"
#include "party/rules/levels.h"
#include "party/rules/shop_stock.h"
#include "party/screens/save_slot_screen.h"
#include "party/walking_pictures.h"
#include "script/command_state.h"
#include "script/debugger/debugger.h"
#include "script/instances.h"
#include "script/interpreter/interpreter.h"
#include "script/plot_strings.h"
#include "script/timers.h"
#include "script/variables.h"
#include "world/map/camera.h"
#include "world/map/encounters.h"
#include "world/map/npc_pictures.h"
#include "world/map/snapshots.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"
#include "world/state/requests.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

void clear_map_position() {
    current_map = 0;
    // Trail point 0 alone is reset here; `place_party_at_start` fills the whole trail.
    set_trail_position(0, {});
    cat_dir[0] = Direction::up;
    battle_countdown = 0;
    camera_x = 0;
    camera_y = 0;
    vehicle_state = {};
    walk_off_target.reset();
}

void clear_progress() {
    clear_npc_locations(npc_insts);
    // Stops after `saved_tag_words`, so the tags beyond them outlive a play-through;
    // `forget_party` clears the whole table.
    std::fill_n(tags.begin(), saved_tag_words, 0);
    clear_party();
    gold = 0;
    clear_inventory(inventory);
    shop_stock = {};
    global = {};
}

void clear_overlays() {
    discard_text_box();
    debug_line.clear();
    reset_plot_strings();
    close_all_menus();
}

void clear_picture_caches() {
    clear_sprite_cache();
    clear_palette_cache();
}

void clear_play_through() {
    clear_map_position();
    clear_progress();
    clear_overlays();
    release_all_scripts();
    // A timer of the last play-through would start its scripts, end the game or cut every battle
    // short in the next.
    plot_timers = {};
    clear_picture_caches();
}

void forget_party() {
    hero_bits = {};
    inventory = {};
    tags = {};
    clear_tag_tables();
    clear_learned_spells();
    palette_slots = {};
    cat_x = {};
    cat_y = {};
    cat_z = {};
    cat_dir = {};
    hero_xgo = {};
    hero_ygo = {};
    hero_speed = {};
    hero_walk_frame = {};
}

void forget_scripts() {
    unload_all_scripts();
    clear_script_name_cache();
    plot_timers = {};
    heap = {};
    clear_command_state();
    wantimmediate = WantImmediate::no;
    reset_debugger();
}

void forget_map() {
    gmap = {};
    map_tiles = {};
    pass_map = {};
    foemap_file = {};
    doors = {};
    npc_defs = {};
    npc_insts = {};
    map_name_text.clear();
    map_name_ticks = 0;
    // The outside tile is held apart from `gmap`, so emptying `gmap` does not reset it.
    set_outside_tile(wrap_around);
    unload_tilesets(tilesets);
    release_npc_sprites();
}

void forget_main_loop() {
    tick_phase = 0;
    arrival = {};
    // A request left pending would be carried out by `run_scripts` in the next game.
    clear_requests();
    battle_result = 0;
    box_id = 0;
    box_npc_facing.reset();
    last_save_slot = 0;
    mouse_state = {};
    walls_off = false;
    tag_debugger_shown = false;
}

}  // namespace

void reset_game_state() {
    clear_play_through();
    // `load_map_state` prefers a snapshot to the map's own lumps, so files left from the last
    // play-through could bring its changes into the new one.
    purge_state_files();
    reload_gen();
}

void fade_out_of_play() {
    fade_music_volume(0);
    stop_song();
    fade_screen_out();
}

void place_party_at_start() {
    last_save_slot = 0;
    clear_inventory(inventory);
    gold = gen[Gen::starting_gold];

    const Point start = position_of({gen[Gen::start_x], gen[Gen::start_y]});
    // The whole trail is put on the start position, facing down, so that heroes behind the leader
    // begin on the same spot.
    cat_x.fill(start.x);
    cat_y.fill(start.y);
    cat_dir.fill(Direction::down);
    hero_speed.fill(normal_walk_speed);

    // The last play-through may have ended in the middle of a step.
    hero_xgo = {};
    hero_ygo = {};
}

void forget_game() {
    forget_core_state();
    clear_play_through();
    // Emptied rather than reloaded, since no game need be open at this point.
    gen = {};
    clear_global_text_cache();
    forget_party();
    forget_scripts();
    forget_map();
    forget_main_loop();
}

}  // namespace keldrave
