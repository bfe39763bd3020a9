// What a game says of itself, in two small lumps.
#pragma once

#include <string>
#include <string_view>

#include "core/base/path.h"

namespace keldrave {

// The name that the game's lumps share, and the kit that made it, a line each.
constexpr std::string_view archinym_lump = "archinym.lmp";

// The two lines that the browser shows.
constexpr std::string_view description_lump = "browse.txt";
constexpr int description_line_length = 38;

struct GameDescription {
    std::string title;
    std::string about;
};

// Both lines are empty when the file is missing.
GameDescription read_game_description(const Path& file);

// The open game's long name, or `fallback` when it has none.
std::string read_game_title(std::string_view fallback);

}  // namespace keldrave
