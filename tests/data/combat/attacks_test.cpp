/*
 * Checks that an attack, whose record is split over two files, is loaded and saved word by word at
 * the right places. The first 40 words (80 bytes) lie in g.dt6 and the others in attack.bin, where
 * binsize.bin sets the length of a record. The helpers build one record and store it in the middle
 * of three; the tests then load it, vary the stored size, or compare both files after a save.
 */
#include "data/combat/attacks.h"

#include <gmock/gmock.h>

#include "core/base/enum_array.h"
#include "data/lump_words.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Words that hold their own numbers, but for the texts and the bits.
LumpWords numbered_attack() {
    LumpWords record = LumpWords::zeros(110).put_counting(0, 110, 0);
    // These words hold bits, so counting numbers would set flags at random. -32768 sets just bit
    // 15 of word 23.
    record.put(20, {0x1001, 0, 0, -32768}).put(65, {0x1100});
    // The name takes one word per character, so ten characters fill words 26 to 35, right up to
    // caption_ticks in word 36.
    record.put(24, {3}).put_characters(26, "Zap");
    // The caption is packed two characters to a word and crosses the files: "Ligh" ends g.dt6 and
    // "tning" begins attack.bin. The description claims 50 characters but has room for 38, words
    // 74 to 92, so loading must cut the length down.
    record.put(37, {9})
        .put_bytes(38, "Lightning")
        .put(73, {50})
        .put_bytes(74, std::string(38, 'd'));
    return record;
}

// Makes `record` attack 1 of three.
void put_attack(const LumpWords& record, int extension_bytes) {
    const auto between_blanks = [](const std::string& bytes) {
        // Blank neighbors of the same size make a load with a wrong index or record length miss
        // the numbers.
        return zeros(bytes.size()) + bytes + zeros(bytes.size());
    };
    open_empty_game();
    put_file("game/binsize.bin", words({extension_bytes}));
    put_file("game/g.dt6", between_blanks(record.bytes.substr(0, 80)));
    put_file("game/attack.bin", between_blanks(record.bytes.substr(80, extension_bytes)));
}

TEST(Attacks, EveryFieldComesFromItsWord) {
    put_attack(numbered_attack(), 122);
    const AttackData a = load_attack_data(1);
    EXPECT_THAT((std::array{a.picture, a.palette, to_int(a.frame_cycle), to_int(a.target_class),
                            to_int(a.target_setting), to_int(a.damage_type), to_int(a.aim_type),
                            to_int(a.base_stat), a.mp_cost, a.hp_cost}),
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT((std::array{a.money_cost, a.extra_percent, a.chained_attack, a.chain_chance,
                            to_int(a.attacker_animation), to_int(a.pattern), a.delay, a.hits,
                            a.target_stat, to_int(a.target_preference)}),
                ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
    EXPECT_THAT((std::array{a.caption_ticks, a.caption_extra_ticks, a.defence_stat, a.sound}),
                ElementsAre(36, 57, 58, 99));
    EXPECT_EQ(a.name, "Zap");
    EXPECT_EQ(a.caption, "Lightning");
    EXPECT_TRUE(a.has_caption);
    EXPECT_EQ(a.description, std::string(38, 'd'));
    EXPECT_THAT(a.tag_rules[1], FieldsAre(62, AttackEvent{63}, 64));
    EXPECT_THAT(a.item_costs, ElementsAre(FieldsAre(93, 94), FieldsAre(95, 96), FieldsAre(97, 98)));
    EXPECT_TRUE(a.has(AttackFlag::heals));
    EXPECT_TRUE(a.has(AttackFlagRun::element, 7));
    EXPECT_TRUE(a.has(AttackFlag::party_runs));
    EXPECT_FALSE(a.has(AttackFlag::blocked_by_mute));
    EXPECT_TRUE(a.has(AttackFlagRun::cures_status, 0));
    EXPECT_TRUE(a.has(AttackFlag::cancels_target_attack));
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

TEST(Attacks, TheStoredSizeDecidesHowManyWordsAreRead) {
    struct Case {
        int extension_bytes, defence_stat, sound, preference_stat;
    };
    // An extension of 39 bytes holds 19 whole words, 40 to 58, so defence_stat is just reached.
    // 122 bytes end at word 100, after sound but before preference_stat in word 101.
    for (const Case& c : {Case{0, 0, 0, 0}, {39, 58, 0, 0}, {122, 58, 99, 0}, {140, 58, 99, 101}}) {
        // The records are stored 38 bytes apart while binsize.bin says 39, so the loader has to
        // round the odd size down to find attack 1.
        put_attack(numbered_attack(), c.extension_bytes - c.extension_bytes % 2);
        put_file("game/binsize.bin", words({c.extension_bytes}));
        const AttackData attack = load_attack_data(1);
        EXPECT_THAT(
            (std::array{attack.hits, attack.defence_stat, attack.sound, attack.preference_stat}),
            ElementsAre(17, c.defence_stat, c.sound, c.preference_stat));
    }
}

TEST(Attacks, SavingChangesOnlyWhatWasChangedAlsoInLongerRecords) {
    for (const int extension_bytes : {122, 140}) {
        LumpWords changed = numbered_attack().put(65, {0x1101}).put(16, {-2});
        changed.put(24, {10}).put_characters(26, "Thunderous");
        changed.put(73, {38}).put_bytes(74, std::string(38, 'e'));
        put_attack(changed, extension_bytes);
        // Must be read before the next put_attack, which overwrites both files with the unchanged
        // record.
        const std::string expected = file_bytes("game/g.dt6") + file_bytes("game/attack.bin");

        put_attack(numbered_attack(), extension_bytes);
        AttackData attack = load_attack_data(1);
        // Sets the lowest bit of word 65, turning 0x1100 into 0x1101.
        attack.set(AttackFlag::blocked_by_mute);
        attack.delay = -2;
        attack.name = "Thunderous";
        attack.description = std::string(38, 'e');
        save_attack_data(attack, 1);
        EXPECT_EQ(file_bytes("game/g.dt6") + file_bytes("game/attack.bin"), expected);
    }
}

TEST(Attacks, OneThatIsNotThereIsEmpty) {
    open_empty_game();
    put_file("game/g.dt6", numbered_attack().bytes.substr(0, 80));
    // The largest int times the 80-byte record size does not fit in 32 bits, so a plain int offset
    // would overflow.
    for (const int attack : {-1, 1, 2147483647}) EXPECT_EQ(load_attack_data(attack).name, "");
}

}  // namespace
}  // namespace keldrave::test
