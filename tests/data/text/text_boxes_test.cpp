/*
 * Checks the layout of a text box record byte by byte and the refusal of record numbers out of
 * range. The record size comes from the stored sizes and the highest number from gen, so both are
 * set before the first read. The same record is then saved over, to show which bytes a save
 * touches.
 */
#include "data/text/text_boxes.h"

#include <gmock/gmock.h>

#include "core/files/game_paths.h"
#include "data/encoding/record_sizes.h"
#include "data/general/general_data.h"
#include "support/files.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using builder::padded;
using testing::ElementsAre;

TEST(TextBoxRecords, AreDecodedFromTheStartOfALongerRecord) {
    open_game();
    set_binsize(BinSize::text_box, 500);
    gen[Gen::last_text_box] = 2;
    // From 2 on each value equals its own position, so an expected value below names the word it
    // was read from.
    const std::string actions =
        words({-1, -300, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    // Record 2 starts at 2 * 500 = 1000. The decoded part is 400 bytes long, and its question
    // marks stand in bytes that belong to no field; they put the action words at the odd offset
    // 305.
    put_file(game_lump(".say"), std::string(1000, 'x') + padded("", 266) + padded("Last", 38) +
                                    "?" + actions + "?" + bytes({0xf5}) + padded("Yes", 15) +
                                    words({-7}) + "?" + "Fifteen letters" +
                                    words({8, 99, 1, 2, 3, 4, 5, 6, 99}) + "tail");

    const TextBox box = read_text_box(2);
    EXPECT_EQ(box.lines[7], padded("Last", 38));
    EXPECT_THAT((std::array{box.instead.condition, box.instead.value, box.set_tags.second,
                            box.battle.value, box.shop.value, box.heroes.join_or_leave,
                            box.next.value, box.money.value, box.door.value, box.item.condition,
                            box.heroes.swap_in_or_out, box.heroes.unlock_or_lock}),
                ElementsAre(-1, -300, 4, 6, 8, 10, 12, 14, 16, 17, 19, 20));
    // The low four bits of 0xf5 are 0101, which sets two of these four flags.
    EXPECT_THAT((std::array{box.has_choice, box.no_box, box.solid, box.restores_music}),
                ElementsAre(true, false, true, false));
    EXPECT_EQ(box.choices[0].caption + box.choices[1].caption, "YesFifteen letters");
    EXPECT_THAT(
        (std::array{box.choices[0].tag, box.choices[1].tag, box.look.position, box.look.music}),
        ElementsAre(-7, 8, 1, 6));

    SaveTextBox({}, 2);
    // The save writes 400 bytes and not 500: the x before the record and the tail at byte 1400
    // both survive.
    EXPECT_EQ(file_bytes(game_lump(".say")).substr(999), padded("x", 401) + "tail");
}

TEST(TextBoxRecords, ANumberBeyondTheLastIsRefused) {
    open_game();
    gen[Gen::last_text_box] = 0;
    // The lump has bytes for a second record, so it is the number in gen that refuses record 1. A
    // refused read gives a default box.
    put_file(game_lump(".say"), std::string(800, 'x'));
    EXPECT_EQ(read_text_box(1).next.condition, 0);
    SaveTextBox({}, -1);
    EXPECT_THAT(log_lines(),
                ElementsAre("LoadTextBox: invalid record: 1", "SaveTextBox: invalid record: -1"));
}

}  // namespace
}  // namespace keldrave::test
