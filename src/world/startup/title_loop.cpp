/*
 * Takes one open game through rounds of clean state, choice of slot, first map, main loop and
 * reset. `choose_slot` folds the title and load screens into a single result, which
 * `run_title_loop` turns into leaving, a new game or a loaded one. The steps hand their results on
 * through globals, so the defaults have to be in place before a slot is loaded or the first hero
 * joins.
 */
#include "world/startup/title_loop.h"

#include <optional>

#include "core/audio/music.h"
#include "core/input/joystick.h"
#include "core/input/keyboard.h"
#include "core/video/pages.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/color/palettes.h"
#include "data/combat/formations.h"
#include "data/general/general_data.h"
#include "data/save/save_file.h"
#include "party/rules/automatic_tags.h"
#include "party/screens/joining.h"
#include "party/screens/save_slot_screen.h"
#include "script/debugger/debugger.h"
#include "script/instances.h"
#include "script/plot_strings.h"
#include "world/events/map_entry.h"
#include "world/main_loop.h"
#include "world/map/encounters.h"
#include "world/map/map_loading.h"
#include "world/progress/game_slots.h"
#include "world/progress/reset.h"
#include "world/screens/title_screen.h"
#include "world/state/current_map.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"
#include "world/state/requests.h"
#include "world/walking/hero_movement.h"

namespace keldrave {
namespace {

void install_game_colors() {
    install_master_palette(gen[Gen::master_palette]);
    const int text_color = ui_colors[UiColor::text];
    set_text_color(text_color);
    for (PlotString& string : plot_strings) string.color = text_color;
}

void prepare_play_through() {
    install_game_colors();
    place_party_at_start();
    game_over = false;
    // `has_screen_to_return_to` reads this at the end of the round, after `reset_game_state`, so
    // it is cleared here and not there.
    abort_game = AbortGame::no;
    restart_battle_countdown();
    current_map = gen[Gen::start_map];
    previous_map.reset();
    box_choice_cursor = 0;
    saved_song = no_song;
    script_debug_flags = {};
    copy_battle_data_to_temp();
    // A request left over from the last round could otherwise be carried out on the first map of
    // this one.
    clear_requests();
}

// In place of the title, so it plays the title's song.
int load_screen_alone() {
    play_title_song();
    clear_page(backdrop_page);
    return save_slot_menu(SaveSlotMode::load_on_title);
}

// A slot, `no_save_slot` or `exit_chosen`. Nothing when the title is cancelled.
std::optional<int> choose_slot() {
    // The two options are independent. With both set no screen appears, and the result is
    // `no_save_slot`, which starts a new game at once.
    const bool offers_slots = !has_option(GameOption::skip_load_screen);
    if (has_option(GameOption::skip_title_screen)) {
        load_joystick_config();
        return offers_slots ? load_screen_alone() : no_save_slot;
    }
    if (!title_screen()) return std::nullopt;
    return offers_slots ? save_slot_menu(SaveSlotMode::load) : no_save_slot;
}

void start_new_game() {
    constexpr int first_hero_plus_1 = 1;
    clear_page(0);
    clear_page(1);
    join_hero(first_hero_plus_1, 0);
    // A number below 1 means that the game has no such script.
    if (const int script = gen[Gen::new_game_script]; script >= 1) start_trigger(script, "newgame");
}

void enter_first_map() {
    enter_map();
    // The map was entered before the tables were filled, so its refresh of the tags missed them.
    load_tag_tables();
    update_party_tags();
    // Play begins on a dark screen, and 1 asks for the fade-in at the end of the very first tick.
    needf = 1;
    // Has to be set before `move_heroes`, which then fires the triggers of the starting tile.
    arrival_pending = true;
    move_heroes();
    poll_keys();
}

// Without a title, only a load screen that has something to offer is worth coming back to.
bool has_screen_to_return_to() {
    if (!has_option(GameOption::skip_title_screen)) return true;
    // A game that skips both screens therefore ends after one play-through.
    return !has_option(GameOption::skip_load_screen) && abort_game != AbortGame::for_good &&
           count_used_save_slots(save_file) > 0;
}

}  // namespace

void run_title_loop() {
    do {
        prepare_play_through();
        const std::optional<int> chosen_slot = choose_slot();
        // Leaves without a fade, unlike `exit_chosen` below. `play_one_game` fades the screen on
        // either way out.
        if (!chosen_slot) return;
        fade_out_of_play();
        if (chosen_slot == exit_chosen) return;

        if (chosen_slot == no_save_slot) {
            start_new_game();
        } else {
            // The three special results are ruled out by now, so this is a real slot.
            load_saved_game(*chosen_slot);
        }
        enter_first_map();
        run_main_loop();
        reset_game_state();
    } while (has_screen_to_return_to());
}

}  // namespace keldrave
