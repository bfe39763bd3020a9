/*
 * Draws small frames written as text and compares the page with the picture expected. Whole
 * sprites, packed sprites that stay in a page, and dissolved copies are each tried with values
 * that make a wrong row, column or colour visible. The pixel value 0 is the thread through them:
 * it lets the page show or is drawn, depending on the call, and dissolving a sprite means setting
 * pixels to 0.
 */
#include "core/video/sprite.h"

#include <gmock/gmock.h>

#include "core/base/random.h"
#include "core/files/game_paths.h"
#include "core/video/draw.h"
#include "core/video/packed_sprite.h"
#include "core/video/page_art.h"
#include "core/video/sprite_effects.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

// Values 1 to 6 become the colours a to f in the pictures, and 0 becomes 9, so a 0 that is drawn
// through this palette shows up as a 9.
constexpr Palette16 letters{9, 10, 11, 12, 13, 14, 15};

SpriteFrame solid_frame(int width, int height) {
    return frame_of(Art(height, std::string(width, '1')));
}

TEST(Sprites, ValueZeroShowsThePageUnlessDrawnOpaqueWithoutAPalette) {
    const SpriteFrame frame = frame_of({"1.2"});
    fill_rect(0, 0, 3, 4, 7, 2);
    draw_sprite(&frame, &letters, 0, 0, 1, Opacity::transparent, 2);
    // Scale 0 is expected to draw like scale 1, and page -1 to end up on page 2. Opaque changes
    // nothing here, since with a palette a 0 still shows the page's 7.
    draw_sprite(&frame, &letters, 0, 1, 0, Opacity::opaque, -1);
    draw_sprite(&frame, nullptr, 0, 2, 1, Opacity::transparent, 2);
    draw_sprite(&frame, nullptr, 0, 3, 1, Opacity::opaque, 2);
    EXPECT_EQ(art_at(0, 0, 3, 4, 2), (Art{"a7b", "a7b", "172", "1.2"}));

    draw_sprite(nullptr, &letters, 0, 0);
    EXPECT_THAT(log_lines(), testing::ElementsAre("trying to draw null sprite"));
}

TEST(Sprites, AreClippedAtAnyScale) {
    const SpriteFrame frame = frame_of({"66666666666666666666666", "123456.123456.123456.12"});
    draw_sprite(&frame, &letters, -2, -1);
    // Two columns and the first row fall off the screen, so the second row is seen from its 3,
    // which the palette turns into c.
    EXPECT_EQ(art_at(0, 0, 22, 1), Art{"cdef.abcdef.abcdef.ab."});
    draw_sprite(&frame, &letters, 300, 198);
    EXPECT_EQ(art_at(300, 199, 20, 1), Art{"abcdef.abcdef.abcdef"});

    set_clip(0, 12, 4, 199);
    draw_sprite(&frame, nullptr, -5, 10, 2);
    // The clip rectangle includes its last column, 4. At twice the size, x 0 is 5 pixels into the
    // sprite, column 5 / 2 = 2, so just the right half of the 3 is left.
    EXPECT_EQ(art_at(0, 11, 6, 4), (Art{"......", "34455.", "34455.", "......"}));
}

// Frames of every width from 1 to 40 pixels, cut by the clip rectangle at every column of their
// left and right edges, each pixel checked against the rule: the frame's value chooses the colour,
// and 0 lets the page show. The page beneath holds a different colour in each column.
TEST(Sprites, ShowEveryColumnOfTheirRowsHoweverTheyAreCut) {
    constexpr int height = 3;
    // Steps of 5 modulo 7 put a 0 in each seventh column, at another place in each row. The page's
    // colours from 100 up can't be taken for the sprite's.
    const auto value_at = [](int column, int row) { return (column * 5 + row * 3) % 7; };
    const auto page_at = [](int x) { return 100 + x % 50; };
    for (int width = 1; width <= 40; ++width) {
        SpriteFrame frame{width, height};
        for (int i = 0; i < width * height; ++i) {
            frame.image.push_back(static_cast<std::uint8_t>(value_at(i % width, i / width)));
        }
        for (const int left : {-width, 1 - width, 0, 250, 300, 320 - width, 319}) {
            for (int x = 0; x < screen_width; ++x) fill_rect(x, 0, 1, 2 * height, page_at(x));
            draw_sprite(&frame, &letters, left, 0);
            draw_sprite(&frame, nullptr, left, height, 1, Opacity::transparent);
            // The whole width of the page is compared, so a pixel written beside the sprite is
            // noticed too.
            for (int x = 0; x < screen_width; ++x) {
                const int column = x - left;
                for (int row = 0; row < height; ++row) {
                    const int value = column >= 0 && column < width ? value_at(column, row) : 0;
                    const int colored = value == 0 ? page_at(x) : letters[value];
                    const int plain = value == 0 ? page_at(x) : value;
                    ASSERT_EQ(readpixel(x, row, draw_page), colored)
                        << "width " << width << " at " << left << ", column " << x;
                    ASSERT_EQ(readpixel(x, height + row, draw_page), plain)
                        << "width " << width << " at " << left << ", column " << x;
                }
            }
        }
    }
}

