/*
 * Runs rpgfix on games built in an older or damaged state and compares the lumps, gen and the log
 * with exact expectations. A test opens a game, changes gen or puts lumps of its own in the work
 * folder, and then calls upgrade, which works on gen as it stands in memory. Several tests upgrade
 * again after an interrupted or finished run, with gen reloaded from its file, to show that a step
 * is neither lost nor applied twice. The missing bits of fixes_done choose single fixes, while an
 * old format number brings in the conversions.
 */
#include "data/upgrade/upgrade.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <span>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/base/text.h"
#include "core/base/word_arrays.h"
#include "core/files/game_paths.h"
#include "core/video/font.h"
#include "core/video/text.h"
#include "data/general/general_data.h"
#include "data/map/doors.h"
#include "data/map/map_lumps.h"
#include "data/text/menus.h"
#include "data/upgrade/lump_edits.h"
#include "data/upgrade/progress.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using builder::whole_array;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace fs = std::filesystem;
using builder::Version;

// A run of words of a lump.
std::string words_at(const Path& file, std::size_t first, std::size_t count) {
    // The count is clipped at the end of the lump, so a count of 99 also checks that nothing
    // follows the expected words. A first word behind the end throws.
    return file_bytes(file).substr(2 * first, 2 * count);
}

std::map<Path, std::string> all_lumps() {
    std::map<Path, std::string> lumps;
    for (const auto& entry : fs::directory_iterator(work_dir)) lumps[entry] = file_bytes(entry);
    return lumps;
}

void open_version(const Version& version) {
    GameBuilder game;
    game.version = version;
    place_game(game);
    // Fills gen from the game just placed. Tests change gen after this call, since loading would
    // undo their changes.
    loadgen();
}

// A current game that lacks only one fix.
void open_without_fix(int bit) {
    Version version;
    version.fixes_done &= ~(1 << bit);
    open_version(version);
}

void upgrade() {
    // The upgrade draws its progress, so the video must exist for as long as rpgfix runs.
    const VideoAndInput video;
    rpgfix();
}

