/*
 * Copies the state of play into a `SavedGame` and back. One list of pairs, `for_each_saved_table`,
 * serves both directions, while `gen` and the tags go through their own capture and restore
 * functions. Loading has to reload `gen` first, then lay the slot's values over it, then copy the
 * tables.
 */
#include "world/progress/game_slots.h"

#include "core/base/numbers.h"
#include "core/ui/prompts.h"
#include "data/general/general_data.h"
#include "data/save/save_file.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "party/rules/shop_stock.h"
#include "script/instances.h"
#include "script/variables.h"
#include "world/map/camera.h"
#include "world/map/encounters.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

// What the load script is told in place of the quick slot's number.
constexpr int quick_slot_argument = -1;

// Calls `pair(live, saved)` for all that a slot holds just as it is in play.
template <typename Game, typename Pair>
void for_each_saved_table(Game& game, Pair pair) {
    pair(current_map, game.map);
    // Walkers are stored by hero: each hero's point on the trail is looked up, and the trail's
    // other points are not kept.
    for (int hero = 0; hero < active_party_size; ++hero) {
        const int point = trail_point_of(hero);
        pair(cat_x[point], game.walkers[hero].position.x);
        pair(cat_y[point], game.walkers[hero].position.y);
        pair(cat_dir[point], game.walkers[hero].direction);
    }
    pair(camera_x, game.camera.x);
    pair(camera_y, game.camera.y);
    pair(battle_countdown, game.battle_countdown);
    pair(npc_insts, game.npcs);
    pair(vehicle_state, game.vehicle_state);
    pair(global, game.globals);

    pair(party, game.party);
    pair(party_stats, game.party_stats);
    pair(hero_names, game.hero_names);
    pair(equipment, game.equipment);
    pair(spell_lists, game.spell_lists);
    pair(level_mp, game.level_mp);
    pair(battle_menu, game.battle_menu);
    pair(experience, game.experience);
    pair(hero_bits, game.hero_bits);
    pair(party_lock_bits, game.party_lock_bits);

    pair(gold, game.gold);
    pair(inventory, game.inventory);
    pair(shop_stock, game.shop_stock);
}

}  // namespace

bool save_game_slot(int slot) {
    SavedGame game;
    capture_gen_and_tags(game);
    for_each_saved_table(game, [](const auto& live, auto& saved) { saved = live; });
    const bool written = write_save_slot(slot, game);
    if (!written) notice_box("The game could not be saved.");
    return written;
}

bool slot_holds_game(int slot) {
    return in_range(read_save_version(slot), oldest_save_version, current_save_version);
}

void LoadGameSlot(int slot) {
    // Runs even when the slot holds no game, so that case ends with a fresh `gen` and the other
    // tables as they were.
    reload_gen();
    const std::optional<SavedGame> game = read_save_slot(slot);
    if (!game) return;
    restore_gen_and_tags(*game);
    for_each_saved_table(*game, [](auto& live, const auto& saved) { live = saved; });
    // Has to follow the copying, which replaces the inventory that the captions belong to.
    update_all_inventory_captions();
}

void load_saved_game(int slot) {
    LoadGameSlot(slot);
    arrival.loaded_from_save = true;
    arrival.keep_vehicle = true;
    // `gen` is read after the load, so a script number restored from the slot counts. Below 1
    // there is no script. An ordinary slot passes its own number, the quick slot -1.
    if (const int script = gen[Gen::load_game_script]; script >= 1) {
        start_trigger(script, "loadgame", {slot == quick_save_slot ? quick_slot_argument : slot});
    }
}

}  // namespace keldrave
