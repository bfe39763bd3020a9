#include <array>

#include <gmock/gmock.h>

#include "core/base/bits.h"
#include "core/base/bstack.h"
#include "core/base/int_list.h"
#include "core/base/word_arrays.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

TEST(Bits, SixteenGoInEachElement) {
    std::array<int, 4> bits = {0, 0, 0, -1};
    setbit(bits, 0, 17, true);
    setbit(bits, 1, 31, true);
    setbit(bits, 3, 0, false);
    EXPECT_THAT(bits, ElementsAre(0, 2, 0x8000, -2));
    EXPECT_TRUE(readbit(bits, 1, 1));
    EXPECT_FALSE(readbit(bits, 0, 16));
}

TEST(Bits, OutsideTheArrayTheyAreLoggedAndLeftAlone) {
    std::array<int, 128> bits{};
    setbit(bits, 0, 2048, true);
    setbit(bits, 1, -1, true);
    EXPECT_FALSE(readbit(bits, -1, 16));
    EXPECT_THAT(bits, testing::Each(0));
    EXPECT_THAT(log_lines(), ElementsAre("setbit overflow: ub 127, w 0, b 2048, v 1",
                                         "setbit overflow: ub 127, w 1, b -1, v 1",
                                         "readbit overflow: ub 127, w -1, b 16"));
}

TEST(WordArrays, TextGoesInAndOutAtAnyOffset) {
    std::array<int, 4> array = {0x1111, 0x2222, 0x3333, 0x4444};
    string_to_array("\x80\x41\x42\xC3", array, 1);
    EXPECT_THAT(array, ElementsAre(0x8011 - 0x10000, 0x4241, 0xC3, 0x4444));
    EXPECT_EQ(array_to_string(array, 2, 3), "AB\xC3");

    string_to_array("xyz", array, 7);
    EXPECT_EQ(array_to_string(array, 6, 1000), "Dx");
    EXPECT_EQ(array_to_string(array, -1, 2), "");
    EXPECT_EQ(array_to_string(array, 0, -5), "");
}

TEST(WordArrays, FillingIncludesTheLastElementAndStopsAtTheEnd) {
    std::array<int, 3> array{};
    fill_int_array(array, 99, 1);
    fill_int_array(array, 1, 2);
    EXPECT_THAT(array, ElementsAre(2, 2, 1));
}

TEST(WordArrays, AWrittenByteLeavesItsNeighbour) {
    std::array<int, 2> array = {-1, 0x1234};
    write_array_byte(array, 0, 5);
    write_array_byte(array, 3, 0x3FE);
    EXPECT_THAT(array, ElementsAre(0xFF05, 0xFE34));
    EXPECT_THAT(log_lines(),
                ElementsAre("Warning: 1022 is not an 8-bit number. Discarding bits: 768"));
}

TEST(WordArrays, AnImageGetsItsHeaderOnlyWhereThereIsRoom) {
    std::array<int, 4> image = {0x1234, 0x5678};
    swap_image_words(image, 4, 3);
    EXPECT_THAT(image, ElementsAre(0x1234, 0x5678, 0, 0));
    swap_image_words(image, 4, 2);
    EXPECT_THAT(image, ElementsAre(4, 2, 0x3412, 0x7856));
}

TEST(BattleStack, HoldsSixteenBitValuesAndGrows) {
    create_bstack();
    push_bstack(-2);
    for (int i = 0; i < 16384; ++i) push_bstack(65535);
    EXPECT_EQ(bstack_size(), 32770);
    while (bstack_size() > 2) ASSERT_EQ(pop_bstack(), -1);
    EXPECT_EQ(pop_bstack(), -2);
    EXPECT_EQ(pop_bstack(), 0);
    EXPECT_THAT(log_lines(), ElementsAre("underflow"));
}

TEST(IntLists, GrowInFixedSteps) {
    IntList list;
    int_list_init(list);
    for (const int capacity : {1020, 1532, 2044, 3068, 4092}) {
        list.top += list.capacity() - 1 - list.size();
        int_list_reserve(list, 1);
        EXPECT_EQ(list.capacity(), capacity);
    }
}

}  // namespace
}  // namespace keldrave::test
