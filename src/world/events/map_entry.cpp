/*
 * Carries out the arrival on `current_map`, whether by door, loaded game or return from a battle.
 * `arrival` decides what is reloaded and what is kept, and is cleared at the end. The order
 * matters throughout: the old map is saved while its header is still loaded, the new header
 * decides how tiles and NPCs are loaded, and later steps rely on those. Music can also be
 * restarted separately, by the same rule.
 */
#include "world/events/map_entry.h"

#include <cstdint>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "core/audio/music.h"
#include "core/ui/prompts.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "data/text/names.h"
#include "party/rules/automatic_tags.h"
#include "script/instances.h"
#include "world/events/vehicles.h"
#include "world/map/edges.h"
#include "world/map/encounters.h"
#include "world/map/npc_pictures.h"
#include "world/map/snapshots.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

// `gmap` is still the header of that map.
void remember_map_being_left() {
    // On the very first entry there is no previous map and nothing is saved. After a battle the
    // previous map is the current one, so its own state is stored and its tiles are read back from
    // there.
    if (previous_map && npc_memory(gmap) == MapMemory::save_and_load) {
        save_map_state(*previous_map, map_part::npcs, SnapshotKind::map);
    }
    if (previous_map && tile_memory(gmap) == MapMemory::save_and_load) {
        save_map_state(*previous_map, map_part::layers, SnapshotKind::map);
    }
    previous_map = current_map;
}

void load_header_and_music() {
    LoadMapGeneral(current_map, SnapshotKind::map, Fallback::map_lumps);
    if (!is_suspended(Suspend::map_music)) {
        play_map_music(arrival.after_battle && gmap[MapWord::music] == map_music_unchanged);
    }
    map_name_text = read_map_name(current_map);
}

void load_layers() {
    // Without memory the tiles come fresh from the map's lumps. Otherwise a saved state is
    // preferred, with the lumps as fallback.
    if (tile_memory(gmap) == MapMemory::none) {
        load_map_lumps(current_map, map_part::layers);
    } else {
        load_map_state(current_map, map_part::layers, SnapshotKind::map, Fallback::map_lumps);
    }
}

void load_npcs() {
    if (npc_memory(gmap) == MapMemory::none) {
        load_map_npc_definitions_lump(current_map);
        load_map_npc_locations_lump(current_map);
    } else {
        LoadMapNpcDefs(current_map, SnapshotKind::map, Fallback::map_lumps);
        LoadMapNpcLocations(current_map, SnapshotKind::map, Fallback::map_lumps);
    }
}

// Without the lump, the last map's foemap stays in use.
void load_current_foemap() {
    if (std::optional<Foemap> loaded =
            load_foemap(current_map, std::int64_t{map_tiles.width} * map_tiles.height)) {
        foemap_file = std::move(*loaded);
    } else {
        fatal_error_prompt(fmt::format("Oh no! Map{} foemap is missing", current_map));
    }
}

// A saved game holds only where the four walkers stood.
void restore_saved_party() {
    interpolate_trail();
    set_party_height(0);
    leader_walker().stop();
    hero_speed[0] = normal_walk_speed;
}

void put_party_in_order() {
    // After a battle, vehicle and trail stay as they were. Other arrivals end the ride unless it
    // is to be kept, and gather the trail unless a saved one is about to be rebuilt.
    if (!arrival.after_battle && !arrival.keep_vehicle) dismount_vehicle();
    if (!arrival.after_battle && !arrival.loaded_from_save) gather_trail();
    if (arrival.loaded_from_save) restore_saved_party();
    if (arrival.keep_vehicle && vehicle_state.riding) {
        // Comes last, since restoring a saved party has just set the height to 0 and the speed to
        // that of walking.
        set_party_height(vehicle_state.vehicle.height);
        hero_speed[0] = decoded_speed(vehicle_state.vehicle.speed);
    }
}

void start_entry_script() {
    if (arrival.after_battle) {
        // The script gets 1 for a battle won and 0 otherwise, as `battle_result` was set before
        // the entry.
        const int script = gmap[MapWord::after_battle_script];
        if (script >= 1) start_trigger(script, "afterbattle", {battle_result});
    } else {
        const int script = gmap[MapWord::entry_script];
        if (script >= 1) start_trigger(script, "map", {gmap[MapWord::entry_script_argument]});
    }
}

}  // namespace

void enter_map() {
    remember_map_being_left();
    load_header_and_music();
    load_layers();
    // Waits for the new header and tiles, because the edges of this map decide where the position
    // ends up.
    set_trail_position(0, wrap_or_clamp(leader_position(), tile_size));
    // A battle leaves the NPCs where they stood and does not announce the map's name again.
    if (!arrival.after_battle) {
        map_name_ticks = gmap[MapWord::name_ticks];
        load_npcs();
    }
    load_npc_sprites();
    update_npc_visibility();
    load_current_foemap();
    load_map_doors(current_map, doors);
    put_party_in_order();
    // The index could belong to an NPC of the map that was left.
    box_npc.reset();
    update_party_tags();
    start_entry_script();
    // The next entry starts from the defaults and inherits nothing from this one.
    arrival = {};
}

void play_map_music(bool resume_saved_song) {
    const int music = gmap[MapWord::music];
    if (music < map_music_silence && !resume_saved_song) return;
    // The header stores songs one higher: 5 plays song 4. A result below 0 stops the music.
    const int song = music < map_music_silence ? saved_song : music - 1;
    if (song >= 0) {
        change_song(song);
    } else {
        stop_song();
    }
}

}  // namespace keldrave