TEST(Upgrade, Format0RunsEveryStepInOrderAndOnlyOnce) {
    open_version(Version::old(0));
    // Six palettes of 16 bytes, of which number 3 is the last that is not blank. The new lump
    // therefore ends after 16 + 48 + 16 bytes, and the two blank ones behind it are dropped.
    put_file(game_lump(".pal"), whole_array(zeros(48) + "sixteen colours!" + zeros(32)));
    put_file(game_lump(".veh"), zeros(80));
    fs::remove(work_file("archinym.lmp"));
    upgrade();
    EXPECT_THAT(log_lines("rpgfix:"), testing::ElementsAreArray({
                                          "Auto-Updating obsolete RPG file",
                                          "Ancient Pre-1999 format (1)",
                                          "Flushing New Text Data...",
                                          "June 18 1999 format (2)",
                                          "Updating Door Format...",
                                          "Enforcing default font",
                                          "rpgfix:Making AniMaptiles Backward Compatable",
                                          " map 0",
                                          "July 8 1999 format (3)",
                                          "Put record count defaults in GEN...",
                                          "Sept 15 2000 format (4)",
                                          "Clearing New Attack Bitsets...",
                                          "March 31 2001 format (5)",
                                          "Upgrading 16-color Palette Format...",
                                          "Last used palette is 3",
                                          "Driftwood format (6)",
                                          "generate default archinym.lmp",
                                          "Init extended attack data...",
                                          "Re-init recycled enemy data...",
                                          "Upgrading Song Name format...",
                                          "Upgrading Master Palette format...",
                                          "game.stf record size = 84",
                                          "sfxdata.bin record size = 34",
                                          "game.map record size = 50",
                                          "menus.bin record size = 48",
                                          "menuitem.bin record size = 64",
                                          "Creating default menu file...",
                                          "uicolors.bin record size = 96",
                                          "Adding default UI colors...",
                                          "Zero new ammunition data...",
                                          "Reset hero hand points...",
                                          "Target disabling old stun attacks...",
                                          "Initializing default enemy fade...",
                                          "Initializing default enemy fade (per enemy)...",
                                          "Enabling Simulate pushable NPC bug bitset...",
                                          "Store max item number in GEN...",
                                          "Disable redundant blank door links...",
                                      }));

    EXPECT_EQ(file_bytes(game_lump(".pal")),
              words({4444, 3}) + zeros(12 + 48) + "sixteen colours!");
    EXPECT_EQ(file_bytes(work_file("archinym.lmp")),
              "game\r\nKELDRAVE wip 20080505 kx/sdl(previous)\r\n");
    EXPECT_EQ(file_bytes(work_file("binsize.bin")), words({122, 84, 32, 34, 50, 48, 64, 96, 400}));
    EXPECT_EQ(file_bytes(work_file("fixbits.bin")), words({255}));
    // The highest attack number is 200, which makes 201 records of 122 bytes.
    EXPECT_EQ(file_bytes(work_file("attack.bin")), zeros(201 * 122));
    EXPECT_EQ(file_bytes(work_file("palettes.bin")).size(), 772U);
    EXPECT_EQ(words_at(work_file("uicolors.bin"), 45, 99), words({236, 242, 252}));

    const auto upgraded = all_lumps();
    // Without the old log, every line found below belongs to the second run. Clearing and
    // reloading gen makes that run depend on what the first one stored.
    fs::remove("g_debug.txt");
    gen = {};
    loadgen();
    EXPECT_THAT(std::span(gen).subspan(26, 14),
                ElementsAre(40, 149, 79, 29, 119, 149, 99, 14, 200, 59, 500, 1000, 99, 999));
    EXPECT_THAT((std::array{gen[95], gen[5], gen[81], gen[82], gen[177]}),
                ElementsAre(6, 256, 8, 254, 1));
    upgrade();
    EXPECT_THAT(log_lines(), IsEmpty());
    // The second run must leave each lump byte for byte as it was, and no file may appear or
    // vanish.
    EXPECT_TRUE(all_lumps() == upgraded);
}

TEST(Upgrade, TheOldestLumpsAreConverted) {
    open_version(Version::old(0));
    gen[Gen::last_text_box] = 0;
    gen[Gen::option_bits] = 0xff;
    // Two records of 400 bytes while gen counts one: the second must stay as it is, and a save of
    // record 999 is refused.
    put_file(game_lump(".say"), std::string(800, 'x'));
    put_file(game_lump(".dor"), whole_array(zeros(1200) + words({7})));
    // A map of 3 by 1 tiles. Tile 158 becomes 206, which is 48 higher, and tile 159 stays.
    put_file(game_lump(".t00"), whole_array(words({3, 1}) + bytes({158, 159, 158})));
    // The data is 48 bytes long and so ends after word 23 of an 80-byte record.
    put_file(game_lump(".dt6"), zeros(36) + words({9, 9, -1, -1, -1, -1}));  // cut short
    put_file(game_lump(".for"), std::string(80, 'x'));
    put_file(game_lump(".dt1"), std::string(320, 'x'));
    upgrade();

    EXPECT_EQ(file_bytes(game_lump(".say")),
              std::string(331, 'x') + zeros(69) + std::string(400, 'x'));
    EXPECT_THAT(log_lines(), Contains("SaveTextBox: invalid record: 999"));
    EXPECT_EQ(file_bytes(game_lump(".dox")), zeros(1200) + words({7}) + zeros(10798));
    EXPECT_EQ(file_bytes(game_lump(".t00")), whole_array(words({3, 1}) + bytes({206, 159, 206})));
    EXPECT_EQ(words_at(game_lump(".tap"), 14 * 40 + 20, 99),
              words({112, 0, 5, 3, 5, 4, 0, 0, 0, 0, 0, 3, 1, 3, 1, 0, 0, 0, 0, 0}));
    // Bit 0x1000 of word 23 turns into the value 1 in word 18, which held 9. Of the other bits of
    // word 23 only 0x0800 is left, and word 20 loses bit 2.
    EXPECT_EQ(words_at(game_lump(".dt6"), 18, 6), words({1, 9, 0xfffb, 0x1f, 0, 0x0800}));
    EXPECT_EQ(words_at(game_lump(".for"), 33, 4), "xx" + zeros(4) + "xx");
    // Words 17 to 52 are cleared; the words on either side are included to show the exact borders.
    EXPECT_EQ(words_at(game_lump(".dt1"), 16, 38), "xx" + zeros(72) + "xx");
    // The two highest of the eight bits are cleared.
    EXPECT_EQ(gen[Gen::option_bits], 0x3f);

    Font built_in{};
    load_default_font(built_in);
    EXPECT_EQ(file_bytes(game_lump(".fnt")), whole_array(array_to_string(built_in, 0, 2048)));
}