TEST(PackedSprites, RunDownTheColumnsOfARecordKeptInAPage) {
    game_base = "game";
    // The three bytes start at offset 319 of record 1, the last pixel of page row 10, and run on
    // into row 11.
    put_file("game.pt5", zeros(576 + 319) + bytes({0x10, 0x23, 0x45}));
    load_sprite_record(SpriteType::weapon, 1, 3, 10);

    const PackedSprite sprite = fetch_packed_sprite(319, 10, 3, 2, 3);
    draw_packed_sprite(sprite, letters, 0, 0);
    draw_packed_sprite_mirrored(sprite, letters, 4, 0, draw_page, Opacity::opaque);
    // The mirrored copy is opaque, so its 0 comes out as 9, the palette's first colour.
    EXPECT_EQ(art_at(0, 0, 7, 2), (Art{"abd.dba", ".ce.ec9"}));
}

TEST(Dissolve, Patterns) {
    const SpriteFrame frame = frame_of({"1111", "2222", "3333", "4444"});
    const Art whole = art_of(frame);
    struct Case {
        DissolveStyle style;
        int total;
        int elapsed;
        Art expected;
    };
    // The checkerboard takes two passes down the rows: 5 of 8 ticks are 5 * 2 * 4 / 8 = 5 rows,
    // four of the first pass and one of the second. Halves round to the even number, so 2.5 and
    // 1.5 both give 2.
    const Case cases[] = {
        {DissolveStyle::checkerboard, 8, 2, {".1.1", "2.2.", "3333", "4444"}},
        {DissolveStyle::checkerboard, 8, 5, {"....", "2.2.", ".3.3", "4.4."}},
        {DissolveStyle::checkerboard, 8, 8, Art(4, "....")},
        {DissolveStyle::diagonal_wipe, 8, 0, {".111", "2222", "3333", "4444"}},
        {DissolveStyle::diagonal_wipe, 16, 5, {"...1", "..22", ".333", "4444"}},  // 2.5 -> 2
        {DissolveStyle::diagonal_wipe, 8, -1, whole},
        {DissolveStyle::sink, 8, -3, whole},
        {DissolveStyle::sink, 8, 0, whole},
        {DissolveStyle::sink, 8, 3, {"....", "....", "1111", "2222"}},  // 1.5 -> 2
        {DissolveStyle::sink, 8, 1000, Art(4, "....")},
        {DissolveStyle::sink, 0, 1, whole},
        {DissolveStyle{4}, 8, 4, whole},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(art_of(dissolve_sprite(frame, c.total, c.elapsed, c.style)), c.expected)
            << "case " << &c - cases;
    }
}

TEST(Dissolve, ScatterOnlyEverHidesMoreAndLeavesTheGamesGeneratorAlone) {
    seed_random(5);
    const double next = random_fraction();
    seed_random(5);
    const SpriteFrame first = dissolve_sprite(solid_frame(20, 20), 20, 1, DissolveStyle::scatter);
    const SpriteFrame later = dissolve_sprite(solid_frame(20, 20), 20, 9, DissolveStyle::scatter);
    // The generator was seeded alike, so the same number comes out next unless a dissolve drew
    // from it.
    EXPECT_EQ(random_fraction(), next);

    for (const std::string& row : art_of(first)) EXPECT_EQ(std::ranges::count(row, '.'), 1);
    EXPECT_GT(std::ranges::count(later.image, 0), 100);
    // The frame holds just 1s, so no later pixel may exceed the first one: what was hidden stays
    // hidden.
    EXPECT_TRUE(std::ranges::equal(later.image, first.image, std::less_equal{}));
}

}  // namespace
}  // namespace keldrave::test
