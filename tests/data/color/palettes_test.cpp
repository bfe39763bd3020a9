/*
 * Writes color data into a fresh game byte by byte and checks what the load functions make of it.
 * Master palettes and UI color sets are also saved again, to see what reaches the file. Distinct
 * bytes at known places make a wrong offset or record size show up as a wrong color.
 */
#include "data/color/palettes.h"

#include <gmock/gmock.h>

#include "core/files/game_paths.h"
#include "core/video/palette16.h"
#include "data/color/ui_color_sets.h"
#include "data/encoding/record_sizes.h"
#include "data/general/general_data.h"
#include "support/files.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using builder::whole_array;
using testing::Each;
using testing::ElementsAre;

TEST(MasterPalettes, FollowTheSizesInTheFilesHeader) {
    place_game({});
    const std::string first = words({6, 770, 0}) + std::string(770, 'x');
    // Record 1 stops after two colors. Saving pads its 6 bytes with 764 zeros to the 770 that the
    // header gives.
    put_file(master_palettes_file(), first + bytes({0, 0, 0, 1, 2, 255}));
    const Palette palette = load_master_palette(1);
    EXPECT_EQ(palette[1], 0x0102ff);
    EXPECT_THAT(load_master_palette(2), Each(0));

    save_master_palette(palette, 1);
    EXPECT_EQ(file_bytes(master_palettes_file()), first + bytes({0, 0, 0, 1, 2, 255}) + zeros(764));
}

TEST(MasterPalettes, TheOldLumpHasSixBitChannels) {
    place_game({});
    std::filesystem::remove(master_palettes_file());
    put_file(game_lump(".mas"), whole_array(words({63, 1, 0})));
    // Channels widen to eight bits: 63 gives 0xff, 1 gives 0x07 and 0 stays 0.
    EXPECT_EQ(load_master_palette(3)[0], 0xff0700);
    save_master_palette({}, 0);
    EXPECT_FALSE(std::filesystem::exists(master_palettes_file()));
}

int first_color(int palette, int sprite_set = 0) {
    return read_palette16_slot(palette, SpriteType::walkabout, sprite_set)[0];
}

TEST(PaletteSlots, AreReadFromEitherFormAndAreZeroOutsideIt) {
    place_game({});
    const std::string palettes = std::string(16, 'a') + std::string(16, 'b') + std::string(16, 'c');
    put_file(work_file("defpal4.bin"), words({0, 1, 2}));
    // The header's 1 is the last readable palette, so palette 2 gives 0 although its bytes follow.
    // Palette -1 takes the sprite set's default from defpal4.bin: set 1 leads to palette 1, and
    // set 2 to the unreadable 2.
    put_file(palette16_file(), words({4444, 1, 0, 0, 0, 0, 0, 0}) + palettes);
    EXPECT_THAT((std::array{first_color(0), first_color(2), first_color(-2), first_color(-1, 1),
                            first_color(-1, 2)}),
                ElementsAre('a', 0, 0, 'b', 0));

    put_file(palette16_file(), whole_array(palettes));
    EXPECT_THAT((std::array{first_color(2), first_color(3), first_color(100), first_color(-1)}),
                ElementsAre('c', 0, 0, 0));
}

TEST(UiColorSets, FallBackOnlyWithoutTheFileOrThePalette) {
    place_game({});
    set_binsize(BinSize::ui_colors, 120);
    gen[Gen::last_master_palette] = 2;
    put_file(ui_colors_file(), std::string(120, 'x') + words({5, 6}));
    EXPECT_EQ(LoadUIColors(1)[UiColor::menu_item], 6);
    // Palette 2 is within last_master_palette, so its absent record loads as zeros; 3 is beyond it
    // and gets fallback colors.
    EXPECT_THAT(LoadUIColors(2), Each(0));
    EXPECT_EQ(LoadUIColors(3)[UiColor::menu_item], 144);

    SaveUIColors({}, 3);
    EXPECT_THAT(log_lines(), ElementsAre("SaveUIColors: attempt to save colors out of range 3"));
    std::filesystem::remove(ui_colors_file());
    EXPECT_EQ(LoadUIColors(0)[UiColor::box15_edge], 160);
}

}  // namespace
}  // namespace keldrave::test
