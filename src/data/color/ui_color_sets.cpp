/*
 * Loads and saves the interface colours of each master palette as records in uicolors.bin, where
 * the record's number is the palette's. A palette number outside the game's range never reaches
 * the file: loading then gives the built-in fallback colours, and saving only writes to the log.
 */
#include "data/color/ui_color_sets.h"

#include <cstdint>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/files/fields.h"
#include "core/files/game_paths.h"
#include "data/encoding/record_sizes.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

bool is_master_palette(int palette) {
    // The upper limit is included: when the last palette is 2, the sets are 0, 1 and 2.
    return in_range(palette, 0, gen[Gen::last_master_palette]);
}

BinaryFile open_record(int palette, OpenMode mode) {
    BinaryFile file(ui_colors_file(), mode);
    // The stride comes from get_binsize rather than from the size of UIColors, and no header
    // stands before record 0.
    file.seek(std::int64_t{get_binsize(BinSize::ui_colors)} * palette);
    return file;
}

}  // namespace

UIColors fallback_ui_colors() {
    // Listed in UiColor order, with pairs of fill and edge from the seventeenth entry on, so a
    // change to the order of that enum must be made here too.
    return {{
        0,   144, 80,  110, 240, 102, 144, 244, 215, 242, 67,  212, 215, 240, 0,   220,
        110, 0,   242, 40,  211, 221, 83,  90,  182, 173, 100, 159, 115, 60,  132, 156,
        98,  105, 195, 204, 70,  66,  217, 210, 87,  82,  108, 232, 54,  116, 48,  160,
    }};
}

UIColors default_ui_colors() {
    return {{
        0,   7,   8,   14,  15,  6,   7,   1,   2,   18,  21,  35,  37,  15,  240, 10,
        14,  240, 18,  28,  34,  44,  50,  60,  66,  76,  82,  92,  98,  108, 114, 124,
        130, 140, 146, 156, 162, 172, 178, 188, 194, 204, 210, 220, 226, 236, 242, 252,
    }};
}

Path ui_colors_file() {
    return work_file("uicolors.bin");
}

UIColors LoadUIColors(int palette) {
    if (!is_master_palette(palette)) return fallback_ui_colors();
    BinaryFile file = open_record(palette, OpenMode::read);
    if (!file) return fallback_ui_colors();
    UIColors colors{};
    read_words(file, colors);
    return colors;
}

void SaveUIColors(const UIColors& colors, int palette) {
    if (!is_master_palette(palette)) {
        debug_log("SaveUIColors: attempt to save colors out of range {}", palette);
        return;
    }
    BinaryFile file = open_record(palette, OpenMode::update);
    write_words(file, colors);
}

}  // namespace keldrave
