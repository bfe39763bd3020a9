// A damaged save file, previewed on the load screen, loaded and played on.

#include <fstream>
#include <iterator>

#include "gamebuilder/commands.h"
#include "support/crowded_game.h"
#include "support/player.h"
#include "support/sandbox.h"
#include "support/scenario.h"

using namespace keldrave;
using namespace keldrave::builder;
using namespace keldrave::fuzz;

namespace {

// The first slot as the player itself writes it: on foot, on another map, or in a vehicle.
Bytes saved_after(const Expr& action) {
    GameBuilder game = crowded_game();
    // The action runs while walkers and random battles are held back, so neither can disturb it
    // during the wait of 15. Both are resumed before the save, so that the slot does not keep them
    // suspended.
    game.general.new_game_script = game.add_script(
        {call_script(first_opening), cmd::suspend_npcs(), cmd::suspend_random_battles(), action,
         cmd::wait(15), cmd::resume_npcs(), cmd::resume_random_battles(), cmd::save_in_slot(1)});
    const Sandbox sandbox;
    game.write_archive("game.rpg");
    play("game.rpg", Keys(100));
    std::ifstream file("game.sav", std::ios::binary);
    if (!file) report_finding("the crowded game was not saved");
    // The whole file is copied into the result before the stream and the sandbox are destroyed at
    // the end of the function.
    return {std::istreambuf_iterator<char>(file), {}};
}

Lumps game_with_load_screen() {
    GameBuilder game = crowded_game();
    game.general.skips_load_screen = false;
    game.script(first_opening).body = {};  // the party comes from the save
    return game.lumps();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both statics are built on the first input only and shared by later ones, so each input
    // patches its own copies. They come before this run's sandbox because saved_after opens a
    // sandbox and plays a game of its own.
    static const Lumps game = game_with_load_screen();
    static const Bytes saves[] = {saved_after(0), saved_after(cmd::teleport(1, 9, 9)),
                                  saved_after(cmd::use_npc(1))};
    Scenario scenario = read_scenario({data, size});
    Lumps lumps = game;
    set_script(lumps, Gen::load_game_script, first_opening + scenario.opening % opening_count);
    // The remainder keeps the index within the three saves: edition 5 gives 2, the save made in a
    // vehicle. Only this lump is patched; the game around it stays whole.
    Lumps save = {{"game.sav", saves[scenario.edition % std::size(saves)]}};
    apply_patches(scenario.patches, save);

    const Sandbox sandbox;
    write_lumps("game.rpgdir", lumps);
    write_lumps(".", save);
    // These go ahead of the scenario's own keys: one entry without a key, then space to choose the
    // slot.
    const Keys take_the_slot = {to_int(Key::none), to_int(Key::space)};
    scenario.keys.insert(scenario.keys.begin(), take_the_slot.begin(), take_the_slot.end());
    play("game.rpgdir", scenario.keys);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return mutate_scenario(save_recipe, {data, room}, size, seed);
}
