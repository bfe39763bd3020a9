/*
 * Checks reload_party_sprites() and swap_party_slots() by drawing walkers on page 0 and reading
 * back one pixel of each.
 */
#include "party/walking_pictures.h"

#include <gtest/gtest.h>

#include "core/video/draw.h"
#include "data/color/palettes.h"
#include "party/rules/lineup.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

// Reads 10 pixels right of and below the corner drawn at. Clearing first keeps an earlier walker
// from being read again.
int walker_color(int place, int frame) {
    clear_page(0);
    draw_walking_picture(place, frame, 30, 40, 0);
    return readpixel(40, 50, 0);
}

TEST(WalkingPictures, WalkersAreTheActiveHeroesWithoutGaps) {
    GameBuilder game;
    game.sprite(builder::SpriteKind::walkabout, 1) = {.frames = {builder::Grid::filled(2)},
                                                      .palette = 1};
    game.palette(1).colors[2] = 77;
    game.hero(1).walk_picture = 1;
    open_game(game);
    // Leftovers that the reload must clear, or the empty third place would not read as 0.
    video_pages[walking_picture_page].fill(0x11);
    palette_slots[2] = read_palette16_slot(0, SpriteType::walkabout, 0);
    // Heroes 0 and 1 go to slots 1 and 3, yet must walk in places 0 and 1.
    fill_party_slot(1, 1);
    fill_party_slot(2, 3);

    reload_party_sprites();
    // Frame 5 is a block of value 8, which the usual palette shows as 16 * 8 + 9.
    EXPECT_EQ(walker_color(0, walking_frame(Direction::down, 1)), 137);
    EXPECT_EQ(walker_color(1, 0), 77);
    EXPECT_EQ(walker_color(2, 0), 0);
    EXPECT_EQ(video_pages[walking_picture_page][20 * screen_width], 0x11) << "the NPCs' rows";

    // Hero 1 comes to slot 0 and must lead without another reload.
    swap_party_slots(3, 0);
    EXPECT_EQ(walker_color(0, 0), 77);
}

}  // namespace
}  // namespace keldrave::test
