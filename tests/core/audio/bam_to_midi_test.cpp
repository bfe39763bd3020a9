#include "core/audio/bam_to_midi.h"

#include <gmock/gmock.h>

#include "support/files.h"

namespace keldrave::test {
namespace {

constexpr std::size_t header_size = 22;
constexpr std::size_t tempo_size = 7;

// The events after the tempo. Also checks the track's length and its end.
std::string events_of(const std::string& commands) {
    put_file("song.bam", "CBMF" + commands);
    bam_to_midi("song.bam", "song.mid");
    const std::string midi = file_bytes("song.mid");
    const auto length = static_cast<int>(midi.size() - header_size);
    EXPECT_EQ(midi.substr(18, 4), bytes({length >> 24, length >> 16, length >> 8, length}));
    EXPECT_TRUE(midi.ends_with(bytes({0xFF, 0x2F, 0})));
    return midi.substr(header_size + tempo_size, length - tempo_size - 3);
}

// For songs of nothing but note-ons and jumps, whose notes are letters.
std::string notes_of(std::initializer_list<int> commands) {
    const std::string events = events_of(bytes(commands));
    std::string notes;
    for (std::size_t at = 2; at < events.size(); at += 4) notes += events[at];
    return notes;
}

TEST(BamToMidi, OneNoteMakesAWholeFile) {
    put_file("song.bam", "CBMF" + bytes({0x10, 0x3C, 0x87, 0x20, 0x00, 0x10, 0x3D}));
    bam_to_midi("song.bam", "");
    EXPECT_EQ(file_bytes("song.bam.mid"),
              "MThd" + bytes({0, 0, 0, 6, 0, 0, 0, 1, 0, 37}) + "MTrk" + bytes({0, 0, 0, 19}) +
                  bytes({0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20}) + bytes({0, 0x90, 0x3C, 0x60}) +
                  bytes({0x20, 0x80, 0x3C, 0x40}) + bytes({0, 0xFF, 0x2F, 0}));
}

TEST(BamToMidi, AnotherKindOfFileLeavesTheOutputAlone) {
    put_file("song.bam", "CBMX");
    put_file("song.mid", "old");
    bam_to_midi("song.bam", "song.mid");
    EXPECT_EQ(file_bytes("song.mid"), "old");
}

TEST(BamToMidi, WaitsAddUpUntilTheNextEvent) {
    EXPECT_EQ(events_of(bytes({0xFF, 0x23})), bytes({0x84, 0, 0x83, 0, 0x40, 0}));
    EXPECT_EQ(events_of(bytes({0x80, 0x40, 0x51, 0x80, 0x50, 0x81})),
              bytes({8, 0xB0, 0x6F, 0x7F, 8}));
    EXPECT_EQ(events_of(std::string(32, '\xFF')), bytes({0x81, 0x80, 0}));
    EXPECT_EQ(events_of(std::string(600000, '\xFF')), bytes({0xFF, 0xFF, 0xFF, 0x7F}));
}

TEST(BamToMidi, ANoteTooHighCannotPassForAnEvent) {
    EXPECT_EQ(events_of(bytes({0x1F, 0xF0})), bytes({0, 0x9F, 0x7F, 0x60, 0}));
}

TEST(BamToMidi, InstrumentsBecomePrograms) {
    const std::pair<std::string, int> cases[] = {
        {bytes({0x21, 0x31, 0x4F, 0x80, 0xF2, 0x72, 0x52, 0x73, 0, 0, 0x06}), 0},
        {bytes({0x21, 0x31, 0x55, 0x80, 0xF2, 0x72, 0x52, 0x73, 0, 0, 0x06}), 2},
        {bytes({0x02, 0x01, 0x50, 0x0E, 0xF1, 0xD2, 0x50, 0x76, 0, 0, 0x06}), 1},
        {bytes({0x00, 0x02, 0x40, 0x00, 0x09, 0xF7, 0x53, 0x94, 0, 0, 0x0E}), 107},
        {bytes({0x00, 0x02, 0x40, 0x00, 0x09, 0xF7, 0x53, 0x94, 0, 0, 0x0F}), 0},
    };
    for (const auto& [patch, program] : cases) {
        EXPECT_EQ(events_of(bytes({0x32}) + patch), bytes({0, 0xC2, program, 0}));
    }
}

TEST(BamToMidi, JumpsRepeatCallAndReturn) {
    constexpr int on = 0x10;
    EXPECT_EQ(notes_of({0x51, on, 'a', 0x61, 2, on, 'b'}), "aaab");
    EXPECT_EQ(notes_of({0x51, on, 'a', 0x61, 0, 0x61, 254, 0x62, 5, on, 'b'}), "ab");
    EXPECT_EQ(notes_of({0x51, on, 'a', 0x52, on, 'b', 0x62, 1, 0x61, 1}), "abbabb");
    EXPECT_EQ(notes_of({0x51, on, 'a', 0x70, on, 'b', 0x61, 255, on, 'c'}), "abac");
    EXPECT_EQ(notes_of({0x51, on, 'a', 0x61, 255, on, 'b', 0x70}), "aabb");
}

TEST(BamToMidi, JumpsThatNeverEndAreCutOff) {
    // The first jump clears the count that the second then sets again.
    const std::string notes = notes_of({0x51, 0x10, 'a', 0x61, 1, 0x61, 1, 0x10, 'z'});
    EXPECT_GT(notes.size(), 100000);
    EXPECT_EQ(notes.back(), 'z');
}

}  // namespace
}  // namespace keldrave::test
