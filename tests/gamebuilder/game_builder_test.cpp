/*
 * Builds small games and pieces of music in memory and compares the bytes that come out with
 * values worked out by hand. A GameBuilder is filled in through its members, and lumps() then
 * turns it into a map from file names to contents. The archive and the folder are expected to hold
 * those same lumps. Input that the formats cannot hold is refused when the lumps are made, not
 * when it is set. The music tests do the same for BAM, MIDI and wave data.
 */
#include "gamebuilder/game_builder.h"

#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "gamebuilder/music.h"
#include "support/files.h"

namespace keldrave::builder {
namespace {

using test::bytes;
using test::words;

TEST(GameBuilder, WritesTheSameLumpsToArchiveAndFolder) {
    GameBuilder game;
    game.prefix = "demo";
    game.map(100);
    game.set_lump("a.bin", std::string(65794, 'x'));
    // A name that starts with a dot gets the prefix in front. The patch replaces byte 1 only, so
    // the length byte 4 and the rest of the name stay.
    game.patch_lump(".mn", 1, "B");
    game.remove_lump(".veh");
    game.write_archive("out/demo.rpg");
    game.write_folder("folder");

    EXPECT_EQ(test::file_bytes("folder/demo.mn").substr(0, 5), "\4Boom");
    // Only map 100 was asked for, yet map 7 has its lumps too.
    EXPECT_EQ(test::file_bytes("folder/demo.t07").size(), 11 + 3 * 160);
    EXPECT_EQ(test::file_bytes("folder/100.p").size(), 11 + 160);
    EXPECT_FALSE(game.lumps().contains("demo.veh"));
    // The size 65794 is 1 * 65536 + 258. The high word comes first, each word with its low byte
    // first: 1, 0, then 2, 1. The 0 before them ends the name.
    EXPECT_NE(test::file_bytes("out/demo.rpg").find("A.BIN" + bytes({0, 1, 0, 2, 1}) + "xxx"),
              std::string::npos);
}

TEST(GameBuilder, PacksPicturesInPlanesAndColumns) {
    GameBuilder game;
    game.sprite(SpriteKind::weapon, 1).frames = {Grid::from_art({"1a", "2."})};
    // Tiles are 20 pixels square, 16 to a row, so tile 17 begins at (20, 20).
    game.tileset(0).tiles[17] = Grid::from_art({".x"}, {{'x', 200}});
    const Lumps lumps = game.lumps();

    const Bytes second_frame = lumps.at("game.pt5").substr(576 + 288);
    // Two pixels share a byte and run down the columns: 1 over 2 gives 0x12, and the next column,
    // 12 bytes on, begins with a over a blank, 0xa0.
    EXPECT_EQ(second_frame, padded(bytes({0x12}), 12) + padded(bytes({0xa0}), 276));
    // Pixel (21, 20) lies in plane 1, and its left neighbour in plane 0.
    EXPECT_EQ(lumps.at("game.til").substr(16000 + 1604, 2), bytes({default_tile_color(16), 200}));
    // A plane has 80 bytes a row, so pixel (20, 20) is at 20 * 80 + 20 / 4 = 1605. Byte 1604 of
    // plane 1 is pixel (17, 20), still in tile 16.
    EXPECT_EQ(lumps.at("game.til")[1605], 0);
}

TEST(GameBuilder, OldGamesLackTheNewerLumps) {
    GameBuilder game;
    game.version = Version::old(0);
    game.map(0).door(1, {3, 4});
    game.song(1) = bam_song("Tune", {});
    const Lumps lumps = game.lumps();

    for (const char* name :
         {"binsize.bin", "fixbits.bin", "attack.bin", "palettes.bin", "menus.bin", "menuitem.bin",
          "uicolors.bin", "songdata.bin", "game.dox", "game.tap"}) {
        EXPECT_FALSE(lumps.contains(name)) << name;
    }
    // After 7 bytes come the x positions by door number: 0 for the unset door 0, then 3 for door
    // 1.
    EXPECT_EQ(lumps.at("game.dor").substr(0, 11), bytes({0xfd}) + words({0x9999, 0, 12000, 0, 3}));
    EXPECT_EQ(lumps.at("game.mas").substr(7, 12), words({0, 0, 0, 0, 0, 42}));
    EXPECT_EQ(lumps.at("game.sng"), "\"\"\r\n\"Tune\"\r\n");
    EXPECT_EQ(lumps.at("game.1"), "CBMF" + bytes({0}));
    // One layer of 160 bytes, where the newer format above has three.
    EXPECT_EQ(lumps.at("game.t00").size(), 11 + 160);
    EXPECT_EQ(lumps.at("game.map").size(), 40);
}

TEST(GameBuilder, RefusesWhatTheFilesCannotHold) {
    GameBuilder long_name, two_ways, long_text;
    long_name.item(1).name = "Nine long";
    two_ways.box(1) = {.next_box = 2, .next_script = 3};
    long_text.global_text(60) = "Possessions";
    long_text.global_text(61) = "Magic";
    for (const GameBuilder& game : {long_name, two_ways, long_text})
        EXPECT_THROW(game.lumps(), std::invalid_argument);
}

TEST(GameBuilder, DefaultColoursCanBeToldApart) {
    const MasterPalette palette;
    std::set<int> seen;
    // The set holds colours, not indexes, so two indexes with the same colour count once and make
    // the total too small.
    for (const int index : palette.ui_colors) seen.insert(palette.colors[index]);
    for (const int index : default_sprite_colors()) seen.insert(palette.colors[index]);
    seen.insert({palette.colors[default_tile_color(0)], palette.colors[default_backdrop_color]});
    EXPECT_EQ(seen.size(), 48 + 15 + 2);
}

TEST(Music, VoicesBecomeBamAndMidiEvents) {
    // The rest has no length of its own and takes the 8 of the note before it.
    const std::vector<Voice> voices = {{.notes = notes("C4:8 | - Bb3:130"), .program = 5}};
    // A wait of n is 0x80 + n - 1, at most 128 at a time: 8 is 0x87, and 130 is split into 0xff
    // and 0x81.
    EXPECT_EQ(bam_song("", voices).content.substr(16),
              bytes({0x10, 60, 0x87, 0x20, 0x87, 0x10, 58, 0xff, 0x81, 0x20, 0}));
    // Each unit is 4 ticks, so 8 becomes 32. The 130 becomes 520 = 4 * 128 + 8, written in two
    // bytes as 0x84, 8.
    EXPECT_EQ(midi_song("", voices).content.substr(14),
              "MTrk" + bytes({0, 0, 0, 24, 0, 0xc0, 5, 0, 0x90, 60, 96, 32, 0x80, 60, 96}) +
                  bytes({32, 0x90, 58, 96, 0x84, 8, 0x80, 58, 96, 0, 0xff, 0x2f, 0}));
}

TEST(Music, SamplesBecomeAWaveFile) {
    // A sample of -2 is beyond the range and is held at -1, hence -32767. The 40 is 36 bytes of
    // headers plus 4 of samples.
    EXPECT_EQ(wav_sound("", {1, -2}).content, "RIFF" + words({40, 0}) + "WAVEfmt " +
                                                  words({16, 0, 1, 1, 22050, 0, 44100, 0, 2, 16}) +
                                                  "data" + words({4, 0, 32767, -32767}));
}

}  // namespace
}  // namespace keldrave::builder