TEST(Upgrade, ThePasswordSurvivesItsThreeForms) {
    open_version(Version::old(2));
    // The old form has one character in each word from gen[5], shifted up by gen[98], with the
    // length in gen[99]: LFZ shifted down by 1 is KEY.
    std::ranges::copy(std::string("LFZ"), gen.begin() + 5);
    gen[98] = 1;
    gen[99] = 3;
    upgrade();
    // The new form is 18 bytes shifted by gen[6]. The padding is shifted too, as it becomes zeros
    // only when the shift is taken back.
    EXPECT_EQ(shift_chars(array_to_string(gen, 14, 18), -gen[6]), "KEY" + zeros(15));
}

TEST(Upgrade, SongNamesComeFromTheOldList) {
    open_version(Version::old(6));
    // Quotes protect the comma in the first name, while elsewhere commas and line ends both
    // separate names. The empty entry keeps number 2, so Five is song 3.
    put_file(game_lump(".sng"), "\"One, two\"\r\nThree,,Five\n");
    // The list ends at song 3, but this file raises the last number to 4, and song 4 gets an empty
    // record.
    put_file(work_file("song4.mid"), "");
    upgrade();
    EXPECT_EQ(gen[Gen::last_song], 4);
    EXPECT_EQ(file_bytes(work_file("songdata.bin")), words({8}) + "One, two" + zeros(22) +
                                                         words({5}) + "Three" + zeros(25 + 32) +
                                                         words({4}) + "Five" + zeros(26 + 32));
}

TEST(Upgrade, ASongNameLongerThanItsFieldIsCutWithItsLength) {
    open_version(Version::old(6));
    const std::string name = "The Long March Of The Forty Thieves";  // 35 characters
    put_file(game_lump(".sng"), name + "\r\nB\r\n");
    upgrade();
    EXPECT_EQ(gen[Gen::last_song], 1);
    // The stored length is cut to 30 together with the text, so that a reader does not run into
    // the next 32-byte record.
    EXPECT_EQ(file_bytes(work_file("songdata.bin")),
              words({30}) + name.substr(0, 30) + words({1}) + "B" + zeros(29));
}

TEST(Upgrade, AGameWithoutMenusGetsTheMainMenu) {
    open_version(Version::old(6));
    upgrade();
    MenuDef menu;
    LoadMenuData(menu, 0);
    std::vector<int> screens;
    for (const MenuDefItem& item : menu.items) {
        // A minus sign marks an item that is hidden when disabled, here screens 7 and 8.
        if (item.present) screens.push_back(item.hide_when_disabled ? -item.subtype : item.subtype);
    }
    EXPECT_THAT(screens, ElementsAre(0, 1, 2, 3, 6, -7, -8, 10, 11));
    EXPECT_EQ(words_at(work_file("menus.bin"), 14, 7), words({1, 0, 0, 0, 0, 0, 14}));
}

