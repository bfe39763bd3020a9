// Songs and sound effects, written out as BAM, MIDI and WAV files.
//
//     game.song(0) = bam_song("Scale", {{.notes = notes("C4:4 D4 E4 - G4:8")}});
//     game.sound(0) = wav_sound("Beep", tone({.hertz = 880}));
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gamebuilder/game_builder.h"

namespace keldrave::builder {

// The registers of an FM instrument. The player knows this one as a piano.
using FmRegisters = std::array<int, 11>;
constexpr FmRegisters fm_piano = {0x21, 0x31, 0x4f, 0x80, 0xf2, 0x72, 0x52, 0x73, 0, 0, 6};

// A BAM file, one command at a time. A unit of waiting is 2/37 of a second.
class Bam {
public:
    Bam& instrument(int channel, const FmRegisters& registers);
    Bam& note_on(int channel, int pitch);
    Bam& note_off(int channel);
    Bam& wait(int units);
    Bam& label(int number);
    Bam& repeat(int label, int times_more);
    Bam& call(int label);
    Bam& back();  // from a call
    Bam& end();

    const Bytes& bytes() const { return bytes_; }

private:
    Bam& add(std::initializer_list<int> command);

    Bytes bytes_ = "CBMF";
};

struct Note {
    int pitch = none;  // 60 is middle C; `none` is a rest
    int units = 1;
};

// Notes such as "C4", "F#5" or "Bb3", and "-" for a rest, with blanks between them. ":8" after one
// gives its length in units, which holds until the next is given. Bar lines ("|") are skipped.
std::vector<Note> notes(std::string_view score);

// Voice n plays on channel n.
struct Voice {
    std::vector<Note> notes;
    int program = 0;                   // in a MIDI song
    int velocity = 96;                 // in a MIDI song
    FmRegisters registers = fm_piano;  // in a BAM song
};

AudioFile bam_song(const std::string& name, const std::vector<Voice>& voices);
AudioFile midi_song(const std::string& name, const std::vector<Voice>& voices);

// Mono samples between -1 and 1.
using Samples = std::vector<float>;
constexpr int samples_per_second = 22050;

enum class Wave { sine, square, noise };

struct Tone {
    double hertz = 440;
    int milliseconds = 100;
    Wave wave = Wave::sine;
    double glide = 0;  // hertz gained by the end
    double volume = 0.5;
    bool fades = false;
};

Samples tone(const Tone& shape);
Samples tones(const std::vector<Tone>& shapes);  // one after the other

AudioFile wav_sound(const std::string& name, const Samples& samples);

}  // namespace keldrave::builder
