// Where the files of the open game are. The start-up sets these.
#pragma once

#include <string_view>

#include "core/base/path.h"

namespace keldrave {

// This run's own folder: unpacked scripts, working copies, map snapshots and converted songs.
extern Path temp_dir;

// The folder of the game's lumps: one inside `temp_dir`, or the game itself when it is a folder.
extern Path work_dir;

// `work_dir` and the name that the older lumps share; they differ in their extension only.
extern Path game_base;

// A lump named after the game: game_lump(".gen"). The extension includes its dot.
Path game_lump(std::string_view extension);

// A lump with a fixed name: work_file("menus.bin").
Path work_file(std::string_view name);

Path temp_file(std::string_view name);

}  // namespace keldrave
