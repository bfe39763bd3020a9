/*
 * Checks that sprite sets and 16-colour palettes are unpacked from their lumps as expected, and
 * how long a loaded set lives. Sets are handed out as shared pointers that the cache also holds,
 * so the tests watch pointer equality and weak pointers to see what is shared, dropped or kept.
 * Missing files, records past the end and default palettes are tried as well.
 */
#include "core/video/sprite_cache.h"

#include <gmock/gmock.h>

#include "core/files/game_paths.h"
#include "core/video/page_art.h"
#include "core/video/palette16.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

SharedSprites load_record(int n) {
    // Two frames of 2 by 2 pixels at two pixels a byte make records of 4 bytes, so record 1 starts
    // at byte 4.
    return load_sprite_frames("game.pt0", n, 2, 2, 2);
}

std::string palette_of(char color) {
    return std::string(16, color);
}

TEST(SpriteSets, AreReadColumnByColumnAndAreTransparentOutsideTheFile) {
    EXPECT_EQ(load_record(1), nullptr);

    put_file("game.pt0", bytes({0xff, 0xff, 0xff, 0xff, 0x12, 0x30, 0x45}));
    const SharedSprites sprites = load_record(1);
    // The digits 1, 2, 3, 0 run down the left column and then the right one. In the second frame
    // the file ends after 4 and 5, and the right column stays 0.
    EXPECT_EQ(art_of(*sprite_frame(sprites, 0)), (Art{"13", "2."}));
    EXPECT_EQ(art_of(*sprite_frame(sprites, 1)), (Art{"4.", "5."}));
    EXPECT_EQ(sprite_frame(sprites, 2), nullptr);
    EXPECT_EQ(art_of(load_record(-1)->back()), Art(2, ".."));
}

TEST(SpriteSets, EachTypeHasItsOwnLumpAndRecordSize) {
    const struct {
        int record_bytes, frames, width;
    } types[] = {{5120, 8, 32}, {578, 1, 34}, {1250, 1, 50}, {3200, 1, 80},
                 {1600, 8, 20}, {576, 2, 24}, {3750, 3, 50}};
    game_base = "game";
    for (int type = 0; const auto& [record_bytes, frames, width] : types) {
        SCOPED_TRACE(type);
        // The 0x70 is the first byte of record 1, so the 7 is found just when the record size is
        // right: 8 * 32 * 40 / 2 = 5120 for type 0.
        put_file("game.pt" + std::to_string(type), zeros(record_bytes) + bytes({0x70}));
        const SharedSprites sprites = load_sprite_frames(SpriteType{type++}, 1);
        ASSERT_THAT(sprites, testing::Pointee(testing::SizeIs(frames)));
        EXPECT_EQ(sprites->front().width, width);
        EXPECT_EQ(sprites->front().image[0], 7);
    }
}

TEST(SpriteSets, AreSharedUntilTheCacheIsCleared) {
    put_file("game.pt0", bytes({0x11}));
    SharedSprites first = load_record(0);
    // The folder plays no part in finding a cached set; the same file name, record and size give
    // the same pointer.
    const SharedSprites second = load_sprite_frames("elsewhere/game.pt0", 0, 2, 2, 2);
    EXPECT_EQ(first, second);
    release_sprite_frames(first);
    EXPECT_EQ(first, nullptr);

    put_file("game.pt0", bytes({0x22}));
    clear_sprite_cache();
    EXPECT_EQ(load_record(0)->front().image[0], 2);
    // Clearing the cache doesn't touch a set that is still held.
    EXPECT_EQ(second->front().image[0], 1);
}

TEST(SpriteSets, AFullCacheDropsItsLastUnusedSetOrElseGrows) {
    put_file("game.pt0", "");
    std::vector<SharedSprites> held;
    for (int n = 0; n < 52; ++n) held.push_back(load_record(n));  // the 52nd makes room for 71
    // With the held pointer gone, the cache is the last owner, and the weak pointer tells when it
    // lets go.
    const std::weak_ptr<const SpriteSet> early = std::exchange(held[3], nullptr);
    const std::weak_ptr<const SpriteSet> late = std::exchange(held[40], nullptr);

    for (int n = 52; n < 71; ++n) held.push_back(load_record(n));
    EXPECT_FALSE(late.expired());
    // The cache holds 71 sets now. Sets 3 and 40 are the unused ones, and the later goes to make
    // room for this one.
    held.push_back(load_record(71));
    EXPECT_TRUE(late.expired());
    EXPECT_FALSE(early.expired());
}

TEST(Palette16, BothFileForms) {
    put_file("new.pal",
             words({4444, 1, 0, 0, 0, 0, 0, 0}) + palette_of(1) + palette_of(2) + palette_of(3));
    put_file("old.pal", "header." + palette_of(4) + palette_of(5));
    const auto load = [](const Path& file, int n) {
        return load_palette16(file, n, SpriteType::hero, 0);
    };
    const auto all = [](int color) { return testing::Pointee(testing::Each(color)); };

    EXPECT_THAT(load("new.pal", 1), all(2));
    EXPECT_EQ(load("new.pal", 1), load("new.pal", 1));
    // The header's second word, 1, is the last palette number, so the third palette in the file is
    // out of reach. The older form has no such count, and reading past its end gives zeros.
    EXPECT_EQ(load("new.pal", 2), nullptr);
    EXPECT_THAT(load("old.pal", 1), all(5));
    EXPECT_THAT(load("old.pal", 2), all(0));
    EXPECT_EQ(load("missing.pal", 0), nullptr);
}

TEST(Palette16, EachSpriteTypeHasItsOwnDefaults) {
    work_dir = "work";
    game_base = "work/game";
    put_file("work/game.pal", "header." + palette_of(4) + palette_of(5));
    // The 4 is the number of the walkabout type; weapons look for defpal5.bin, which is missing,
    // and fall back on palette 0.
    put_file("work/defpal4.bin", words({0, 1, 40000}));

    EXPECT_EQ(load_palette16(-1, SpriteType::walkabout, 1)->front(), 5);
    EXPECT_EQ(load_palette16(-1, SpriteType::weapon, 1)->front(), 4);
    // The word is read unsigned; as a signed one it would be -25536.
    EXPECT_EQ(get_default_palette(SpriteType::walkabout, 2), 40000);
    EXPECT_EQ(get_default_palette(SpriteType::walkabout, 3), 0);
    EXPECT_EQ(get_default_palette(SpriteType::walkabout, -1), 0);
    EXPECT_THAT(log_lines(),
                testing::ElementsAre("Default palette file work/defpal5.bin does not exist"));
}

}  // namespace
}  // namespace keldrave::test
