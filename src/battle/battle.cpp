/*
 * Takes the game from the map into one battle and out again to a blank, faded-out screen.
 * run_battle owns the battle's state: it is set up, handed to the loop until an ending comes back,
 * then read once more to write the stats back, check the script stack and decide how the music
 * ends.
 */
#include "battle/battle.h"

#include "battle/animation/script.h"
#include "battle/loop.h"
#include "battle/rules/loot.h"
#include "battle/set_up.h"
#include "core/audio/music.h"
#include "core/base/bstack.h"
#include "core/base/number_text.h"
#include "core/ui/prompts.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

void clear_all_pages() {
    for (int page = 0; page < page_count; ++page) clear_page(page);
}

void leave_the_map() {
    constexpr int flash_level = 240;

    fade_screen_out(flash_level, flash_level, flash_level);
    visible_page = 0;
    draw_page = 1;
    clear_all_pages();
}

void restore_bstack(int mark) {
    discard_bstack_recording(mark);
    // Discarding can only shorten the stack, so a size below the mark means that more was popped
    // than pushed.
    if (bstack_size() < mark) {
        fatal_error_prompt("bstack underflow" + int_str(bstack_size()) + int_str(mark));
    }
}

void fade_out(const BattleState& battle, bool game_over) {
    const int music = battle.formation.music;
    // The formation counts songs from 1: its music 5 is the same song as a saved_song of 4, which
    // plays on through the fade unless a victory song is set.
    const bool had_own_song = music >= 0 && music - 1 != battle.saved_song;
    const bool has_victory_song = gen[Gen::victory_song] > 0 && !game_over;
    if (had_own_song || has_victory_song) fade_music_volume(0);
    fade_screen_out();
    clear_all_pages();
}

}  // namespace

bool run_battle(int formation, bool& game_over) {
    leave_the_map();
    BattleState battle;
    set_up_battle(battle, formation);

    const BattleEnding ending = run_battle_loop(battle);
    if (ending == BattleEnding::defeat) game_over = true;
    if (ending == BattleEnding::timer) game_over = false;

    write_back_battle_stats(battle);
    restore_bstack(battle.bstack_mark);
    fade_out(battle, game_over);
    return ending != BattleEnding::escape && !game_over;
}

}  // namespace keldrave
