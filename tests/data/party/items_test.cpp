/*
 * Checks the item record of 100 words in the same way as a hero's: words hold their own index, so
 * each expected number names the word a field comes from. Texts and masks are then written over
 * that, with lengths and characters that do not fit. Items that cannot be read come back empty,
 * with a log line.
 */
#include "data/party/items.h"

#include <gmock/gmock.h>

#include "data/general/general_data.h"
#include "data/lump_words.h"
#include "support/printing.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Items, EveryFieldComesFromItsWord) {
    open_empty_game();
    gen[Gen::last_item] = 1;
    LumpWords record = LumpWords::zeros(100).put_counting(0, 100, 0);
    // The character 300 is dropped, which leaves "Rod" of four. The description claims 99
    // characters but has room for 35, up to the value in word 46.
    record.put(0, {4, 'R', 300, 'o', 'd'}).put(9, {99}).put_characters(10, std::string(36, 'x'));
    // Words 66 to 69 are the mask of heroes who can equip the item. 2 is bit 1, and -32768 is bit
    // 15 of the fourth word, hero 3 * 16 + 15 = 63.
    record.put(66, {2, 0, 0, -32768, -1});
    put_file("game/g.itm", LumpWords::zeros(100).bytes + record.bytes);

    const ItemData item = loaditemdata(1);
    EXPECT_EQ(item.name, "Rod");
    EXPECT_EQ(item.description, std::string(35, 'x'));
    EXPECT_THAT(
        (std::array{item.value, item.battle_attack, item.weapon_attack, item.equip_slot,
                    item.teaches_spell, item.field_use, item.weapon_picture, item.weapon_palette,
                    item.stat_bonus[Stat::hp], item.stat_bonus[Stat::hits], to_int(item.use_type)}),
        ElementsAre(46, 47, 48, 49, 50, 51, 52, 53, 54, 65, 73));
    EXPECT_THAT(item.bits.words, ElementsAre(-1, 71, 72, 0, 0));
    EXPECT_THAT(item.tags, FieldsAre(74, 75, 76, 77));
    EXPECT_THAT(item.handle_points, ElementsAre(Point{78, 79}, Point{80, 81}));
    for (int hero = -1; hero <= 64; ++hero) {
        EXPECT_EQ(item.can_be_equipped_by(hero), hero == 1 || hero == 63) << hero;
    }
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

TEST(Items, OneThatIsNotThereIsLoggedAndEmpty) {
    open_empty_game();
    gen[Gen::last_item] = 1;
    // One word short of two records, so item 1 is in range but cannot be read whole.
    put_file("game/g.itm", LumpWords::zeros(199).put_counting(0, 199, 1).bytes);
    for (const int item : {1, 2, -1}) EXPECT_EQ(loaditemdata(item).value, 0);
    EXPECT_THAT(log_lines(),
                ElementsAre("loaditemdata:1 loadrecord failed", "loaditemdata:2 out of range",
                            "loaditemdata:-1 out of range"));
}

}  // namespace
}  // namespace keldrave::test
