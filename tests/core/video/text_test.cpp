#include "core/video/text.h"

#include <set>

#include <gtest/gtest.h>

#include "core/base/numbers.h"
#include "core/video/page_art.h"
#include "core/video/ui_colors.h"

namespace keldrave::test {
namespace {

// Character 200 is a diagonal from the top left; its words are sign-extended, as when read from a
// lump. Character 1 is the single top left pixel.
void use_test_font() {
    static Font font{};
    std::ranges::copy(std::array{0x0201, 0x0804, 0x2010, wrap16(0x8040)}, &font[4 * 200]);
    font[4] = 1;
    set_font(font);
}

TEST(Text, IsCutAtEveryEdgeButNotByTheClipRectangle) {
    use_test_font();
    set_clip(100, 100, 101, 101);
    set_text_color(3);
    print_text("\xc8", 0, -7);
    EXPECT_EQ(art_at(0, 0, 9, 2), (Art{".......3.", "........."}));
    print_text("\xc8\xc8", -6, 20);
    EXPECT_EQ(art_at(0, 26, 10, 2), (Art{"3.......3.", ".3.......3"}));
    print_text("\xc8\xc8", 316, 196);
    EXPECT_EQ(art_at(316, 196, 4, 4), (Art{"3...", ".3..", "..3.", "...3"}));
    print_text("\xc8", 0, -8);
    print_text("\xc8", 0, 200);
    EXPECT_EQ(pixels_set(), 1 + 2 + 8 + 4);
}

TEST(Text, BackgroundFillsWholeCellsAndColourZeroIsStillDrawn) {
    use_test_font();
    set_text_color(3, 5);
    print_text("\x01 ", 0, 0);
    EXPECT_EQ(pixels_set(), 2 * 64);
    set_text_color(0, -1);
    print_text("\x01", 2, 0);
    EXPECT_EQ(art_at(0, 0, 4, 2), (Art{"35.5", "5555"}));
}

TEST(Text, OutlineSurroundsTheGlyphAndItsColourStays) {
    use_test_font();
    ui_colors[14] = 2;
    set_text_color(9, 9);
    print_text_outlined("\x01", 0, 0, 7);
    print_text("\x01", 4, 1);
    EXPECT_EQ(art_at(0, 0, 6, 3), (Art{".2....", "272.7.", ".2...."}));
}

// The outline is the text drawn four times in the outline colour, one pixel down, one right, two
// right and one down, and one right and two down; then the text itself, one right and one down.
// Here that is drawn on one page and compared with the outline on another, at every edge and over
// lines long enough to be laid in several runs.
TEST(Text, OutlineIsTheTextShiftedToEachSide) {
    use_test_font();
    ui_colors[14] = 2;
    const std::string line = "\x01\xc8 \xc8\x01\xc8\xc8\x01";
    struct Case {
        std::string text;
        int x;
        int y;
    };
    for (const auto& [text, x, y] : {Case{line, 0, 0}, Case{line, -9, -9}, Case{line, -17, 195},
                                     Case{line, 300, 50}, Case{line, 318, -3}, Case{line, 5, 199},
                                     Case{line + line + line + line + line, -3, 20}}) {
        clear_page(0);
        clear_page(1);
        print_text_outlined(text, x, y, 7, 0);
        set_text_color(2);
        print_text(text, x, y + 1, 1);
        print_text(text, x + 1, y, 1);
        print_text(text, x + 2, y + 1, 1);
        print_text(text, x + 1, y + 2, 1);
        set_text_color(7);
        print_text(text, x + 1, y + 1, 1);
        EXPECT_EQ(video_pages[0], video_pages[1]) << "at " << x << ", " << y;
    }
}

TEST(Text, CentringKeepsTheEndOnTheScreen) {
    EXPECT_EQ(center_text_x("", 160), 160);
    EXPECT_EQ(center_text_x("abc", 160), 148);
    EXPECT_EQ(center_text_x("abc", 5), 0);
    EXPECT_EQ(center_text_x("abc", 315), 295);
    EXPECT_EQ(center_text_x(std::string(50, 'a'), 160), -81);
}

TEST(BuiltInFont, HasADifferentGlyphForEachOfItsCodesAndNoOthers) {
    Font font;
    font.fill(-1);
    load_default_font(font);
    std::set<std::vector<int>> shapes;
    for (int code = 0; code < glyph_count; ++code) {
        const std::vector glyph(font.begin() + 4 * code, font.begin() + 4 * code + 4);
        const bool drawn = in_range(code, 1, 10) || in_range(code, 24, 27) ||
                           in_range(code, 33, 126) ||
                           (in_range(code, 128, 173) && code != 168 && code != 171);
        EXPECT_EQ(glyph != std::vector(4, 0), drawn) << code;
        EXPECT_TRUE(!drawn || shapes.insert(glyph).second) << code;
    }

    set_text_color(1);
    print_text(pointer_symbol, 0, 0);
    EXPECT_EQ(art_at(0, 2, 8, 4), (Art{"1111111.", ".11111..", "..111...", "...1...."}));
}

}  // namespace
}  // namespace keldrave::test