TEST(Upgrade, VehiclesComeFromTheBlankGameWhenThereIsOne) {
    open_version({});
    fs::remove(game_lump(".veh"));
    gen[Gen::last_vehicle] = 0;
    upgrade();
    EXPECT_FALSE(fs::exists(game_lump(".veh")));
    EXPECT_EQ(gen[Gen::last_vehicle], 0);

    // A zero ends the lump's name, and the next four bytes are its size with the high word first:
    // 0, 0, 4, 0 means the four bytes of raft.
    put_file("keldrave.new", "KELDRAVE.VEH" + bytes({0, 0, 0, 4, 0}) + "raft");
    // The game is already current, yet the missing lump is looked for again, so the blank game may
    // turn up later.
    upgrade();
    EXPECT_EQ(file_bytes(game_lump(".veh")), "raft");
    EXPECT_EQ(gen[Gen::last_vehicle], 2);
    // The lump passes through the temporary folder, and nothing of it may stay there.
    EXPECT_TRUE(fs::is_empty(temp_dir));
}

TEST(Upgrade, WideningRoundsAPartialRecordToTheEvenCount) {
    const VideoAndInput video;
    open_version({});
    const std::string wide = std::string(40, 'x') + zeros(10);
    // 100 / 40 = 2.5 goes down to 2 records, and the last 20 bytes are dropped. 140 / 40 = 3.5
    // goes up to 4, and the half record is filled with zeros.
    for (const auto& [length, expected] : std::map<int, std::string>{
             {100, wide + wide}, {140, wide + wide + wide + std::string(20, 'x') + zeros(30)}}) {
        // Widening stores the new size of 50, so the second pass has to set 40 again.
        set_binsize(BinSize::map_header, 40);
        put_file("maps", std::string(length, 'x'));
        resize_lump_records("maps", BinSize::map_header);
        EXPECT_EQ(file_bytes("maps"), expected);
    }
}

TEST(Upgrade, FixesClearOnlyTheWordsThatGainedAMeaning) {
    Version version;
    version.fixes_done = 0;
    open_version(version);
    gen[Gen::last_attack] = 0;
    // With 0 as the highest enemy number, the second of the two 320-byte records must stay
    // untouched.
    gen[Gen::last_enemy] = 0;
    gen[Gen::default_dissolve] = 3;
    put_file(work_file("attack.bin"), std::string(122, 'x'));
    put_file(game_lump(".dt1"), std::string(640, 'x'));
    upgrade();
    // Words 53 to 59 are cleared, which is seven words or 14 bytes.
    EXPECT_EQ(file_bytes(work_file("attack.bin")), std::string(106, 'x') + zeros(14) + "xx");
    EXPECT_EQ(file_bytes(game_lump(".dt1")),
              std::string(44, 'x') + zeros(4) + std::string(592, 'x'));
    EXPECT_EQ(gen[Gen::default_dissolve], 0);
}

TEST(Upgrade, HandPointsAreResetOnlyWhenNoHeroHasAny) {
    for (const int last_word : {0, 1}) {
        open_without_fix(1);
        gen[Gen::last_hero] = 1;
        // The word lies at byte 600 of the second hero's 636, the last of the four hand point
        // words 297 to 300.
        put_file(game_lump(".dt0"), zeros(636 + 600) + words({last_word}) + zeros(34));
        upgrade();
        // The first hero has no points in either pass; a single nonzero word of another hero is
        // enough to keep his zeros too.
        EXPECT_EQ(words_at(game_lump(".dt0"), 297, 4),
                  last_word == 0 ? words({24, 0, -20, 0}) : zeros(8));
    }
}

TEST(Upgrade, HeroesThatTheLumpLacksHaveNoHandPoints) {
    const std::string cut_short = std::string(100, 'x');
    const std::string with_points = zeros(594) + words({24, 0, -20, 0}) + zeros(34);
    for (const auto& [lump, expected] : std::map<std::string, std::string>{
             // The second hero ends before his hand points, and the game counts four.
             {zeros(636) + cut_short,
              with_points + cut_short + with_points.substr(100) + with_points + with_points},
             // The lump ends inside the second hero's hand points, which are not all zero.
             {zeros(636 + 594) + words({0, 5}), zeros(636 + 594) + words({0, 5})},
         }) {
        open_without_fix(1);
        gen[Gen::last_hero] = 3;
        put_file(game_lump(".dt0"), lump);
        upgrade();
        EXPECT_EQ(file_bytes(game_lump(".dt0")), expected);
    }
}

