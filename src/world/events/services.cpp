/*
 * Hands menus, shops and scripts a table of functions through which they act on the world, and
 * supplies the mini-map and shop screens with the map state they take as arguments.
 */
#include "world/events/services.h"

#include "data/map/tilesets.h"
#include "party/menu_sounds.h"
#include "party/menus/menu_stack.h"
#include "party/screens/minimap_screen.h"
#include "party/shops/shop_menu.h"
#include "world/map/npc_pictures.h"
#include "world/progress/game_slots.h"
#include "world/screens/quit_prompt.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/play_state.h"
#include "world/state/trail.h"

namespace keldrave {

const WorldServices& world_services() {
    // Built on the first call and kept until the program ends, so a caller may hold the reference.
    // Asking for a load only notes the slot; carry_out_load_request() in the main loop acts on it
    // later.
    static const WorldServices services = {
        .save_game = save_game_slot,
        .request_load = [](int slot) { load_request = slot; },
        .show_minimap = show_minimap,
        .quit_prompt = quit_prompt,
        .update_npc_visibility = update_npc_visibility,
        .load_npc_sprites = load_npc_sprites,
        .set_game_over = [](bool over) { game_over = over; },
    };
    return services;
}

void show_minimap() {
    minimap_screen(leader_position(), map_tiles, tilesets);
}

void visit_shop(int shop) {
    shop_menu(shop, needf, world_services());
    load_npc_sprites();
}

void open_main_menu() {
    add_menu(main_menu_record);
    play_menu_sound(MenuSound::accept);
}

}  // namespace keldrave
