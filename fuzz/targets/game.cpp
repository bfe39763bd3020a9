// A whole game with damaged lumps, in today's format or an old one, opened, upgraded and played.

#include <map>

#include "sample/sample_game.h"
#include "support/crowded_game.h"
#include "support/player.h"
#include "support/sandbox.h"
#include "support/scenario.h"

using namespace keldrave;
using namespace keldrave::fuzz;

namespace {

// The crowded game in each old format and then in today's, which gets most of the runs.
enum Edition { titled = builder::current_format, sample_game, usual, edition_count = 32 };

builder::Lumps build_edition(int edition) {
    if (edition == sample_game) return sample::sample_game().lumps();
    builder::GameBuilder game = crowded_game();
    if (edition < builder::current_format) game.version = builder::Version::old(edition);
    if (edition == titled) {
        game.general.skips_title = false;
        game.general.skips_load_screen = false;
        game.general.death_script = 1;
    }
    return game.lumps();
}

builder::Lumps chosen_game(const Scenario& scenario) {
    static std::map<int, builder::Lumps> editions;
    const int edition = std::min<int>(scenario.edition % edition_count, usual);
    if (!editions.contains(edition)) editions[edition] = build_edition(edition);
    builder::Lumps lumps = editions[edition];
    if (edition != sample_game) {
        set_script(lumps, Gen::new_game_script, first_opening + scenario.opening % opening_count);
    }
    return lumps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Scenario scenario = read_scenario({data, size});
    builder::Lumps lumps = chosen_game(scenario);
    apply_patches(scenario.patches, lumps);

    const Sandbox sandbox;
    // Without that lump a folder is no game, and the browser would open.
    if (scenario.edition >= 128 && lumps.contains("archinym.lmp")) {
        builder::write_lumps("game.rpgdir", lumps);
        play("game.rpgdir", scenario.keys);
    } else {
        builder::write_file("game.rpg", builder::archive_of(lumps));
        play("game.rpg", scenario.keys);
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return mutate_scenario(game_recipe, {data, room}, size, seed);
}
