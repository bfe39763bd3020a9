/*
 * Writes picture files byte by byte and loads them into a page, then goes the other way and checks
 * a saved screenshot against the bytes a BMP file must have.
 */
#include <gmock/gmock.h>

#include "core/video/bmp.h"
#include "core/video/draw.h"
#include "core/video/page_art.h"
#include "core/video/page_file.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

TEST(PageFiles, PlanesAreInterleaved) {
    std::string file(128'000, '\0');
    // Page 1 starts at 64'000 and has four planes of 16'000 bytes. Byte 81 of plane p is pixel 81
    // * 4 + p, so plane 0 gives 324, which is x 4 in row 1.
    for (int plane = 0; plane < 4; ++plane) file[64'000 + plane * 16'000 + 81] = 1 + plane;
    put_file("game.mxs", file);
    loadpage("game.mxs", 1, 2);
    EXPECT_EQ(art_at(3, 1, 6, 1, 2), Art{".1234."});
}

TEST(PageFiles, AMissingFileKeepsThePageAndAMissingPictureClearsIt) {
    putpixel(0, 0, 1, 2);
    loadpage("game.mxs", 0, 2);
    EXPECT_EQ(pixels_set(2), 1);

    put_file("game.mxs", std::string(100'000, 'x'));
    loadpage("game.mxs", 1, 2);
    loadpage("game.mxs", -1, 2);
    EXPECT_EQ(pixels_set(2), 0);
    EXPECT_THAT(log_lines(),
                testing::ElementsAre("loadpage: wanted page 1; game.mxs is only 100000 bytes",
                                     "loadpage: wanted page -1; game.mxs is only 100000 bytes"));
}

TEST(Bmp, AScreenshotIsStoredBottomUp) {
    putpixel(0, 0, 7, 2);
    // The older, longer file must be cut down to the new size.
    put_file("shot.bmp", std::string(70'000, 'x'));
    save_screenshot("shot.bmp", 2, {0, 0x112233});

    const std::string file = file_bytes("shot.bmp");
    // 54 bytes of headers, 256 * 4 of colours and 64'000 pixels.
    ASSERT_EQ(file.size(), 65'078);
    EXPECT_EQ(file.substr(0, 54),
              "BM" + words({65'078, 0, 0, 0,      1078, 0,    40, 0,    320, 0,   200, 0,   1,
                            8,      0, 0, 64'000, 0,    2834, 0,  2834, 0,   256, 0,   256, 0}));
    EXPECT_EQ(file.substr(58, 4), bytes({0x33, 0x22, 0x11, 0}));
    // The top row comes last, at 65'078 - 320.
    EXPECT_EQ(file[64'758], 7);
}

TEST(Bmp, InfoNeedsTheSignature) {
    const std::string header = words({0, 0, 0, 0, 0, 0, 40, 0, 0x8000, 1, -2, -1, 1, 4, 2, 0});
    put_file("good.bmp", "BM" + header);
    put_file("bad.bmp", "BX" + header);
    // Width and height are 32 bits, low word first: 0x8000 and 1 make 0x18000.
    EXPECT_THAT(bmp_info("good.bmp"), testing::Optional(testing::FieldsAre(4, 0x18000, -2, 2)));
    EXPECT_FALSE(bmp_info("bad.bmp"));
    EXPECT_FALSE(bmp_info("missing.bmp"));
}

}  // namespace
}  // namespace keldrave::test
