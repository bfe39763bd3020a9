/*
 * Checks the readers of names and short texts, from the packing of characters in word buffers up
 * to whole lumps. Most lumps are built with a stored length larger than the field, so that the
 * result shows the limit the reader applies. Script names and global texts are remembered between
 * calls, so tests that replace a lump must also fill or clear the cache, or change the game,
 * before the new text appears.
 */
#include "data/text/names.h"

#include <climits>

#include <gmock/gmock.h>

#include "data/encoding/buffer_strings.h"
#include "data/general/script_names.h"
#include "data/lump_words.h"
#include "data/text/global_texts.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

TEST(BufferStrings, WritersPadTheirFieldAndStayInsideIt) {
    std::array<int, 6> buffer{};
    buffer.fill(-1);
    write_buffer_byte_string("abc", buffer, 1, 5);
    // The length goes to word 1, and the characters follow two to a word with the first in the low
    // byte: a and b give 0x6261. Five bytes need three words, so words 0 and 5 keep their -1.
    EXPECT_THAT(buffer, ElementsAre(-1, 3, 0x6261, 0x63, 0, -1));
    EXPECT_EQ(read_buffer_byte_string(buffer, 1, 2), "ab");
    // Word 0 holds -1, and a negative length reads as an empty string.
    EXPECT_EQ(read_buffer_byte_string(buffer, 0, 8), "");

    buffer.fill(-1);
    // Here each character has a word of its own, and one word is skipped after the length. The
    // byte 0xE9 must be stored as 233 and not as a negative number.
    write_buffer_word_string("\xE9", buffer, 0, 3, 1);
    EXPECT_THAT(buffer, ElementsAre(1, -1, 0xE9, 0, 0, -1));
    write_buffer_word_string("abcdef", buffer, 0, 3, 1);
    EXPECT_THAT(buffer, ElementsAre(3, -1, 'a', 'b', 'c', -1));
}

TEST(BufferStrings, ScriptStringsEndWithTheirData) {
    // The third value is 0x7FFFFF65. Its low byte is the fifth character, e; read as a length it
    // is far beyond the data, so only the four bytes of -3 come back.
    const std::array data{5, 0x64636261, INT_MAX - 0x9A, -3};
    EXPECT_EQ(read_int_packed_string(data), "abcde");
    EXPECT_EQ(read_int_packed_string(data, 2), "\xFD\xFF\xFF\xFF");
    for (const int index : {-1, 3, 4, INT_MAX}) EXPECT_EQ(read_int_packed_string(data, index), "");
}

TEST(Names, EachLumpHasItsOwnRecordSizeAndLimit) {
    open_empty_game();
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    // Puts a name into record 2 with a stored length of 99, more than the 46 characters of the
    // text. The gap is the number of words between the length and the first character.
    const auto word_names = [&](int record_words, int index, int gap) {
        LumpWords lump = LumpWords::zeros(300).put(2 * record_words + index, {99});
        return lump.put_characters(2 * record_words + index + gap + 1, text).bytes + lump.bytes;
    };
    put_file("game/g.dt6", word_names(40, 24, 1));
    put_file("game/g.itm", word_names(100, 0, 0));
    put_file("game/g.tmn", word_names(21, 0, 0));
    put_file("game/g.mn", LumpWords::zeros(120).put_bytes(80, "\xC8" + text).bytes);
    put_file("game/songdata.bin", LumpWords::zeros(99).put(32, {99}).put_bytes(33, text).bytes);

    EXPECT_EQ(read_attack_name(2), text.substr(0, 10));
    EXPECT_EQ(read_item_name(2), text.substr(0, 8));
    // A tag's sign does not matter for its name, except for 1 and -1, which have fixed names.
    EXPECT_EQ(read_tag_name(-2), text.substr(0, 20));
    EXPECT_EQ(read_map_name(2), text.substr(0, 39));
    EXPECT_EQ(read_song_name(2, true), "2 " + text.substr(0, 30));
    EXPECT_EQ(read_song_name(-1, true), "-none-");
    EXPECT_THAT((std::array{read_tag_name(0), read_tag_name(1), read_tag_name(-1)}),
                ElementsAre("", "Never", "Always"));
    // INT_MIN has no positive counterpart, so a reader that negates a tag number must cope with
    // it.
    for (const int absent : {INT_MIN, -2000, 2000, INT_MAX}) {
        EXPECT_EQ(read_item_name(absent) + read_map_name(absent) + read_tag_name(absent) +
                      read_song_name(absent),
                  "");
    }
}

