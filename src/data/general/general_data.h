// The game's general data (the ".gen" lump): its options, the sizes of its tables, where it starts,
// and a few words that change in play. Scripts, saved games and the debug editor address the words
// by number, so any of them may hold any value at any time.
#pragma once

#include "core/base/enum_array.h"

namespace keldrave {

// A word named last_... is the number of a lump's last record. Songs, sounds and the two backdrops
// shown in play are stored as their number + 1, with 0 for none. Scripts are trigger numbers.
enum class Gen {
    last_map = 0,
    title_backdrop = 1,  // a plain record number
    title_song = 2,
    victory_song = 3,
    password_form = 5,
    last_hero_picture = 26,
    last_small_enemy_picture = 27,
    last_medium_enemy_picture = 28,
    last_large_enemy_picture = 29,
    last_walkabout_picture = 30,
    last_weapon_picture = 31,
    last_attack_picture = 32,
    last_tileset = 33,
    last_attack = 34,
    last_hero = 35,
    last_enemy = 36,
    last_formation = 37,
    last_palette16 = 38,
    last_text_box = 39,
    new_game_script = 41,
    death_script = 42,
    suspend_bits = 44,

    // What the four words after the mode mean depends on it; see CameraMode.
    camera_mode = 45,
    camera_trail_point = 46,
    camera_npc = 46,
    camera_pan_direction = 46,
    camera_pan_ticks = 47,
    camera_pan_speed = 48,
    camera_target_x = 46,
    camera_target_y = 47,
    camera_speed_x = 48,
    camera_speed_y = 49,

    script_backdrop = 50,
    play_days = 51,
    play_hours = 52,
    play_minutes = 53,
    play_seconds = 54,
    last_vehicle = 55,
    load_game_script = 57,
    text_box_backdrop = 58,
    default_dissolve = 59,
    joystick_in_use = 60,
    poison_mark = 61,  // character codes, like stun_mark and mute_mark
    stun_mark = 62,
    damage_cap = 63,  // 0 for none
    mute_mark = 64,
    first_stat_cap = 65,  // see stat_cap()
    last_stat_cap = 76,
    last_sound = 77,
    master_palette = 78,
    last_master_palette = 79,
    last_menu = 80,
    last_menu_item = 81,
    last_item = 82,
    data_format = 95,
    starting_gold = 96,
    last_shop = 97,
    last_backdrop = 100,
    option_bits = 101,
    start_x = 102,  // in tiles
    start_y = 103,
    start_map = 104,
    default_death_sound = 171,
    last_song = 172,
    accept_sound = 173,
    cancel_sound = 174,
    cursor_sound = 175,
    text_line_sound = 176,
    more_option_bits = 177,
};

constexpr int gen_size = 361;

// Scripts can reach, and a saved game stores, the words below this number.
constexpr int gen_public_size = 105;

// The format that the upgrade brings every older game to.
constexpr int current_data_format = 6;

using GeneralData = EnumArray<Gen, int, gen_size>;

extern GeneralData gen;

// Reads the lump into `gen`; words that the file lacks keep their values. A missing lump shows the
// fatal prompt.
void loadgen();

// The same between two play-throughs and before a saved game is loaded. It differs in the prompt's
// wording and in minding the file's header.
void reload_gen();

// Writes `gen` back to its lump. Only the upgrade has reason to. Returns whether it worked.
bool save_gen();

// The values of Gen::camera_mode. Any other value acts as `stay`.
enum class CameraMode {
    stay = -1,
    follow_trail = 0,  // camera_trail_point
    follow_npc = 1,    // camera_npc
    pan = 2,           // camera_pan_direction, camera_pan_ticks, camera_pan_speed
    glide = 3,         // camera_target_x and _y, camera_speed_x and _y
};

CameraMode camera_mode();
void set_camera_mode(CameraMode mode);

// The cap on one of the 12 capped stats, by its number. 0 or less means no cap.
int stat_cap(int stat);

// The parts of map mode that scripts can switch off: the bits of Gen::suspend_bits.
enum class Suspend {
    npcs,
    player,
    obstruction,  // heroes and NPCs blocking each other
    hero_walls,
    npc_walls,
    caterpillar,
    random_battles,
    box_advance,
    overhead_layer,
    map_music,
};

bool is_suspended(Suspend what);
void set_suspended(Suspend what, bool suspended);

// The author's options: 0..15 are the bits of Gen::option_bits, 16..31 those of
// Gen::more_option_bits.
enum class GameOption {
    pause_on_battle_submenus = 0,  // ready meters wait while a spell or item menu is open
    caterpillar_party = 1,
    no_level_up_hp_refill = 2,
    no_level_up_mp_refill = 3,
    inn_skips_dead_heroes = 4,
    team_instead_of_order = 5,
    no_ready_bars = 6,
    no_hp_bars = 7,
    no_debug_keys = 8,
    level_up_bug = 9,  // each level gained adds the equipment's bonuses again
    allow_double_triggers = 10,
    skip_title_screen = 11,
    skip_load_screen = 12,
    pause_on_all_battle_menus = 13,
    no_hero_pointer = 14,
    pushed_npcs_may_overlap = 16,
    no_running_by_cancel = 17,
};

bool has_option(GameOption option);
void set_option(GameOption option, bool on);

}  // namespace keldrave