TEST(Upgrade, OnlyAttacksThatStunCancelTheTargetsAttack) {
    // Builds an 80-byte record with the damage type in word 5, the extra value in word 11, the
    // stat in word 18 and the flags in word 20.
    const auto attack = [](int damage_type, int extra, int stat, int flags) {
        return zeros(10) + words({damage_type}) + zeros(10) + words({extra}) + zeros(12) +
               words({stat, 0, flags}) + zeros(38);
    };
    open_without_fix(2);
    gen[Gen::last_attack] = 4;
    put_file(game_lump(".dt6"), attack(0, 0, 14, 0) + attack(0, 0, 14, 1) + attack(5, 0, 14, 0) +
                                    attack(6, -1, 14, 0) + attack(0, 0, 13, 0));
    put_file(work_file("attack.bin"), zeros(5 * 122));
    upgrade();
    std::string flags;
    for (int n = 0; n < 5; ++n) flags += words_at(work_file("attack.bin"), 61 * n + 25, 1);
    // Attacks 0 and 3 are marked. Attack 1 fails through its flag, attack 2 through damage type 5
    // and attack 4 through stat 13, as 14 is the one that counts.
    EXPECT_EQ(flags, words({4096, 0, 0, 4096, 0}));
}

TEST(Upgrade, OnlyTheAttacksThatTheLumpHoldsWholeAreMarked) {
    const std::string stun = zeros(36) + words({14}) + zeros(42);
    const std::string marked = zeros(50) + words({4096}) + zeros(70);
    open_without_fix(2);
    gen[Gen::last_attack] = 32767;
    // The last 60 bytes include word 18 with its 14, but a record that is cut short does not
    // count. The marks therefore need two records in attack.bin, one more than it has.
    put_file(game_lump(".dt6"), stun + stun + stun.substr(0, 60));
    put_file(work_file("attack.bin"), zeros(122));
    upgrade();
    EXPECT_EQ(file_bytes(game_lump(".dt6")), stun + stun + stun.substr(0, 60));
    EXPECT_EQ(file_bytes(work_file("attack.bin")), marked + marked);
    // The loop ends with the lump and not at number 32767, which would log a line for every absent
    // record.
    EXPECT_THAT(log_lines("File not found"), IsEmpty());
}

TEST(Upgrade, EachAttackOfAGameWithoutItsLumpIsLogged) {
    open_without_fix(2);
    gen[Gen::last_attack] = 2;
    fs::remove(game_lump(".dt6"));
    const std::string extensions = file_bytes(work_file("attack.bin"));
    upgrade();
    const std::string from = " from " + game_lump(".dt6").string();
    EXPECT_THAT(log_lines("File not found loading record "),
                ElementsAre("0" + from, "1" + from, "2" + from));
    EXPECT_FALSE(fs::exists(game_lump(".dt6")));
    // Attacks that could not be read leave their extension records unchanged.
    EXPECT_EQ(file_bytes(work_file("attack.bin")), extensions);
}

TEST(Upgrade, BlankDoorLinksAfterTheFirstAreDisabled) {
    open_without_fix(7);
    const Path file = get_map_lump_name(0, MapLump::door_links);
    DoorLinks links;
    // Link 0 has a tag and link 3 a destination map, so neither is blank. Link 1 is the first
    // blank one and keeps its source; links 2 and 4 get -1.
    links.fill({.source = 0});
    links[0].tag1 = 5;
    links[3].dest_map = 2;
    SaveDoorLinks(file, links, true);
    upgrade();
    EXPECT_EQ(file_bytes(file).substr(7, 10), words({0, 0, -1, 0, -1}));
}