// A record is 20 words: the id, the length and 36 bytes of name.
std::string named_script(int id, int length, std::string_view name) {
    return LumpWords::zeros(20).put(0, {id, length}).put_bytes(2, name).bytes;
}

TEST(ScriptNames, ComeFromTheTriggerTableOrTheList) {
    open_empty_game();
    // The first of two records with the same id wins. The length of 50 is cut to the 36 bytes that
    // the record can hold.
    put_file("game/plotscr.lst", named_script(5, 5, "intro") + named_script(5, 5, "again") +
                                     named_script(6, 50, std::string(36, 'n')));
    put_file("game/lookup1.bin", named_script(5, 4, "door") + named_script(0, 4, "lost"));
    EXPECT_EQ(get_script_name(0), "[none]");
    EXPECT_EQ(get_script_name(5, 1), "intro");
    EXPECT_EQ(get_script_name(6), std::string(36, 'n'));
    EXPECT_EQ(get_script_name(7), "[id 7]");
    // Numbers from 16384 up are positions in the trigger table, so 16384 is its record 0. A record
    // whose id is 0 gives its name in brackets, and a position behind the table falls back to the
    // number.
    EXPECT_EQ(get_script_name(16384, 1), "door");
    EXPECT_EQ(get_script_name(16385, 1), "[lost]");
    EXPECT_EQ(get_script_name(16386, 1), "[id 16386]");
}

TEST(ScriptNames, AreRememberedUntilTheCacheIsFullOrTheGameChanges) {
    open_empty_game();
    for (int id = 1; id <= 25; ++id) get_script_name(id);
    put_file("game/plotscr.lst", named_script(2, 3, "new"));
    EXPECT_EQ(get_script_name(2), "[id 2]");
    // The 25 names fill the cache, and one more empties it; until then id 2 keeps the answer it
    // had before the list existed.
    get_script_name(26);
    EXPECT_EQ(get_script_name(2), "new");

    put_file("game/plotscr.lst", named_script(2, 5, "other"));
    // The list stays at the same path, so the new name shows that a change of game_base alone
    // drops the remembered ones.
    game_base = "game/other";
    EXPECT_EQ(get_script_name(2), "other");
}

TEST(GlobalTexts, FallBackOnlyWhenTheLumpEndsTooSoon) {
    open_empty_game();
    EXPECT_EQ(read_global_string(texts::level), "Level");

    // A text with index n starts at byte 11 * n with a length byte. Index 1 runs over into the
    // next block, and index 3 starts at byte 33 and has three of its five characters.
    put_file("game/g.stt", zeros(11) +
                               "\x0F"
                               "Fifteen letters" +
                               zeros(6) +
                               "\x05"
                               "Cut");
    clear_global_text_cache();
    EXPECT_EQ(read_global_string({0, "default", 10}), "");
    EXPECT_EQ(read_global_string({1, "default", 20}), "Fifteen letters");
    EXPECT_EQ(read_global_string({1, "default", 10}), "Fifteen le");
    // The length is limited before the end of the lump is checked: with a limit of 10 five bytes
    // are needed and three exist, while with a limit of 3 those three are enough.
    EXPECT_EQ(read_global_string({3, "default", 10}), "default");
    EXPECT_EQ(read_global_string({3, "default", 3}), "Cut");
    EXPECT_EQ(read_global_string({5, "default", 10}), "default");
}

TEST(GlobalTexts, StatsElementsAndSlotsHaveTheirPlacesInTheFirstBlock) {
    open_empty_game();
    EXPECT_EQ(load_global_strings().money(), "");

    std::string lump;
    // Each block is a length byte, two digits and eight spaces, 11 bytes in all. A number read
    // back, less 10, is the index of its block: money reads 42 and so sits in block 32.
    for (int n = 0; n < 33; ++n) lump += "\x02" + std::to_string(10 + n) + "        ";
    put_file("game/g.stt", lump);
    const BasicNames names = load_global_strings();
    std::string stats;
    for (int stat = 0; stat < stat_count; ++stat) stats += names.stat(Stat{stat}) + " ";
    EXPECT_EQ(stats, "10 11 12 13 15 16 39 40 18 17 41 14 ");
    EXPECT_THAT((std::array{names.element(0), names.element(7), names.armour_slot(1),
                            names.armour_slot(4), names.money(), names.armour_slot(99)}),
                ElementsAre("27", "34", "35", "38", "42", ""));
}

}  // namespace
}  // namespace keldrave::test
