// The game's own settings, and the version of the kit that its files seem to come from.
#pragma once

#include <map>
#include <string>

#include "gamebuilder/party.h"

namespace keldrave::builder {

struct General {
    std::string title = "Test Game";
    std::string about;

    int start_map = 0;
    Xy start = {5, 5};
    int money = 0;

    // Both are set, so that play begins at once.
    bool skips_title = true;
    bool skips_load_screen = true;
    int title_backdrop = 0;
    int master_palette = 0;

    int new_game_script = 0;
    int load_game_script = 0;
    int death_script = 0;
    bool scripts_may_retrigger = false;

    int title_song = none;
    int victory_song = none;
    int accept_sound = none;
    int cancel_sound = none;
    int cursor_sound = none;
    int text_sound = none;
    int death_sound = none;

    bool caterpillar = false;
    bool team_instead_of_order = false;
    bool no_debug_keys = false;
    bool pushed_npcs_may_overlap = false;

    bool level_up_keeps_hp = false;
    bool level_up_keeps_mp = false;
    bool level_up_adds_bonuses = false;
    bool inn_leaves_dead = false;
    Stats stat_caps;

    bool meters_pause_in_submenus = false;
    bool meters_pause_in_menus = false;
    bool hides_ready_bars = false;
    bool hides_hp_bars = false;
    bool hides_hero_pointer = false;
    bool no_running = false;
    int damage_cap = 0;
    int dissolve_style = 0;
    int poison_mark = 0;  // character codes; 0 for the usual ones
    int stun_mark = 0;
    int mute_mark = 0;

    // Words of the general data by number, written last.
    std::map<int, int> words;
};

constexpr int current_format = 6;

// Bytes in a record of each lump that has grown. A lump of size 0 is not written.
struct RecordSizes {
    int attack = 122;  // beyond the first 80
    int ware = 84;
    int song = 32;
    int sound = 34;
    int map = 50;
    int menu = 48;
    int menu_entry = 64;
    int ui_colors = 96;
    int text_box = 400;
};

struct Version {
    static constexpr int all_fixes = 0xff;

    // A game from before record sizes, fix bits and true-colour palettes were stored.
    static Version old(int format);

    int format = current_format;
    RecordSizes record_sizes;
    bool stores_record_sizes = true;
    bool true_color = true;  // otherwise only master palette 0 is written, with 6-bit channels
    bool latest_password_form = true;
    int fixes_done = all_fixes;  // a bit for each one-time fix
};

}  // namespace keldrave::builder
