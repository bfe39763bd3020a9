// The full-screen browser of drives and folders in which the player chooses a game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/path.h"

namespace keldrave {

// Where it was left, and so where it opens next; empty for the current folder.
extern std::string browse_last_folder;

// Offers the files that match the mask, and every ".rpgdir" folder. It fades in from black. Nothing
// when the player presses Escape.
std::optional<Path> browse(std::string_view mask);

}  // namespace keldrave
