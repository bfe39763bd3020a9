// Zoom and smoothing: from a page of palette indices to the pixels of a window.
#pragma once

#include <cstdint>
#include <span>

#include "core/backend/display.h"

namespace keldrave {

// Writes the picture's rows of `window`, which has the mode's size, and leaves the border alone.
void enlarge_page(PicturePixels page, const ColorTable& colors, const DisplayMode& mode,
                  std::span<std::uint32_t> window);

// The same for a window that shows `shown` in these colours already: only the parts of the
// picture where `page` differs from it are written, which ends with the same pixels. Smoothing
// carries a change over to the pixels around it, so with smoothing the page is written whole.
void enlarge_changes(PicturePixels shown, PicturePixels page, const ColorTable& colors,
                     const DisplayMode& mode, std::span<std::uint32_t> window);

}  // namespace keldrave
