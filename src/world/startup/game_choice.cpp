/*
 * Settles which game to play by trying the arguments, then an archive that shares the program's
 * name, then the browser, and stops at the first that yields a path. The outcome goes into globals
 * that the rest of the startup code reads. `beside_game` builds on `game_file`, so it is of use
 * only once that is set.
 */
#include "world/startup/game_choice.h"

#include <optional>
#include <string>
#include <system_error>

#include "core/backend/system.h"
#include "core/base/text.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/letter_case.h"
#include "core/input/command_line.h"
#include "data/general/game_description.h"
#include "data/save/save_file.h"
#include "world/browser/browser.h"

namespace keldrave {

Path game_file;
bool folder_mode = false;
bool game_named = false;

namespace {

namespace fs = std::filesystem;

// Absolute, spelt as on the disk, and ending in a name even where the argument is "." or "game/".
Path path_of_argument(const std::string& argument) {
    std::error_code error;
    Path path = resolve_case(fs::absolute(argument, error));
    // "/a/game/" has an empty last name and "/a/game/." has ".", so both shrink to "/a/game". The
    // root is its own parent; without the `has_relative_path` test "/" would loop for ever.
    while (path.has_relative_path() && (!path.has_filename() || path.filename() == ".")) {
        path = path.parent_path();
    }
    // Dropping ".." would be wrong: "/a/b/.." means "/a", but its parent path is "/a/b".
    return path.filename() == ".." ? fs::canonical(path, error) : path;
}

// The first folder ends the search, whether it is a game or not.
std::optional<Path> game_among_arguments() {
    for (int n = 1; n <= plain_arg_count(); ++n) {
        const Path path = path_of_argument(plain_arg(n));
        if (lower_case(path.string()).ends_with(".rpg") && file_exists(path)) return path;
        if (is_directory(path)) {
            return file_exists(path / archinym_lump) ? std::optional(path) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<Path> game_named_after_program() {
    const std::string exe_name = executable_path().stem().string();
    const Path archive = resolve_case(executable_folder() / (exe_name + ".rpg"));
    // A program called "game" does not claim a "game.rpg" that lies next to it.
    if (lower_case(exe_name) == "game" || !file_exists(archive)) return std::nullopt;
    return archive;
}

}  // namespace

bool choose_game() {
    std::optional<Path> game = game_among_arguments();
    if (!game) game = game_named_after_program();
    // Must come before the browser runs, so that a game picked there does not count as named.
    game_named = game.has_value();
    if (!game) game = browse("*.rpg");
    if (!game) return false;

    game_file = *game;
    folder_mode = is_directory(game_file);
    if (folder_mode) work_dir = game_file;
    save_file = beside_game(".sav");
    return true;
}

Path beside_game(std::string_view ending) {
    // `concat` adds no dot of its own: for "vik.rpg", ".sav" gives "vik.sav" and "0001.bmp" gives
    // "vik0001.bmp".
    return Path(game_file).replace_extension().concat(ending);
}

}  // namespace keldrave
