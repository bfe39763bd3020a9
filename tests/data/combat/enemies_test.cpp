/*
 * Checks the words of enemies and formations, and the working copies that battles read in place of
 * the lumps. Each test starts from put_battle_data, which writes the lumps and then copies them.
 * Changes made through the write functions stay in the copies until copy_battle_data_to_temp
 * replaces them, so the lumps keep their bytes throughout.
 */
#include "data/combat/enemies.h"

#include <gmock/gmock.h>

#include "data/combat/formations.h"
#include "data/lump_words.h"
#include "support/printing.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Enemy 1 and formation 1 have words that hold their own numbers.
void put_battle_data() {
    open_empty_game();
    // Two records of 160 words: enemy 0 stays blank, so reading the wrong one gives zeros.
    LumpWords enemies = LumpWords::zeros(320).put_counting(160, 160, 0);
    enemies.put(160, {3}).put_characters(161, "Imp").put(160 + 74, {0, 0x0201, 0, 0x2100, 78});
    put_file("game/g.dt1", enemies.bytes);
    put_file("game/g.for", LumpWords::zeros(80).put_counting(40, 40, 0).bytes);
    // Has to follow both put_file calls, since load_formation reads the copy and not g.for.
    copy_battle_data_to_temp();
}

TEST(Enemies, EveryFieldComesFromItsWordAndSavingKeepsTheRest) {
    put_battle_data();
    EnemyData e = load_enemy_data(1, EnemySource::lump);
    EXPECT_EQ(e.name, "Imp");
    EXPECT_THAT((std::array{e.steals_allowed, e.dissolve_style, e.dissolve_ticks, e.death_sound,
                            e.picture, e.palette, to_int(e.size), e.gold, e.experience,
                            e.stats[Stat::hp], e.stats[Stat::hits]}),
                ElementsAre(17, 22, 23, 24, 53, 54, 55, 56, 57, 62, 73));
    EXPECT_THAT(e.stolen, FieldsAre(18, 19, 20, 21));
    EXPECT_THAT(e.dropped, FieldsAre(58, 59, 60, 61));
    EXPECT_THAT(e.spawns,
                FieldsAre(79, 80, 81, ElementsAre(82, 83, 84, 85, 86, 87, 88, 89, 90), 91));
    EXPECT_EQ(e.attacks[EnemyAttackList::normal][0], 92);
    // The lists are five words long, so `alone` begins ten words after `normal`, at 92 + 10 = 102.
    EXPECT_THAT(e.attacks[EnemyAttackList::alone], ElementsAre(102, 103, 104, 105, 106));
    EXPECT_TRUE(e.bits.has(Affinity::absorbs, 0));
    EXPECT_TRUE(e.bits.is_enemy_type(1));
    EXPECT_TRUE(e.bits.has(EnemyFlag::boss));
    EXPECT_TRUE(e.bits.has(EnemyFlag::hidden_from_heroes));
    EXPECT_FALSE(e.bits.has(EnemyFlag::hidden_from_enemies));

    // Taken before the save, so that word 22 of enemy 1 is the one difference allowed, and words
    // without a field must survive.
    LumpWords expected{file_bytes("game/g.dt1")};
    e.dissolve_style = 0;
    save_enemy_data(e, 1, EnemySource::lump);
    EXPECT_EQ(file_bytes("game/g.dt1"), expected.put(160 + 22, {0}).bytes);
}

TEST(Formations, EveryFieldComesFromItsWord) {
    put_battle_data();
    const FormationData formation = load_formation(1);
    EXPECT_THAT(formation.slots[1], FieldsAre(4, Point{5, 6}));
    // A slot takes four words, of which three are read: slot 7 starts at 7 * 4 = 28, and the eight
    // slots end where word 32 begins.
    EXPECT_THAT(formation.slots[7], FieldsAre(28, Point{29, 30}));
    EXPECT_THAT(formation, FieldsAre(testing::_, 32, 33, 34, 35));
    // The lump ends after formation 1; a number past the end or below zero gives an empty
    // formation.
    EXPECT_EQ(load_formation(2).music, 0);
    EXPECT_EQ(load_formation(-1).music, 0);
}

TEST(WorkingCopies, ChangesReachTheNextBattleButNotTheGameOrTheNextPlayThrough) {
    put_battle_data();
    const std::string lumps = file_bytes("game/g.dt1") + file_bytes("game/g.for");
    write_enemy_word(1, 56, 65535);
    // Enemy 0 ends at word 159. If this write were let through it would land on word 0 of enemy 1,
    // which must still be 3 below.
    write_enemy_word(0, 160, 9);
    write_formation_music(1, 7);

    // Words are signed 16-bit numbers, so 65535 comes back as -1.
    EXPECT_EQ(read_enemy_word(1, 56), -1);
    EXPECT_EQ(read_enemy_word(1, 0), 3);
    EXPECT_EQ(load_enemy_data(1, EnemySource::working_copy).gold, -1);
    EXPECT_THAT(load_formation(1), FieldsAre(testing::_, 32, 7, 34, 35));
    EXPECT_EQ(file_bytes("game/g.dt1") + file_bytes("game/g.for"), lumps);

    copy_battle_data_to_temp();
    EXPECT_EQ(read_enemy_word(1, 56), 56);
    EXPECT_EQ(load_formation(1).music, 33);
}

}  // namespace
}  // namespace keldrave::test
