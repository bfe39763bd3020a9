/*
 * Checks the hero record of 318 words against a record whose words mostly hold their own index. A
 * field read from the wrong word then shows that word's number, and saving the hero again must
 * give back the same bytes. Other tests cover long names, missing heroes and the twelve words of a
 * set of stats.
 */
#include "data/party/heroes.h"

#include <gmock/gmock.h>

#include "core/files/binary_file.h"
#include "data/general/general_data.h"
#include "data/lump_words.h"
#include "support/printing.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// A record whose words hold their own numbers, but for its texts, bits and unused words.
LumpWords numbered_hero() {
    LumpWords record = LumpWords::zeros(318);
    // The name's length is in word 0 and its characters follow, one to a word. The counting run
    // covers words 17 to 238.
    record.put(0, {3}).put_characters(1, "Ina").put_counting(17, 222, 17);
    record.put(240, {0x0102, 0x0500, 7});
    // Four list names lie 11 words apart, at 243, 254, 265 and 276, each a length and up to ten
    // characters. The two in the middle stay empty.
    record.put(243, {4})
        .put_characters(244, "Fire")
        .put(276, {10})
        .put_characters(277, "Last Rites");
    record.put(288, {0, 1, 2, 9}).put_counting(292, 9, 292);
    return record;
}

TEST(Heroes, EveryFieldComesFromItsWord) {
    open_empty_game();
    gen[Gen::last_hero] = 2;
    put_file("game/g.dt0", LumpWords::zeros(2 * 318).bytes + numbered_hero().bytes);

    const HeroDef hero = load_hero_data(2);
    EXPECT_EQ(hero.name, "Ina");
    EXPECT_THAT((std::array{hero.battle_picture, hero.battle_palette, hero.walk_picture,
                            hero.walk_palette, hero.default_level, hero.default_weapon}),
                ElementsAre(17, 18, 19, 20, 21, 22));
    // Base and top values alternate from word 23, so the top of the twelfth stat is 24 + 2 * 11 =
    // 46.
    EXPECT_EQ(hero.stat_base[Stat::hp], 23);
    EXPECT_EQ(hero.stat_top[Stat::hp], 24);
    EXPECT_EQ(hero.stat_top[Stat::hits], 46);
    // Spells are pairs from word 47, with 24 to a list: list 1 starts at 47 + 48 = 95.
    EXPECT_THAT(hero.spells[1][0], FieldsAre(95, 96));
    EXPECT_THAT(hero.spells[3][23], FieldsAre(237, 238));
    // Counted across the words, 0x0102 sets bits 1 and 8, and 0x0500 sets bits 24 and 26.
    EXPECT_THAT(hero.bits.words, ElementsAre(0x0102, 0x0500, 7, 0, 0));
    EXPECT_TRUE(hero.bits.has(Affinity::weak, 1));
    EXPECT_TRUE(hero.bits.has(Affinity::strong, 0));
    EXPECT_TRUE(hero.bits.has(HeroFlag::named_on_joining));
    EXPECT_FALSE(hero.bits.has(HeroFlag::renamed_from_status));
    EXPECT_TRUE(hero.bits.has(HeroFlag::hides_empty_spell_lists));
    EXPECT_THAT(hero.list_names, ElementsAre("Fire", "", "", "Last Rites"));
    EXPECT_EQ(hero.list_types[2], SpellListType::random);
    EXPECT_THAT(hero.tags, FieldsAre(292, 293, 294, 295));
    EXPECT_EQ(hero.max_name_length, 296);
    EXPECT_THAT(hero.hand_points, ElementsAre(Point{297, 298}, Point{299, 300}));

    SerHeroDef("game/g.dt0", hero, 0);
    EXPECT_EQ(file_bytes("game/g.dt0").substr(0, 636), numbered_hero().bytes);
}

TEST(Heroes, NameKeepsLowBytesAndSixteenCharacters) {
    open_empty_game();
    // 300 keeps its low byte, 300 - 256 = 44, which is a comma. The stated length of 20 is cut to
    // 16, and the lump may be shorter than a whole record.
    put_file("game/g.dt0",
             LumpWords::zeros(20).put(0, {20, 300}).put_characters(2, "bcdefghijklmnopqr").bytes);
    EXPECT_EQ(load_hero_data(0).name, ",bcdefghijklmnop");
}

TEST(Heroes, NumberOutsideTheGameIsLoggedAndAMissingLumpIsNot) {
    open_empty_game();
    EXPECT_EQ(load_hero_data(0).name, "");
    // The lump has a record for hero 1, yet it is refused: the game's last hero sets the limit.
    put_file("game/g.dt0", numbered_hero().bytes + numbered_hero().bytes);
    EXPECT_EQ(load_hero_data(1).name, "");
    EXPECT_EQ(load_hero_data(-1).name, "");
    EXPECT_THAT(log_lines(),
                ElementsAre("DeSerHeroDef: fail on record:1", "DeSerHeroDef: fail on record:-1"));
}

TEST(Heroes, OneSetOfStatsIsTwelveWords) {
    const StatValues stats{{-1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    BinaryFile file("stats", OpenMode::update);
    write_stat_words(file, stats);
    // Writing leaves the position behind the stats, so it must go back before they are read.
    file.seek(0);
    EXPECT_EQ(read_stat_words(file), stats);
    EXPECT_EQ(file_bytes("stats"), words({-1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

}  // namespace
}  // namespace keldrave::test