TEST(Upgrade, DoorLinksOfMapsWithoutTheirLumpAreOnlyLogged) {
    open_without_fix(7);
    gen[Gen::last_map] = 101;
    const auto door_links = [](int map) { return get_map_lump_name(map, MapLump::door_links); };
    fs::remove(door_links(0));
    put_file(door_links(2), whole_array(words({0, 0, 0})));  // cut short
    // An empty lump still exists, so map 101 is not logged and gets a full set of links. From map
    // 100 on the name is the bare number.
    put_file(work_file("101.D"), "");
    upgrade();

    // Link 0 serves door 0, and every other link is blank.
    std::string sources = words({0});
    for (int link = 1; link < 200; ++link) sources += words({-1});
    // Each of the 200 links has five words, stored field by field: 400 bytes of sources and 1600
    // for the other four fields.
    const std::string links = whole_array(sources + zeros(1600));
    EXPECT_EQ(file_bytes(door_links(2)), links);
    EXPECT_EQ(file_bytes(work_file("101.D")), links);

    std::vector<std::string> missing;
    for (int map = 0; map <= 100; ++map) {
        // Maps 0 to 100 without map 2 give 100 lines, in the order of their numbers.
        if (map != 2) missing.push_back(door_links(map).string());
    }
    EXPECT_THAT(log_lines("couldn't load "), testing::ElementsAreArray(missing));
}

TEST(Upgrade, AnImpossibleLumpSizeIsNeverWritten) {
    open_without_fix(0);
    gen[Gen::last_attack] = 32767;
    // 32768 records of 65535 bytes would take 2147450880 bytes, nearly 2 GiB. The size must be
    // refused before anything is written, so the four bytes stay.
    set_binsize(BinSize::attack_extension, 65535);
    put_file(work_file("attack.bin"), "kept");
    upgrade();
    EXPECT_EQ(fs::file_size(work_file("attack.bin")), 4U);
    EXPECT_THAT(log_lines(), Contains(testing::HasSubstr("impossible size")));
}

TEST(Upgrade, ALumpLongerThanAnyGameHasIsLeftAsItIsWithOneLine) {
    // The second length, 4 GiB, does not fit in 32 bits and would read as 0 if it were cut to
    // them.
    for (const std::uintmax_t length : {std::uintmax_t{1} << 30, std::uintmax_t{4} << 30}) {
        open_without_fix(1);
        // The log goes on from one pass to the next, so the line of the first length would be
        // counted again.
        fs::remove("g_debug.txt");
        // Its heroes have no hand points, and would be given some. It takes no room on the disk,
        // and would take all the room there is if it were written.
        put_file(game_lump(".dt0"), "");
        fs::resize_file(game_lump(".dt0"), length);
        upgrade();
        EXPECT_EQ(fs::file_size(game_lump(".dt0")), length);
        struct stat status {};
        stat(game_lump(".dt0").c_str(), &status);
        // st_blocks counts units of 512 bytes. Less than 1 MiB in use shows that the file was not
        // filled in.
        EXPECT_LT(status.st_blocks * 512, 1 << 20);
        EXPECT_THAT(
            log_lines("rpgfix: impossible size"),
            ElementsAre(fmt::format(" of {} bytes in {}", length, game_lump(".dt0").string())));
    }
}

TEST(Upgrade, WhatLiesBehindTheRecordsIsKept) {
    const std::string stun = zeros(36) + words({14}) + zeros(42);
    const std::string marked = zeros(50) + words({4096}) + zeros(70);
    open_without_fix(2);
    gen[Gen::last_attack] = 1;
    // The tail is shorter than a record and lies behind the last attack that gen counts. It must
    // survive the rewriting in both lumps.
    put_file(game_lump(".dt6"), stun + stun + "more attacks");
    put_file(work_file("attack.bin"), zeros(2 * 122) + "more of them");
    upgrade();
    EXPECT_EQ(file_bytes(game_lump(".dt6")), stun + stun + "more attacks");
    EXPECT_EQ(file_bytes(work_file("attack.bin")), marked + marked + "more of them");
}

