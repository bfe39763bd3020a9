// For the test programs and fuzz targets that link every layer up to the world.

#include "battle/display/sprite_drawing.h"
#include "data/general/play_clock.h"
#include "data/upgrade/progress.h"
#include "party/menus/menu_handles.h"
#include "script/cache.h"
#include "support/fresh_start.h"
#include "support/fresh_start/core_part.h"
#include "world/browser/browser.h"
#include "world/map/encounters.h"
#include "world/map/npc_pictures.h"
#include "world/progress/reset.h"

namespace keldrave::test {

void start_as_new_process() {
    start_core_as_new_process();
    forget_game();
    // The program keeps these from one game to the next, for as long as its process lives.
    browse_last_folder.clear();
    formation_slot_cursor = 0;
    npc_sprite_mode = NpcSpriteMode::sprite_sets;
    stop_packed_drawing();
    // Once a run, which the program never starts again: the heading of the upgrade's log, and the
    // menu handles, of which none is handed out twice. The scripted clock starts again where the
    // play clock and the script cache's order of uses have already been, and the real one never
    // goes back.
    forget_upgrade_progress();
    forget_menu_handles();
    forget_play_clock();
    script_use_stamp = 0;
}

}  // namespace keldrave::test
