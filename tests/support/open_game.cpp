/*
 * Puts a game on disk, drops what the caches may still hold of an earlier one, and then loads the
 * new one's data.
 */
#include "support/open_game.h"

#include "core/files/array_file.h"
#include "core/files/game_paths.h"
#include "core/files/lump_archive.h"
#include "core/video/font.h"
#include "core/video/palette16.h"
#include "core/video/sprite_cache.h"
#include "data/color/palettes.h"
#include "data/combat/formations.h"
#include "data/general/general_data.h"
#include "data/text/global_texts.h"

namespace keldrave::test {

void open_game(const GameBuilder& game) {
    place_game(game);
    clear_global_text_cache();
    clear_sprite_cache();
    clear_palette_cache();

    loadgen();
    read_bsave(game_lump(".fnt"), font_data);
    // Looks up the palette's number in `gen`, so it has to come after `loadgen`.
    install_master_palette(gen[Gen::master_palette]);
    set_palette(master_palette);

    copy_battle_data_to_temp();
    extract_lumps(game_lump(".ksp"), temp_dir);
}

}  // namespace keldrave::test