TEST(Upgrade, ALumpThatCannotBeOpenedIsFoundMissingOnce) {
    Version version;
    // Leaves out two fixes, the one for stunning attacks and the one for door links, so that one
    // run meets both lumps.
    version.fixes_done &= ~(1 << 2 | 1 << 7);
    open_version(version);
    gen[Gen::last_attack] = 2;
    const Path attacks = game_lump(".dt6");
    const Path door_links = get_map_lump_name(0, MapLump::door_links);
    for (const Path& lump : {attacks, door_links}) {
        fs::remove(lump);
        // A link that points to itself has a directory entry but cannot be opened.
        fs::create_symlink(lump.filename(), lump);
    }
    upgrade();
    // The failed opening is logged once for each lump, although each of the three attacks reports
    // its own missing record below.
    EXPECT_THAT(log_lines("Error "),
                ElementsAre(testing::EndsWith(" reading " + attacks.string()),
                            testing::EndsWith(" reading " + door_links.string())));
    const std::string from = " from " + attacks.string();
    EXPECT_THAT(log_lines("File not found loading record "),
                ElementsAre("0" + from, "1" + from, "2" + from));
    EXPECT_THAT(log_lines("couldn't load "), ElementsAre(door_links.string()));
}

TEST(Upgrade, OnlyANewerGameKeepsTheEndOfItsGeneralData) {
    for (const int format : {6, 7}) {
        GameBuilder game;
        game.general.words = {{95, format}, {361, 8}, {499, 9}};
        open_game(game);
        upgrade();
        // The file has 7 bytes before its words, and word 361 starts 722 bytes after them. Format
        // 6 has the 139 words from there to 499 cleared; format 7 is newer than this program knows
        // and keeps its 8 and 9.
        EXPECT_EQ(file_bytes(game_lump(".gen")).substr(7 + 722),
                  format == 6 ? zeros(278) : words({8}) + zeros(274) + words({9}));
    }
}

TEST(Upgrade, AFolderThatCannotBeWrittenIsLeftAlone) {
    work_dir = "nowhere";
    upgrade();
    EXPECT_THAT(log_lines("rpgfix:"),
                ElementsAre("Auto-Updating obsolete RPG file", "nowhere not writable",
                            "Making no attempt to upgrade"));
    // No game was loaded, so gen still has format 0 and the upgrade starts, but it must give up
    // before it changes the number.
    EXPECT_EQ(gen[Gen::data_format], 0);
}

TEST(Upgrade, QuittingAtAPromptLeavesAGameThatCanBeUpgradedLater) {
    open_version(Version::old(3));
    put_file(game_lump(".dt6"), zeros(46) + words({0x1000}) + zeros(32));  // it hits MP
    // Bit 0x1000 of word 23 has to end up as 1 in word 18, whether the interrupted run reached
    // that step or not.
    fs::rename(game_lump(".mas"), "kept");
    {
        // Without its .mas lump the upgrade stops at a prompt, and Escape there ends the program
        // with exit code 1.
        Driver player(rpgfix);
        player.tap(Key::escape);
        EXPECT_EQ(player.exit_code(), 1);
    }
    fs::rename("kept", game_lump(".mas"));
    // Takes gen back from its file, as a new start of the program would, so that nothing is left
    // of the interrupted run's memory.
    loadgen();
    upgrade();
    EXPECT_EQ(words_at(game_lump(".dt6"), 18, 1), words({1}));
    EXPECT_EQ(file_bytes(work_file("fixbits.bin")), words({255}));
}

// Leaves the game as if the program had ended just before it could write `file`: a folder of that
// name takes no writes, and afterwards the file is back as it was.
void without_writing(const Path& file, const std::function<void()>& work) {
    const bool exists = fs::exists(file);
    if (exists) fs::rename(file, "kept");
    fs::create_directory(file);
    work();
    // This removes a folder only if it is empty, so the work must not have put anything inside.
    fs::remove(file);
    if (exists) fs::rename("kept", file);
    // What the work changed in gen but could not store is lost here, as it would be when a program
    // ends.
    loadgen();
}

