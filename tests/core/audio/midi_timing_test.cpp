#include "core/audio/midi_timing.h"

#include <string>

#include <gmock/gmock.h>

#include "support/files.h"

namespace keldrave::test {
namespace {

std::string chunk(const std::string& name, const std::string& body, int length) {
    return name + bytes({length >> 24, length >> 16, length >> 8, length}) + body;
}

std::string chunk(const std::string& name, const std::string& body) {
    return chunk(name, body, static_cast<int>(body.size()));
}

std::string header(int tracks) {
    return chunk("MThd", bytes({0, 1, 0, tracks, 0, 96}));
}

std::string track(const std::string& events) {
    return chunk("MTrk", events);
}

const std::string end_of_track = bytes({0, 0xFF, 0x2F, 0});
// A note, and its end a quarter note later.
const std::string timed_note = bytes({0, 0x90, 60, 100, 0x60, 0x80, 60, 0});
const std::string tempo = bytes({0, 0xFF, 0x51, 3, 7, 0xA1, 0x20});

struct Case {
    const char* what;
    std::string content;
    MidiTiming timing;
};

class MidiTimings : public testing::TestWithParam<Case> {};

TEST_P(MidiTimings, AreReadAsTheSynthesizerReadsThem) {
    const std::string& content = GetParam().content;
    const std::span data{reinterpret_cast<const std::uint8_t*>(content.data()), content.size()};
    EXPECT_EQ(midi_timing(data), GetParam().timing) << GetParam().what;
}

using enum MidiTiming;

INSTANTIATE_TEST_SUITE_P(
    , MidiTimings,
    testing::Values(
        Case{"a note", header(1) + track(tempo + timed_note + end_of_track), takes_time},
        Case{"a wait before the end", header(1) + track(bytes({0x60, 0xFF, 0x2F, 0})), takes_time},
        Case{"no end of track", header(1) + track(timed_note), takes_time},
        Case{"running status", header(1) + track(bytes({0, 0x90, 60, 100, 0x60, 60, 0})),
             takes_time},
        Case{"running status over a meta event",
             header(1) + track(bytes({0, 0x90, 60, 100, 0, 0xFF, 1, 1, 'A', 0x60, 60, 0})),
             takes_time},
        Case{"a tempo track and a timed one", header(2) + track(tempo) + track(timed_note),
             takes_time},
        Case{"bytes after the last track", header(1) + track(timed_note) + "junk", takes_time},
        Case{"a system message", header(1) + track(bytes({0, 0xF0, 2, 0x7E, 0xF7}) + timed_note),
             takes_time},

        Case{"only the end", header(1) + track(end_of_track), takes_no_time},
        Case{"a note after the end", header(1) + track(end_of_track + timed_note), takes_no_time},
        Case{"another chunk first", header(1) + chunk("XTRA", "abc") + track(timed_note),
             takes_no_time},
        Case{"wrapped in RIFF", "RIFF" + bytes({4, 0, 0, 0}) + "RMID", takes_no_time},
        Case{"notes without a wait", header(1) + track(bytes({0, 0x90, 60, 100, 0, 0x80, 60, 0})),
             takes_no_time},
        Case{"no tracks", header(0), takes_no_time},
        Case{"fewer tracks than the header says", header(2) + track(timed_note), takes_no_time},
        Case{"a track longer than the file", header(1) + chunk("MTrk", timed_note, 99),
             takes_no_time},
        Case{"a short header", chunk("MThd", bytes({0, 1})), takes_no_time},
        Case{"an event cut off", header(1) + track(bytes({0x60, 0x90, 60})), takes_no_time},
        Case{"running status without a status",
             header(1) + track(bytes({0x60, 60, 100}) + end_of_track), takes_no_time},
        Case{"running status over a system message",
             header(1) + track(bytes({0, 0x90, 60, 100, 0, 0xF0, 1, 0xF7, 0x60, 60, 0})),
             takes_no_time},
        Case{"damage after a wait", header(1) + track(timed_note + bytes({0, 0xF1, 0})),
             takes_no_time},
        Case{"a wait that does not end", header(1) + track(bytes({0x81, 0x81, 0x81, 0x81, 0})),
             takes_no_time},

        Case{"nothing", "", not_midi}, Case{"a recording", "OggS" + std::string(40, 'x'), not_midi},
        Case{"another kind of RIFF", "RIFF" + bytes({4, 0, 0, 0}) + "WAVE", not_midi}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace keldrave::test
