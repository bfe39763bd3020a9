/*
 * Builds paths from three shared globals, which are empty until set.
 */
#include "core/files/game_paths.h"

namespace keldrave {

Path temp_dir;
Path work_dir;
Path game_base;

Path game_lump(std::string_view extension) {
    // Appends text instead of joining paths: /w/game and ".gen" give /w/game.gen.
    return game_base.string().append(extension);
}

Path work_file(std::string_view name) {
    return work_dir / name;
}

Path temp_file(std::string_view name) {
    return temp_dir / name;
}

}  // namespace keldrave
