/*
 * Checks how numbers, strings, records and arrays are laid out in files, by comparing raw bytes
 * with the values read or written. An int is stored as a 16-bit word, low byte first, and its
 * upper half is dropped; reading a word extends its sign. The tests of bound records share one
 * binding: bind_record_buffer must come first, and the loads and stores after it work on that
 * array, so each test binds its own.
 */
#include "core/files/records.h"

#include <array>
#include <climits>

#include <gmock/gmock.h>

#include "core/files/array_file.h"
#include "core/files/fields.h"
#include "core/files/fix_bits.h"
#include "core/files/game_paths.h"
#include "core/files/record_buffer.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

TEST(Fields, PositionsCountFromOneAndTheEndReadsAsZeros) {
    put_file("f", bytes({0x34, 0x12, 0xFF, 0xFF, 0x80}));
    BinaryFile file("f");
    EXPECT_EQ(read_word(file, 1), 4660);
    EXPECT_EQ(read_word(file, -2), 0);
    // Position 0 goes on from the current place, here the third byte. The refused position -2 did
    // not move it.
    EXPECT_EQ(read_word(file, 0), -1);
    // The file ends after the low byte, and the missing high byte counts as zero.
    EXPECT_EQ(read_word(file), 0x80);
    EXPECT_EQ(read_word(file), 0);
    EXPECT_EQ(read_byte(file, 3), 255);
}

TEST(Fields, ReadsAndWritesMayAlternate) {
    put_file("f", "abcdef");
    BinaryFile file("f", OpenMode::update);
    EXPECT_EQ(read_byte(file), 'a');
    write_byte(file, 'B');
    EXPECT_EQ(read_byte(file), 'c');
    write_word(file, -3, 1);
    // Position 8 lies beyond the six bytes, so the seventh is filled with zero. Of 0x14847 the low
    // word 0x4847 is kept, as 'G' and 'H'. The write at -3 left no trace.
    write_word(file, 8, 0x14847);
    EXPECT_EQ(file.size(), 9);
    EXPECT_EQ(file_bytes("f"), "aBcdef" + bytes({0, 'G', 'H'}));
}

TEST(Fields, StringsAlwaysTakeTheirWholeSlot) {
    BinaryFile file("f", OpenMode::update);
    // The text is cut to the slot of three, and the length word says 3. Each character takes a
    // word, and 0xE9 must not become negative.
    write_word_string(file, 3, "ab\xE9z");
    write_byte_string(file, 3, "x");
    // Two byte strings with bad lengths: -1 reads as empty, and 9 is cut to the slot of 2. Both
    // slots are passed over whole.
    file.write(words({-1, 0x4141, 9, 0x4242}));
    ASSERT_TRUE(file.flush());
    EXPECT_THAT(file_bytes("f"),
                testing::StartsWith(words({3, 97, 98, 0xE9, 1}) + bytes({'x', 0, 0})));

    file.seek(0);
    EXPECT_EQ(read_word_string(file, 3), "ab\xE9");
    EXPECT_EQ(read_byte_string(file, 3), "x");
    EXPECT_EQ(read_byte_string(file, 2), "");
    EXPECT_EQ(read_byte_string(file, 2), "BB");
}

TEST(Records, LoadrecordTakesWholeRecordsOnly) {
    // The third record of two words lacks its last byte.
    put_file("f", words({1, 2, -3, 4, 5}) + bytes({6}));
    BinaryFile file("f");
    std::array<int, 2> buffer{};
    EXPECT_TRUE(loadrecord(buffer, file, 2));
    EXPECT_TRUE(loadrecord(buffer, file, 2));
    // Record 2 would need bytes 8 to 11 and the file ends at 10. INT_MAX times four bytes does not
    // fit in an int. The failed loads leave the buffer alone.
    for (const int n : {2, -2, INT_MAX}) EXPECT_FALSE(loadrecord(buffer, file, 2, n));
    EXPECT_FALSE(loadrecord(buffer, file, 0, 0));
    EXPECT_THAT(buffer, ElementsAre(-3, 4));

    EXPECT_TRUE(loadrecord(buffer, file, 4, 0));
    EXPECT_THAT(buffer, ElementsAre(1, 2));
    // Only two of the four ints fitted in the buffer, but the file has moved past all four.
    EXPECT_EQ(read_word(file), 5);
    EXPECT_THAT(log_lines(), ElementsAre("loadrecord: 4 ints will not fit in 2 element array"));
}

TEST(Records, AMissingFileGivesZerosUntilItIsStoredTo) {
    std::array<int, 3> buffer = {7, 8, 9};
    EXPECT_FALSE(loadrecord_by_name(buffer, "f", 2, 4));
    EXPECT_THAT(buffer, ElementsAre(0, 0, 9));
    EXPECT_THAT(log_lines(), ElementsAre("File not found loading record 4 from f"));

    EXPECT_TRUE(storerecord_by_name(std::array{0x10001, -2}, "f", 2, 2));
    EXPECT_TRUE(storerecord_by_name(std::array{5}, "f", 2, 0));
    EXPECT_FALSE(storerecord_by_name(buffer, "f", 2, -2));
    // Record 2 of two words starts at byte 8, and the gap before it is zeros. Of 0x10001 the word
    // 1 is left, and the store to record -2 wrote nothing.
    EXPECT_EQ(file_bytes("f"), words({5, 0, 0, 0, 1, -2}));
}

