/*
 * Draws onto pages of 320 by 200 pixels and compares small cut-outs, shown as text with a dot for
 * color 0, with the expected art. The tests cover copying, single pixels, clipped and dithered
 * rectangles and the two families of boxes, and end with a sweep of extreme coordinates. Pages and
 * colors are shared state, so the tests set the entries they need and count pixels to catch
 * strays.
 */
#include "core/video/draw.h"

#include <climits>

#include <gmock/gmock.h>

#include "core/video/boxes.h"
#include "core/video/map_drawing.h"
#include "core/video/packed_sprite.h"
#include "core/video/page_art.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

TEST(Pages, CopiesMoveWholeRowsAndStayInsideASmallBuffer) {
    fill_rect(0, 1, 320, 1, 1, 2);
    fill_rect(0, 2, 320, 2, 2, 2);
    // Copies from row 1 to row 10 and stops after row 11, so source row 3 is left out.
    copy_page(2, 3, 1, 10, 11);
    EXPECT_EQ(art_at(319, 9, 1, 4, 3), (Art{".", "1", "2", "."}));

    // Room for one row and ten pixels: row 0 is empty, so ten pixels of row 1 make the trip. The
    // log names the last index, 329.
    std::vector<std::uint8_t> buffer(330);
    copy_page_to_buffer(2, buffer);
    copy_buffer_to_page(buffer, 0);
    EXPECT_EQ(pixels_set(0), 10);
    EXPECT_THAT(log_lines(),
                ElementsAre("page2 buffer too small 329", "page1 buffer too small 329"));
}

TEST(Pixels, RunOnIntoTheNextRowAndLogWhatIsOffThePage) {
    putpixel(320, 5, 7, 2);
    EXPECT_EQ(readpixel(0, 6, 2), 7);
    // A page passed to a pixel call stays selected as the work page.
    EXPECT_EQ(work_page, 2);

    // A negative x is refused even though 5 * 320 - 1 would still be an offset on the page. An x
    // past the right edge is first carried into the next row, so 321,199 is logged as 1,200.
    putpixel(-1, 5, 9, 2);
    EXPECT_EQ(readpixel(321, 199, 2), 0);
    EXPECT_EQ(pixels_set(2), 1);
    EXPECT_THAT(log_lines(), ElementsAre("attempt to putpixel off-screen -1,5=9 on page 2",
                                         "attempt to readpixel off-screen 1,200 on page 2"));
}

TEST(Rectangles, AreClipped) {
    // Only 5 by 5 pixels lie on the page, and the next three rectangles add none.
    fill_rect(-5, -5, 10, 10, 1);
    fill_rect(50, 50, 0, 10, 1);
    fill_rect(50, 50, 10, -3, 1);
    fill_rect(320, 50, 10, 10, 1);
    EXPECT_EQ(pixels_set(), 25);

    // Both corners belong to the clip area, which is two pixels wide and one high.
    set_clip(11, 11, 12, 11);
    fill_rect(0, 0, 320, 200, 2);
    EXPECT_EQ(art_at(10, 10, 4, 3), (Art{"....", ".22.", "...."}));
}

TEST(Rectangles, DitherPhaseFollowsTheClippedHeight) {
    fill_rect_dithered(0, 0, 23, 2, 1);
    EXPECT_EQ(art_at(0, 0, 24, 2), (Art{"1.1.1.1.1.1.1.1.1.1.1.1.", ".1.1.1.1.1.1.1.1.1.1.1.."}));

    fill_rect(0, 197, 4, 3, 5);
    // Clipping leaves three rows. With that odd height the top row starts on a gap, while the even
    // height above started on a painted pixel.
    fill_rect_dithered(-1, 197, 4, 4, 0);
    EXPECT_EQ(art_at(0, 197, 4, 3), (Art{"5.55", ".5.5", "5.55"}));
}

TEST(Boxes, CenterboxEdgeLiesOutsideItsRightAndBottom) {
    ui_colors[22] = 1;
    ui_colors[23] = 2;
    // The corner is 2 - 5 / 2 = 0 and 1 - 3 / 2 = 0, and the edge runs to column 5 and row 3, one
    // past the size given. Style 3 fills with entry 16 + 2 * 3 = 22 and takes its edge from 23.
    centerbox(2, 1, 5, 3, 3);
    EXPECT_EQ(art_at(0, 0, 7, 5), (Art{"222222.", "211112.", "211112.", "222222.", "......."}));

    centerbox_dithered(22, 1, 5, 3, 3);
    EXPECT_EQ(art_at(20, 0, 6, 4), (Art{"222222", "2.1.12", "21.1.2", "222222"}));
}

TEST(Boxes, FramesLieInsideAndTheirStylesStartOneLater) {
    ui_colors[18] = 1;
    ui_colors[19] = 2;
    // Style 0 uses entries 18 and 19, the pair that centerbox has for style 1.
    draw_framed_box_style(0, 0, 5, 4, 0, draw_page, Fill::dithered);
    EXPECT_EQ(art_at(0, 0, 6, 5), (Art{"22222.", "21.12.", "2.1.2.", "22222.", "......"}));

    draw_thick_frame(10, 0, 5, 5, 3, 2);
    EXPECT_EQ(art_at(10, 1, 6, 3), (Art{"33333.", "33.33.", "33333."}));
}

TEST(Boxes, OnlyCenterboxWarnsOfABadStyle) {
    ui_colors[46] = 9;
    // The last valid style: 16 + 2 * 15 = 46.
    centerbox(10, 10, 6, 6, 15);
    centerbox_dithered(10, 10, 6, 6, -1);
    centerbox(10, 10, 6, 6, 16);
    EXPECT_EQ(readpixel(10, 10, draw_page), 9);
    EXPECT_THAT(log_lines(), ElementsAre("Warning: invalid box style 16 in centerbox"));
}

// The sanitizers do most of the checking here.
TEST(Drawing, AnyCoordinatesStayOnTheirPage) {
    const SpriteFrame frame = frame_of({"12", "34"});
    const Palette16 palette{1, 1, 1, 1, 1};
    const TileMap map{1, 1, {200}};
    TileGraphics tileset{make_tileset_frame(0)};
    const auto extremes = {INT_MIN, -7, 0, 199, 319, INT_MAX};
    for (const int x : extremes) {
        for (const int y : extremes) {
            for (const int n : extremes) {
                // The clip area takes the extremes too, so the calls below meet empty, reversed
                // and huge areas.
                set_clip(x, y, n, n);
                putpixel(x, y, n);
                fill_rect_dithered(x, y, n, n, 1);
                centerbox(x, y, n, n, n);
                draw_framed_box_style(x, y, n, n, n);
                draw_thick_frame(x, y, n, x, 1, y);
                print_text_centered("Ag", n, y, n);
                print_text_outlined("Ag", x, y, n);
                draw_sprite(&frame, &palette, x, y, n);
                draw_packed_sprite(fetch_packed_sprite(x, y, n, 2, 3), palette, x, y);
                copy_page(3, draw_page, x, y, n);
                set_outside_tile(n);
                tileset.patterns[0] = {x, y};
                draw_map_layer(bind_map(map, map, n, x), {x, y}, 0, OverheadMode::all, tileset,
                               draw_page, Opacity::opaque);
            }
        }
    }
    // The sweep draws elsewhere, so a pixel here would have strayed from its page.
    EXPECT_EQ(pixels_set(0), 0);
    EXPECT_EQ(pixels_set(2), 0);
}

}  // namespace
}  // namespace keldrave::test
