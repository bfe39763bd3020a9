// The interface colours that "uicolors.bin" holds for each master palette, and the built-in sets.
#pragma once

#include "core/base/path.h"
#include "core/video/ui_colors.h"

namespace keldrave {

// Made for the built-in master palette.
UIColors fallback_ui_colors();

// What games from before "uicolors.bin" looked like.
UIColors default_ui_colors();

Path ui_colors_file();

// The fallback set when the game has no such file or no such master palette.
UIColors LoadUIColors(int palette);

// A master palette that the game lacks is logged and refused.
void SaveUIColors(const UIColors& colors, int palette);

}  // namespace keldrave
