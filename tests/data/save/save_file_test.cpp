/*
 * Checks saved games through one filled in by full_game and the same game laid out by hand in
 * full_slot. A slot is 30000 words in two halves, and the tests write it, read it back, damage it,
 * delete it and change single globals in it. The two helpers must agree word for word, so a change
 * to one needs the matching change to the other. The game opened first matters too, because
 * positions are saved relative to the map's offsets.
 */
#include "data/save/save_file.h"

#include <climits>
#include <filesystem>

#include <gmock/gmock.h>

#include "data/lump_words.h"
#include "data/save/save_preview.h"
#include "support/child_process.h"
#include "support/mishaps.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

// The word where a slot's second half starts.
constexpr int variables = 15000;

// Map 1 is called "Moor" and has the save offsets 2 and 3.
void open_game_with_moor() {
    open_empty_game();
    save_file = "g.sav";
    put_file("game/binsize.bin", words({122, 84, 32, 34, 50}));
    // The fifth record size, 50 bytes, makes a map 25 words long, so word 45 is word 20 of map 1.
    put_file("game/g.map", LumpWords::zeros(50).put(45, {2, 3}).bytes);
    put_file("game/g.mn", LumpWords::zeros(80).put_bytes(40, "\x04Moor").bytes);
}

// Something at the far end of every table. Empty inventory slots are as a load leaves them.
SavedGame full_game() {
    SavedGame game;
    game.map = 1;
    // The leader is saved less 2 and 3 tiles of 20 pixels: 100 - 40 = 60 and 200 - 60 = 140.
    game.walkers = {
        {{{100, 200}, Direction::left}, {{40, 60}}, {{41, 61}}, {{0, 0}, Direction::down}}};
    game.camera = {-7, 8};
    game.battle_countdown = 55;
    // Less the map's offsets of 2 and 3 these are saved as 0, so full_slot need not mention them.
    for (NPCInst& npc : game.npcs) npc = {.x = 2, .y = 3};
    game.npcs[299] = {22, 43, -20, 5, -36, Direction::right, 3};
    game.vehicle_state = {.riding = true, .npc = 299, .vehicle = {.height = 12}};
    game.gen[Gen::play_hours] = 2;
    game.gen[Gen::start_map] = 104;
    game.tags[126] = -32768;
    // Globals are split into two words: 98304 is 1 * 65536 + 32768. The indexes 1024 and 1025 lie
    // on either side of the point where the layout changes.
    game.globals[0] = 98304;
    game.globals[1024] = -1;
    game.globals[1025] = 40000;
    game.globals[4095] = INT_MIN;
    game.party[40] = 60;
    game.party_stats[40].current[Stat::hp] = 501;
    game.party_stats[40][HeroValue::weapon_palette] = 502;
    game.party_stats[40][HeroValue::default_weapon] = 503;
    game.party_stats[40][HeroValue::walk_palette] = 504;
    game.hero_names[40] = "Seventeen letter\xE9";
    game.equipment[40][4] = 505;
    game.spell_lists[40][3][23] = 506;
    game.level_mp[40][7] = 507;
    game.battle_menu[40][5] = -10;
    game.experience[40] = {INT_MIN, 1000000};
    game.hero_bits[40].words[4] = 508;
    game.party_lock_bits[3] = 509;
    game.gold = 1234;
    game.inventory.fill({.item = -1});
    game.inventory[0] = {true, 0, 5};
    game.inventory[99] = {true, 300, 99};
    // 254 is the last item that fits the packed form, as 254 + 1 fills the low byte.
    game.inventory[197] = {true, 254, 99};
    game.shop_stock[99][49] = -1;
    return game;
}

// The same game as its words.
LumpWords full_slot() {
    LumpWords slot = LumpWords::zeros(30000);
    slot.put(0, {3, 1, 60, 140, 3, 55, 0, -7, 8}).put_characters(9, " 1234");
    slot.put(86, {2}).put(138, {104});
    slot.put(834, {20}).put(1134, {40}).put(1434, {-36}).put(1734, {1}).put(2034, {3});
    slot.put(2334, {-20}).put(2634, {5});
    slot.put(2762, {-32768}).put(2803, {60}).put(4425, {501}).put(4452, {502}).put(4698, {-10});
    slot.put(8797, {506}).put(9126, {507});
    // Experience is text, 26 words to a value and two values to a hero. The 80 for heroes 0 to 39
    // end at word 11207, where hero 40's begin.
    for (int value = 0; value < 80; ++value) slot.put_characters(9127 + 26 * value, " 0");
    slot.put_characters(11207, "-2147483648").put_characters(11233, " 1000000");
    slot.put_characters(11939, "Seventeen letter\xE9");
    // Item 300 does not fit a byte: 301 - 256 = 45 is what remains here. Its true number is in the
    // pair at word 14998.
    slot.put(11956, {1, 0, 0, 1281}).put(12058, {99 * 256 + 45}).put(12156, {99 * 256 + 255});
    for (int n = 0; n < 198; ++n) slot.put_characters(12195 + 12 * n, "           ");
    slot.put(14799, {505, 0, 5});
    for (int n = 1; n < 99; ++n) slot.put(14800 + 2 * n, {-1});
    slot.put(14998, {300, 99});

    slot.put(variables + 4999, {-1, 0, 0, 0, 509, 0, 0, 0, 1, 1, 0, -40, -60, 2, 32768});
    // 4444 marks that the words after it are in use: here the pictures and palettes, and at 6307
    // the hero bits.
    slot.put(variables + 6037, {-1, -1, 0, 0, 0, 0, 299}).put(variables + 6059, {12, 4444});
    slot.put(variables + 6303, {503, 0, 504, 0, 4444}).put(variables + 6512, {508, 1});
    slot.put(variables + 7537, {-1, 40000}).put(variables + 13679, {-32768});
    return slot;
}

