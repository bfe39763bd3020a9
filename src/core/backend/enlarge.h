// Zoom and smoothing: from a page of palette indices to the pixels of a window.
#pragma once

#include <cstdint>
#include <span>

#include "core/backend/display.h"

namespace keldrave {

// Writes the picture's rows of `window`, which has the mode's size, and leaves the border alone.
void enlarge_page(PicturePixels page, const ColorTable& colors, const DisplayMode& mode,
                  std::span<std::uint32_t> window);

}  // namespace keldrave
