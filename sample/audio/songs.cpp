// The music. Each song is a melody over a row of chords, one to a bar. Lengths are in quavers.

#include <sstream>

#include "gamebuilder/music.h"
#include "sample/parts.h"

namespace keldrave::sample {

namespace {

// General MIDI programs.
namespace program {
// Counted from 0, as MIDI messages do. Lists that count from 1 have the music box at 11.
constexpr int music_box = 10;
constexpr int vibraphone = 11;
constexpr int guitar = 24;
constexpr int bass = 32;
constexpr int picked_bass = 34;
constexpr int pizzicato = 45;
constexpr int harp = 46;
constexpr int strings = 48;
constexpr int trumpet = 56;
constexpr int brass = 61;
constexpr int clarinet = 71;
constexpr int flute = 73;
}  // namespace program

// These three serve the harbour jig, whose parts leave `program` at 0 and choose their instruments
// by registers.
constexpr FmRegisters fm_flute = {0x21, 0x61, 0x26, 0x02, 0x76, 0x70, 0x37, 0x08, 0, 0, 0x02};
constexpr FmRegisters fm_guitar = {0x03, 0x01, 0x12, 0x02, 0xe4, 0xe3, 0x85, 0x95, 0, 0, 0x08};
constexpr FmRegisters fm_bass = {0x00, 0x01, 0x10, 0x02, 0xe5, 0xe2, 0x68, 0x78, 0, 0, 0x08};

// On MIDI's drum channel, C2 is the bass drum, D2 the snare and F#2 the hi-hat.
constexpr int drum_channel = 9;

struct Part {
    // A view, not a copy, so the text must outlive the Part. The scores here are literals, which
    // last as long as the program.
    std::string_view score;
    int program = 0;
    int velocity = 70;
    FmRegisters registers = fm_piano;
};

struct Tune {
    // A larger number makes a slower tune: 6 for the dark lamp, 3 for the battle.
    int quaver;  // in the builder's units
    std::string_view chords;
    // Written at its real pitch; unlike the backing, it is not moved to the chords.
    Part melody;
    std::vector<Part> backing;  // one bar each, written for C major
    std::string_view drums;     // one bar
};

// Moves a bar in C major to a chord such as "G", "Bb" or "F#m", by the shorter way.
std::vector<Note> bar_over(std::vector<Note> bar, std::string chord) {
    constexpr int octave = 12;
    constexpr int major_third = 4;
    // The m has to come off before the name goes to notes, which is asked for the chord's root as
    // a single note in octave 4.
    const bool minor = chord.ends_with('m');
    if (minor) chord.pop_back();
    const int root = notes(chord + "4").front().pitch % octave;
    for (Note& note : bar) {
        // A rest has no pitch to move but stays in the bar, so the bar keeps its length.
        if (note.pitch == none) continue;
        // Lowers each E to E flat, which turns C major into C minor. This must come before the
        // move: afterwards, in Am, the E would be the fifth and no longer the third.
        if (minor && note.pitch % octave == major_third) --note.pitch;
        // G has root 7 and so moves down 5, while F moves up 5. For Am, C E G becomes C Eb G and
        // then, 3 lower, A C E.
        note.pitch += root > octave / 2 ? root - octave : root;
    }
    return bar;
}

// Rests count as well, since they have units like any other note.
int length_of(const Voice& voice) {
    int units = 0;
    for (const Note& note : voice.notes) units += note.units;
    return units;
}

// Voice 0 is the melody and voices 1 onwards are the backing in the tune's order. With drums the
// list grows to ten voices, the last of them the drums. The chords then add one bar at a time to
// all but the melody.
std::vector<Voice> arrange(const Tune& tune) {
    const auto voice = [](const Part& part) {
        return Voice{{}, part.program, part.velocity, part.registers};
    };
    const auto append = [&](Voice& to, const std::vector<Note>& more) {
        // notes gives lengths in quavers here, and this turns them into the builder's units.
        for (const auto [pitch, quavers] : more) to.notes.push_back({pitch, quavers * tune.quaver});
    };

    std::vector<Voice> voices = {voice(tune.melody)};
    append(voices[0], notes(tune.melody.score));
    for (const Part& part : tune.backing) voices.push_back(voice(part));
    // Fills up with empty voices so that the drums land at index 9, their channel. Over the Downs
    // has four voices, so 4 to 8 stay silent. That leaves room for at most eight backing parts
    // beside drums.
    if (!tune.drums.empty()) voices.resize(drum_channel + 1, voice({}));

    std::istringstream chords{std::string(tune.chords)};
    // Splits at any white space, so the double spaces in the chords are just for the eye.
    for (std::string chord; chords >> chord;) {
        for (std::size_t i = 0; i < tune.backing.size(); ++i)
            append(voices[i + 1], bar_over(notes(tune.backing[i].score), chord));
        // Drums are not passed through bar_over, because their pitches name instruments. Without
        // drums the last voice is a backing part, and the empty score must add nothing to it.
        append(voices.back(), notes(tune.drums));
    }
    // A tune needs at least one backing part for this. Only the first is measured, so the other
    // parts and the drums must be kept to the same bar length by hand.
    require(length_of(voices[0]) == length_of(voices[1]), "a melody does not fit its chords");
    return voices;
}

// Must stand above the tunes that copy it, since the globals of one file are set up from top to
// bottom. Each part fills six quavers, so a melody over it needs six to the bar.
const std::vector<Part> waltz_backing = {{"C3:1 G3 C4 E4 G4 E4", program::harp, 72},
                                         {"E4:6", program::strings, 44},
                                         {"C3:6", program::strings, 52}};

// A length holds until the next one is given, so A4:2 D5 E5 makes six quavers and the lone rest at
// the end lasts a whole bar. Sixteen bars of 6 quavers at 6 units come to 576 units.
const Tune dark_lamp = {.quaver = 6,
                        .chords = "Dm Bb F C  Dm Gm A A  Dm Bb F C  Gm A Dm Dm",
                        .melody = {"A4:2 D5 E5 | F5:3 E5:1 D5:2 | C5 F5 A5 | G5:4 E5:2 | "
                                   "F5 A5 D6 | Bb5:3 A5:1 G5:2 | A5 E5 C#5 | E5:4 -:2 | "
                                   "A4 D5 E5 | F5:3 G5:1 F5:2 | A5 C6 A5 | G5:4 E5:2 | "
                                   "D5 G5 Bb5 | A5:3 G5:1 E5:2 | D5:6 | -",
                                   program::music_box, 110},
                        .backing = waltz_backing};

// The title's tune, in the major.
const Tune bright_lamp = {.quaver = 5,
                          .chords = "D Bm G A  D G A A  D Bm G D  Em A D D",
                          .melody = {"A4:2 D5 E5 | F#5:3 E5:1 D5:2 | B4 D5 G5 | E5:4 C#5:2 | "
                                     "F#5 A5 D6 | B5:3 A5:1 G5:2 | A5 E5 C#5 | E5:4 -:2 | "
                                     "A4 D5 E5 | F#5:3 G5:1 F#5:2 | G5 B5 D6 | A5:4 F#5:2 | "
                                     "E5 G5 B5 | A5:3 G5:1 E5:2 | D5:10 -:2",
                                     program::flute, 100},
                          .backing = waltz_backing};

// Each bar has six quavers, in the backing as in the melody.
const Tune harbour_jig = {
    .quaver = 5,
    .chords = "G C G D  G C D G  Em C G D  C G D G",
    .melody = {.score =
                   "D5:2 G5:1 G5:2 F#5:1 | E5:2 G5:1 C6:3 | B5:1 A5 G5 D5:2 G5:1 | A5:5 -:1 | "
                   "D5:2 G5:1 G5:2 A5:1 | G5:2 E5:1 C5:2 E5:1 | D5 F#5 A5 C6:2 F#5:1 | G5:5 -:1 | "
                   "B5:2 G5:1 E5:2 B5:1 | C6:2 G5:1 E5:3 | D5:1 G5 B5 D6:2 B5:1 | A5:3 F#5 | "
                   "E5:1 G5 C6 E6:2 C6:1 | D6:2 B5:1 G5:3 | A5:1 B5 C6 A5:2 F#5:1 | G5:5 -:1",
               .registers = fm_flute},
    .backing = {{.score = "-:1 G3 E4 - G3 C4", .registers = fm_guitar},
                {.score = "C3:2 -:1 G2:2 -:1", .registers = fm_bass}}};

// Eight quavers to the bar. The last note and rest, 12 + 4, span the final two chords, so a melody
// needs no break at every bar.
const Tune over_the_downs = {
    .quaver = 4,
    .chords = "C G Am F  C G F G  F G Em Am  F G C C",
    .melody = {"G4:2 C5 E5:3 G5:1 | G5:2 D5 B4 D5 | C5 E5 A5:3 G5:1 | F5:6 -:2 | "
               "E5:2 G5 C6:3 B5:1 | B5:2 G5 D5 G5 | A5:3 G5:1 F5:2 E5 | D5:6 -:2 | "
               "C5:1 D5 F5:2 A5:4 | B5:3 A5:1 G5:4 | G5:2 E5 B4 G5 | A5:6 -:2 | "
               "A5:1 B5 C6:2 A5 F5 | G5:3 F5:1 E5:2 D5 | C5:12 -:4",
               program::clarinet, 100},
    .backing = {{"C4:1 G4 E4 G4 C4 G4 E4 G4", program::pizzicato, 64},
                {"E4:8", program::strings, 46},
                {"C3:3 C3:1 G2:2 G2", program::bass, 90}},
    .drums = "C2:2 F#2:1 F#2 D2:2 F#2"};

const Tune dripping_dark = {
    .quaver = 6,
    .chords = "Am F Am E  Dm Am E Am",
    .melody = {"E5:3 A5:1 C6:2 B5 | A5:3 F5:1 C5:4 | E5:2 A4:1 B4 C5:2 E5 | G#5:6 -:2 | "
               "F5:3 A5:1 D6:2 C6 | C6:3 A5:1 E5:4 | B5:2 G#5 F5 E5 | A4:6 -:2",
               program::vibraphone, 96},
    .backing = {{"C4:1 - G4 - C5 G4 - E4", program::harp, 56}, {"C3:8", program::strings, 56}}};

// Shared by both fights, whose bars must therefore have eight quavers: the middle part is 3 + 3 +
// 2. Its E is the note that bar_over lowers for minor chords.
const std::vector<Part> battle_backing = {{"C3:1 C3 C2 C3 C3 C2 G2 C3", program::picked_bass, 88},
                                          {"E4:3 E4 G4:2", program::strings, 66},
                                          {"G3:3 G3 C4:2", program::strings, 60}};
constexpr std::string_view battle_drums = "C2:1 F#2 D2 F#2 C2 C2 D2 F#2";

const Tune scuffle = {.quaver = 3,
                      .chords = "Em Em C D  Em Em C B  Am Am Em Em  C D B B",
                      .melody = {"E5:2 B4:1 E5 G5:2 F#5:1 E5 | B5:6 -:2 | C6:2 B5:1 A5 G5:2 E5 | "
                                 "F#5:3 G5:1 A5:4 | E5:2 B4:1 E5 G5:2 F#5:1 E5 | B5:4 G5:2 B5 | "
                                 "C6:3 B5:1 A5:2 G5 | F#5:6 -:2 | A5:3 E5 A5:2 | C6:2 B5 A5:4 | "
                                 "G5:3 E5 G5:2 | B5:2 A5 G5:4 | E5:1 F#5 G5:2 E5 G5 | "
                                 "F#5:1 G5 A5:2 F#5 A5 | B5:4 F#5 | D#5 B4",
                                 program::trumpet, 92},
                      .backing = battle_backing,
                      .drums = battle_drums};

// The title's tune again, in a temper.
const Tune wings = {.quaver = 3,
                    .chords = "Dm Dm Bb A  Dm Dm Gm A  Gm Dm Eb A  Bb Gm A A",
                    .melody = {"A4:3 D5 E5:2 | F5:3 E5:1 D5:4 | F5:3 Bb5 F5:2 | E5:6 -:2 | "
                               "F5:3 A5 D6:2 | C#6:1 D6 A5:2 F5:4 | Bb5:3 A5 G5:2 | A5:6 -:2 | "
                               "G5:2 D5:1 G5 Bb5:4 | F5:2 D5:1 F5 A5:4 | G5:2 Eb5:1 G5 Bb5:4 | "
                               "A5:2 G5 F5 E5 | D5:3 F5 Bb5:2 | D6:3 Bb5 G5:2 | "
                               "A5:1 Bb5 A5 G#5 A5:2 E5 | C#5:4 A4",
                               program::brass, 100},
                    .backing = battle_backing,
                    .drums = battle_drums};

const Tune well_done = {
    .quaver = 3,
    .chords = "F Bb C F  Dm Bb C F",
    .melody = {"F4:1 A4 C5 F5 A5:4 | Bb5:2 F5 D5 F5 | G5:3 A5:1 G5:2 E5 | F5:6 -:2 | "
               "D5:2 F5 A5:4 | D6:2 Bb5 F5:4 | E5:2 G5 C6 E5 | F5:6 -:2",
               program::trumpet, 90},
    .backing = {{"-:1 E4 G4 E4 - E4 G4 E4", program::guitar, 70}, {"C3:4 G2", program::bass, 90}}};

}  // namespace

void add_songs(GameBuilder& game) {
    game.song(song_id::title) = midi_song("The Dark Lamp", arrange(dark_lamp));
    // The one song built with bam_song, and the one whose parts set registers.
    game.song(song_id::village) = bam_song("Harbour Jig", arrange(harbour_jig));
    game.song(song_id::island) = midi_song("Over the Downs", arrange(over_the_downs));
    game.song(song_id::cave) = midi_song("Dripping Dark", arrange(dripping_dark));
    game.song(song_id::battle) = midi_song("Scuffle", arrange(scuffle));
    game.song(song_id::boss) = midi_song("Wings", arrange(wings));
    game.song(song_id::victory) = midi_song("Well Done", arrange(well_done));
    game.song(song_id::ending) = midi_song("The Bright Lamp", arrange(bright_lamp));
}

}  // namespace keldrave::sample
