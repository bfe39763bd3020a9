/*
 * Finds the game's page files and weaves the four planes of a stored picture into the pixel rows
 * of one page.
 */
#include "core/video/page_file.h"

#include <vector>

#include "core/base/debug_log.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/video/pages.h"

namespace keldrave {

Path backdrop_file() {
    return game_lump(".mxs");
}

Path tileset_file() {
    return game_lump(".til");
}

void loadpage(const Path& file, int n, int page) {
    BinaryFile pictures = open_for_reading(file);
    if (!pictures) return;

    // The product is taken in 64 bits so that a large n cannot overflow. A negative n, or a
    // picture that the file holds only in part, fails the check below.
    const std::int64_t start = std::int64_t{n} * page_size;
    if (start < 0 || pictures.size() < start + page_size) {
        debug_log("loadpage: wanted page {}; {} is only {} bytes", n, file.string(),
                  pictures.size());
        clear_page(page);
        return;
    }

    // A picture is stored as four planes, plane k holding every fourth pixel from pixel k on.
    constexpr int plane_count = 4;
    std::vector<std::uint8_t> plane(page_size / plane_count);
    VideoPage& pixels = target_page(page);
    pictures.seek(start);
    for (int k = 0; k < plane_count; ++k) {
        pictures.read(plane);
        // Byte 2 of plane 1 goes to pixel 2 * 4 + 1 = 9.
        for (std::size_t i = 0; i < plane.size(); ++i) pixels[i * plane_count + k] = plane[i];
    }
}

}  // namespace keldrave
