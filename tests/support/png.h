// Pictures for people to look at.
#pragma once

#include <string>

#include "core/backend/display.h"

namespace keldrave::test {

// The bytes of an uncompressed PNG file of the page, enlarged `zoom` times.
std::string png_file(PicturePixels page, const ColorTable& colors, int zoom);

}  // namespace keldrave::test
