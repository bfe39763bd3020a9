// The lumps that newer kits added. Each function makes its lump when the game lacks it. The lump is
// the only sign that this was done, so it appears last, and whole.
#pragma once

#include <optional>
#include <string_view>

#include "core/base/path.h"

namespace keldrave {

void add_archinym();
void add_vehicles();
void add_attack_extensions();
void add_song_names();
void add_master_palettes();
void add_default_menu();

// Adds a set for each master palette that has none.
void add_ui_colors();

// A file that comes with the kit, in the current folder or else beside the program.
std::optional<Path> find_support_file(std::string_view name);

}  // namespace keldrave