TEST(Upgrade, ALumpIsWidenedOnceEvenIfItsNewSizeWasNotStored) {
    open_version(Version::old(6));
    put_file(game_lump(".map"), std::string(80, 'x'));
    without_writing(work_file("binsize.bin"), [] {
        const VideoAndInput video;
        resize_lump_records(game_lump(".map"), BinSize::map_header);
    });
    // The lump is already wide while the stored size still says 40. Taken at its word, that size
    // would make 100 / 40 = 2.5 records and cut the second one in the wrong place.
    ASSERT_EQ(fs::file_size(game_lump(".map")), 100U);
    ASSERT_EQ(get_binsize(BinSize::map_header), 40);

    upgrade();
    const std::string wide = std::string(40, 'x') + zeros(10);
    EXPECT_EQ(file_bytes(game_lump(".map")), wide + wide);
    EXPECT_EQ(get_binsize(BinSize::map_header), 50);
    // A temporary copy left behind would become part of the game's folder.
    for (const auto& [file, content] : all_lumps()) EXPECT_NE(file.extension(), ".tmp") << file;
}

TEST(Upgrade, NothingIsLostOrDoneTwiceWhenTheGeneralDataWasNotStored) {
    open_version(Version::old(3));
    put_file(game_lump(".dt6"), zeros(46) + words({0x1000}) + zeros(32));  // it hits MP
    without_writing(game_lump(".gen"), upgrade);
    ASSERT_EQ(gen[Gen::data_format], 3);
    // A wrong value, so that the 254 below can only come from the second run.
    gen[Gen::last_item] = 0;

    upgrade();
    // The first run may already have cleared the bit that this word is made from, so the second
    // must not work it out again and end with 0.
    EXPECT_EQ(words_at(game_lump(".dt6"), 18, 1), words({1}));
    EXPECT_EQ(gen[Gen::last_item], 254);
}

TEST(Upgrade, LongerColourRecordsAreAddedWhole) {
    open_version({});
    gen[Gen::last_master_palette] = 1;
    set_binsize(BinSize::ui_colors, 120);
    put_file(work_file("uicolors.bin"), std::string(120, 'x'));
    upgrade();
    // A record of 120 bytes is 60 words, so the added one starts at word 60. The default colours
    // fill 48 words, and the record is still written to its full length.
    EXPECT_EQ(words_at(work_file("uicolors.bin"), 59, 3), "xx" + words({0, 7}));
    EXPECT_EQ(fs::file_size(work_file("uicolors.bin")), 240U);
}

TEST(Upgrade, ColoursAreAddedFromTheFirstRecordThatIsNotWhole) {
    open_version({});
    gen[Gen::last_master_palette] = 2;
    // One whole record of 96 bytes and four bytes of the next. The incomplete record is replaced
    // by the defaults, which makes 3 * 96 = 288 bytes.
    put_file(work_file("uicolors.bin"), std::string(100, 'x'));
    upgrade();
    const std::string colors = file_bytes(work_file("uicolors.bin"));
    EXPECT_EQ(colors.size(), 288U);
    EXPECT_EQ(colors.substr(0, 96), std::string(96, 'x'));
    EXPECT_EQ(colors.substr(96, 6), words({0, 7, 8}));
    EXPECT_EQ(colors.substr(192, 6), words({0, 7, 8}));
    EXPECT_EQ(colors.substr(282), words({236, 242, 252}));
}

TEST(Upgrade, ProgressFillsTheScreenAndStartsAgainAtTheTop) {
    open_game();
    const VideoAndInput video;
    set_text_color(15);
    for (int line = 1; line < 25; ++line) upgrade_log("Step " + std::to_string(line));
    // Lines are 8 pixels apart, so step 24 stands at 24 * 8 = 192. The next would start at 200;
    // instead the screen is cleared and the text goes back to the top.
    EXPECT_EQ(position_of("Step 24"), (Point{0, 192}));
    upgrade_log("Again");
    EXPECT_EQ(position_of("Again"), (Point{0, 0}));
    EXPECT_NOT_SHOWN("Step");
}

}  // namespace
}  // namespace keldrave::test
