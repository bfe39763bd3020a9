// Words in pictures.
#pragma once

#include <string_view>

#include "sample/art/paint.h"

namespace keldrave::sample {

// Gilded capitals with a shadow, `height` pixels tall. There are only those that the game needs.
Grid logo(std::string_view word, int height);

// In the game's font, outlined.
Grid caption(const Bytes& font, std::string_view text, int color);

}  // namespace keldrave::sample