TEST(Records, BoundRecordsMayBeOddAndRunPastTheEnd) {
    put_file("f", bytes({1, 2, 0, 0x80, 0xFF, 9}));
    std::array<int, 4> buffer = {7, 7, 7, 7};
    bind_record_buffer(buffer, 5);
    // Unlike loadrecord_by_name, a missing file neither clears the buffer nor is logged.
    load_buffer_record("missing", 0);
    EXPECT_THAT(buffer, testing::Each(7));
    load_buffer_record("f", 0);
    // Five bytes make two words and a lone low byte: 513, -32768 and 255. The fourth int is
    // outside the record.
    EXPECT_THAT(buffer, ElementsAre(513, -32768, 255, 7));
    store_buffer_record("g", 1);
    EXPECT_EQ(file_bytes("g"), bytes({0, 0, 0, 0, 0, 1, 2, 0, 0x80, 0xFF}));
    load_buffer_record("f", 1);
    EXPECT_THAT(buffer, ElementsAre(9, 0, 0, 7));
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

TEST(Records, PictureRecordsStayInsideThePicture) {
    put_file("f", bytes({1, 2, 3, 4, 5, 6}));
    std::array<std::uint8_t, 6> picture{};
    bind_record_buffer(picture, 2, 3);
    // Records are 3 bytes long and rows 2 bytes apart. Record 1 is 4, 5, 6; at row 2 it starts at
    // byte 4 of the picture, so 6 falls outside and is dropped. Rows -1 and 3 change nothing.
    for (const int row : {-1, 3, 2}) load_buffer_record("f", 1, row);
    load_buffer_record("f", 0, 0);
    EXPECT_THAT(picture, ElementsAre(1, 2, 3, 0, 4, 5));
    store_buffer_record("f", 0, 1);
    // Row 1 starts at byte 2 of the picture, so 3, 0, 4 are stored over record 0.
    EXPECT_EQ(file_bytes("f"), bytes({3, 0, 4, 4, 5, 6}));
}

std::string array_header(int length) {
    return bytes({0xFD}) + words({0x9999, 0, length});
}

TEST(ArrayFiles, TheLengthDecidesHowManyWordsAreRead) {
    // The length counts bytes: 4 gives two words, and 5 makes the lone last byte a third. Length 1
    // still gives a whole word, and so does 3. A length of 1000 stops at the data there is, and
    // 0x8000, negative as a 16-bit number, reads nothing.
    const struct {
        int length;
        std::array<int, 3> expected;
    } cases[] = {{0, {9, 9, 9}},  {1, {-1, 9, 9}},    {3, {-1, 9, 9}},    {4, {-1, 2, 9}},
                 {5, {-1, 2, 3}}, {1000, {-1, 2, 3}}, {0x8000, {9, 9, 9}}};
    for (const auto& [length, expected] : cases) {
        put_file("f", array_header(length) + words({-1, 2}) + bytes({3}));
        std::array<int, 3> array = {9, 9, 9};
        EXPECT_EQ(read_bsave("f", array), ArrayFileState::good);
        EXPECT_EQ(array, expected) << length;
    }
}

TEST(ArrayFiles, SavingPadsWithZerosButForAnOddByte) {
    const std::array array = {1, -2, 0x0403};
    save_bsave("f", array, 10);
    EXPECT_EQ(file_bytes("f"), array_header(10) + words({1, -2, 0x0403, 0, 0}));
    save_bsave("f", array, 9);
    // The odd last byte is the low byte of an element. Past the end of the array it is that of the
    // last one, 3 from 0x0403, where whole words are padded with zeros.
    EXPECT_EQ(file_bytes("f"), array_header(9) + words({1, -2, 0x0403, 0}) + bytes({3}));
    save_bsave("f", array, 3);
    EXPECT_EQ(file_bytes("f"), array_header(3) + bytes({1, 0, 0xFE}));
}

TEST(FixBits, EachIsSetWithoutDisturbingTheOthers) {
    // The file of bits is made in work_dir, a global that other code may have set.
    work_dir = ".";
    EXPECT_FALSE(read_fix_bit(3));
    write_fix_bit(3, true);
    // Bit 3 is 1 << 3 = 8 in the first byte; bit 15 is the top bit of the second.
    EXPECT_EQ(file_bytes("fixbits.bin"), bytes({8, 0}));
    write_fix_bit(15, true);
    EXPECT_TRUE(read_fix_bit(3));
    write_fix_bit(3, false);
    EXPECT_EQ(file_bytes("fixbits.bin"), bytes({0, 0x80}));
}

}  // namespace
}  // namespace keldrave::test