TEST(SaveFile, ASlotIsWrittenWordForWordAndLeavesTheOthersAlone) {
    open_game_with_moor();
    put_file("g.sav", "slot 0");
    ASSERT_TRUE(write_save_slot(2, full_game()));

    const std::string file = file_bytes("g.sav");
    ASSERT_EQ(file.size(), 180000U);
    // A slot is 60000 bytes, so writing slot 2 fills the gap after the six bytes of "slot 0" with
    // zeros.
    EXPECT_TRUE(file.substr(0, 120000) == "slot 0" + zeros(119994));
    const LumpWords written{file.substr(120000)};
    const LumpWords expected = full_slot();
    for (int word = 0; word < 30000; ++word) ASSERT_EQ(written[word], expected[word]) << word;
    EXPECT_TRUE(read_save_slot(2) == full_game());
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

TEST(SaveFile, TheLastInventorySlotsKeepItemsBeyond254) {
    open_game_with_moor();
    SavedGame game = full_game();
    // 255 + 1 no longer fits the low byte of a packed word, so the packed form alone would lose
    // these items.
    game.inventory[100] = {true, 255, 1};
    game.inventory[196] = {true, 32766, 200};
    ASSERT_TRUE(write_save_slot(0, game));
    EXPECT_EQ(read_save_slot(0).value().inventory, game.inventory);
}

TEST(SaveFile, AnOldSlotTakesThePackedInventoryAndTheHeroDefinitions) {
    open_game_with_moor();
    gen[Gen::last_hero] = 59;
    LumpWords heroes = LumpWords::zeros(60 * 318).put(59 * 318 + 17, {11, 12, 13, 14, 0, 6});
    put_file("game/g.dt0", heroes.put(59 * 318 + 240, {1, 2, 3}).bytes);
    // Version 2 and the two cleared marks make the reader leave the newer words alone, though
    // full_slot still fills them.
    LumpWords slot = full_slot().put(0, {2}).put(11956, {0});
    put_file("g.sav", slot.put(variables + 6060, {0}).put(variables + 6307, {1}).bytes);

    const SavedGame game = read_save_slot(0).value();
    // The packed word holds 45, so the item is 44 and not the 300 of the newer pair.
    EXPECT_THAT(game.inventory[99], FieldsAre(true, 44, 99, testing::_));
    // Place 40 holds 60, which is hero 59. Pictures and palettes come from that definition, and
    // its default weapon 6 is kept as 7.
    EXPECT_THAT(std::span(game.party_stats[40].current).last(3), ElementsAre(11, 12, 7));
    EXPECT_THAT(std::span(game.party_stats[40].maximum).last(3), ElementsAre(13, 14, 0));
    EXPECT_EQ(game.party_stats[0], StatBlock{});
    EXPECT_THAT(game.hero_bits[40].words, ElementsAre(1, 2, 3, 0, 0));

    restore_gen_and_tags(game);
    EXPECT_EQ(gen[Gen::data_format], 3);
    // Version 2 can be loaded, yet its slot counts as unused and has no preview.
    EXPECT_FALSE(save_slot_used(0));
    EXPECT_FALSE(read_save_preview(0));
}

TEST(SaveFile, OnlyTheWordsThatChangeInPlayAndTheSavedTagsAreRestored) {
    gen.fill(1);
    tags.fill(1);
    SavedGame game;
    capture_gen_and_tags(game);
    gen.fill(0);
    tags.fill(0);
    restore_gen_and_tags(game);

    for (int word = 0; word < gen_size; ++word) {
        // The play clock's words 51 to 54 are among those restored.
        const bool restored =
            word >= 42 && word <= 76 && word != 43 && word != 55 && word != 56 && word != 59;
        EXPECT_EQ(gen[word], restored ? 1 : 0) << word;
    }
    EXPECT_EQ(tags[126], 1);
    EXPECT_EQ(tags[127], 0);
}

TEST(SaveFile, DamagedSlotsAreReadWithoutHarm) {
    open_game_with_moor();
    for (const char filler : {'\xFF', '\x7F', '\x80', '9'}) {
        // The file ends in the slot's second half, in the middle of a word. Filled with 9s, the
        // number texts are far too long for an int.
        put_file("g.sav", words({3}) + std::string(40001, filler));
        EXPECT_TRUE(read_save_slot(0));
        EXPECT_TRUE(read_save_preview(0));
        for (const int slot : {-1, 1, INT_MAX, INT_MIN}) EXPECT_FALSE(read_save_slot(slot));
    }
}

TEST(SaveFile, SlotsAreCountedAndDeletedByTheirVersion) {
    open_game_with_moor();
    // Nothing to delete counts as success, and no file is made for it.
    EXPECT_TRUE(delete_save_slot(0));
    EXPECT_EQ(count_used_save_slots("g.sav"), 0);
    EXPECT_FALSE(std::filesystem::exists("g.sav"));

    for (const int slot : {0, 2}) ASSERT_TRUE(write_save_slot(slot, full_game()));
    EXPECT_TRUE(delete_save_slot(3));
    EXPECT_EQ(file_bytes("g.sav").size(), 180000U);
    ASSERT_TRUE(write_save_slot(quick_save_slot, full_game()));
    // The quick save is there too but is not counted.
    EXPECT_EQ(count_used_save_slots("g.sav"), 2);

    EXPECT_TRUE(delete_save_slot(2));
    // Deleting clears the version word and leaves the rest of the slot.
    EXPECT_TRUE(file_bytes("g.sav").substr(120000, 60000) == full_slot().put(0, {0}).bytes);
    EXPECT_EQ(read_save_version(0), 3);
    EXPECT_FALSE(read_save_slot(2));
}

TEST(SaveFile, GlobalsAreExchangedWithASlotThatHoldsNoGame) {
    open_game_with_moor();
    std::array values{7, 7, 7};
    load_slot_globals(1, 1022, values);
    EXPECT_THAT(values, ElementsAre(0, 0, 0));

    ASSERT_TRUE(save_slot_globals(1, 1022, std::array{98304, -2}));
    LumpWords expected = LumpWords::zeros(45000 + 7537);
    // Slot 1's second half starts at word 30000 + 15000. Low words lie from 5013 and high words
    // from 6513, so global 1022 is at 6035 and 7535. The version word stays 0, and the slot still
    // holds no game.
    expected.put(45000 + 6035, {32768, -2}).put(45000 + 7535, {1, -1});
    EXPECT_TRUE(file_bytes("g.sav") == expected.bytes);
    load_slot_globals(1, 1022, values);
    EXPECT_THAT(values, ElementsAre(98304, -2, 0));
    // Three values from 1023 would reach global 1025, and 1024 is the last allowed here.
    EXPECT_FALSE(save_slot_globals(1, 1023, values));
}

TEST(SaveFile, AFullDiskIsReportedAndLeavesTheFileAsItWas) {
    open_game_with_moor();
    const std::string before = full_slot().bytes + full_slot().bytes;
    put_file("g.sav", before);

    in_another_process([] {
        fill_disk(30000);  // half a slot
        EXPECT_FALSE(write_save_slot(0, SavedGame{}));
        // Changing one global or deleting a slot also fails with this little room.
        EXPECT_FALSE(save_slot_globals(0, 0, std::array{1}));
        EXPECT_FALSE(delete_save_slot(0));
    });

    EXPECT_TRUE(file_bytes("g.sav") == before);
    EXPECT_THAT(log_lines(), testing::Contains("Could not write slot 0 of g.sav").Times(3));
}

TEST(SaveFile, ThePreviewShowsTheActiveParty) {
    open_game_with_moor();
    // The first four places are the active party, and place 1 is the first one filled, so it gives
    // the leader. Its level is 28 words on from place 0's, and its name 17.
    LumpWords slot = full_slot().put(2763, {0, 4, 0, 9}).put(3305 + 28 + 12, {21});
    slot.put_characters(11259 + 17, "Seventeen letters");
    // Each place has six picture words, so place 3 starts 18 on.
    put_file("g.sav", slot.put(variables + 6061 + 18, {8, -1}).bytes);

    const SavePreview preview = read_save_preview(0).value();
    EXPECT_THAT(preview.leader, Optional(FieldsAre("Seventeen letter", 21)));
    EXPECT_FALSE(preview.heroes[0]);
    EXPECT_THAT(preview.heroes[3], Optional(FieldsAre(8, -1)));
    EXPECT_EQ(preview.play_time, "2 hours ");
    EXPECT_EQ(preview.map_name, "Moor");
}

}  // namespace
}  // namespace keldrave::test
