// What a game says of itself: the two lines of its "browse.txt" lump.
#pragma once

#include <string>
#include <string_view>

#include "core/base/path.h"

namespace keldrave {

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
