#include "world/startup/screenshot.h"

#include <fmt/core.h>

#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/video/bmp.h"
#include "core/video/pages.h"
#include "world/startup/game_choice.h"

namespace keldrave {
namespace {

constexpr int last_number = 9999;

// The last one is overwritten when all are taken.
Path free_screenshot_name() {
    for (int n = 0;; ++n) {
        Path file = beside_game(fmt::format("{:04}.bmp", n));
        if (n == last_number || !file_exists(file)) return file;
    }
}

// Turns the header's two counts of colours from 256 into 0, which means all of them.
void clear_color_counts(const Path& file) {
    BinaryFile bmp(file, OpenMode::update);
    for (const int position : {48, 52}) write_byte(bmp, 0, position);
}

}  // namespace

void take_screenshot() {
    const Path file = free_screenshot_name();
    save_screenshot(file, visible_page, master_palette);
    if (file_exists(file)) clear_color_counts(file);
}

}  // namespace keldrave
