// Apart from open_game.cpp, because tests of the core can link this much.

#include "core/files/game_paths.h"
#include "core/video/font.h"
#include "support/open_game.h"

namespace keldrave::test {

namespace fs = std::filesystem;

GameBuilder with_built_in_font(const GameBuilder& game) {
    // A copy, so that the caller's game stays as it was. A font that it already has is kept.
    GameBuilder result = game;
    if (result.font.empty()) {
        Font font{};
        load_default_font(font);
        for (const int word : font) result.font += builder::pack_words({word});
    }
    return result;
}

void place_game(const GameBuilder& game) {
    // Absolute paths still hold after a change of the current folder.
    work_dir = fs::absolute("game.rpgdir");
    game_base = work_dir / game.prefix;
    temp_dir = fs::absolute("temp/run");
    for (const Path& folder : {work_dir, temp_dir}) {
        // Emptied first, so that no file of an earlier game or run turns up in this one.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    with_built_in_font(game).write_folder(work_dir.string());
}

}  // namespace keldrave::test
