// Windows BMP files: screenshots, and the header of any picture.
#pragma once

#include <optional>

#include "core/base/path.h"
#include "core/video/palette.h"

namespace keldrave {

struct BmpInfo {
    int bits_per_pixel = 0;
    int width = 0;
    int height = 0;
    int compression = 0;
};

// Writes the page as an uncompressed 8-bit picture; nothing happens if the file cannot be written.
void save_screenshot(const Path& file, int page, const Palette& palette);

// Nothing when the file cannot be read or is no BMP file.
std::optional<BmpInfo> bmp_info(const Path& file);

}  // namespace keldrave
