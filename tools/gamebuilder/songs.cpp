/*
 * Turns written notes into songs in two formats, BAM and MIDI. notes parses text into pitches and
 * lengths, and score_of merges the voices into one list of starts and stops in the order of time.
 * Both writers walk that list and put out the gap since the previous event before each event, so
 * they depend on its order. Times are counted in units, which only the MIDI writer converts to
 * ticks.
 */
#include <algorithm>
#include <sstream>

#include "gamebuilder/music.h"

namespace keldrave::builder {

namespace {

struct Event {
    int time;
    int channel;
    int pitch;
    bool starts;
};

// The length may lie after the last event: a note of 4 units and a rest of 4 give events at 0 and
// 4, but a length of 8.
struct Score {
    std::vector<Event> events;  // in the order of time
    int length = 0;
};

Score score_of(const std::vector<Voice>& voices) {
    // Both formats add the channel to a command's low four bits; a channel of 16 would change the
    // command itself.
    require(voices.size() <= 16, "a song has at most 16 voices");
    Score score;
    for (int channel = 0; channel < std::ssize(voices); ++channel) {
        int time = 0;
        for (const auto [pitch, units] : voices[channel].notes) {
            if (pitch != none) {
                score.events.push_back({time, channel, pitch, true});
                score.events.push_back({time + units, channel, pitch, false});
            }
            time += units;
        }
        score.length = std::max(score.length, time);
    }
    // Stability matters where a note ends as the next begins: the stop was added first and stays
    // first. The other way round, it would cut off the new note.
    std::ranges::stable_sort(score.events, {}, &Event::time);
    return score;
}

int pitch_of(const std::string& name) {
    if (name == "-") return none;
    // A letter's index in this string is its distance from C in semitones, with spaces for the
    // black keys. A4 is 12 * (4 + 1) + 9 = 69, and Bb3 is 12 * (3 + 1) + 11 - 1 = 58.
    const std::size_t step = std::string_view("C D EF G A B").find(name[0]);
    require(step != std::string_view::npos && name.size() >= 2, name + " is not a note");
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    return 12 * (name.back() - '0' + 1) + static_cast<int>(step) + accidental;
}

// Seven bits to a byte, the highest first.
Bytes midi_delay(int ticks) {
    // The last byte has its top bit clear and those before it have theirs set: 200 ticks become
    // 0x81 0x48. A delay of 0 still takes one byte.
    Bytes delay = pack_bytes({ticks & 0x7f});
    while ((ticks >>= 7) > 0) delay.insert(0, pack_bytes({ticks | 0x80}));
    return delay;
}

Bytes midi_chunk(const std::string& kind, const Bytes& content) {
    const int size = std::ssize(content);
    return kind + pack_bytes({size >> 24, size >> 16, size >> 8, size}) + content;
}

}  // namespace

Bam& Bam::add(std::initializer_list<int> command) {
    bytes_ += pack_bytes(command);
    return *this;
}

Bam& Bam::instrument(int channel, const FmRegisters& registers) {
    add({0x30 + channel});
    for (const int value : registers) add({value});
    return *this;
}

Bam& Bam::note_on(int channel, int pitch) {
    return add({0x10 + channel, pitch});
}

Bam& Bam::note_off(int channel) {
    return add({0x20 + channel});
}

Bam& Bam::wait(int units) {
    constexpr int longest = 128;
    // One byte holds 1 to 128 units as 0x80 to 0xff, so 300 units become 0xff 0xff 0xab. A wait of
    // 0 writes nothing.
    for (; units > 0; units -= longest) add({0x7f + std::min(units, longest)});
    return *this;
}

Bam& Bam::label(int number) {
    return add({0x50 + number});
}

Bam& Bam::repeat(int label, int times_more) {
    return add({0x60 + label, times_more});
}

Bam& Bam::call(int label) {
    // Shares its command byte with repeat; the count of 255 makes it a call.
    return add({0x60 + label, 255});
}

Bam& Bam::back() {
    return add({0x70});
}

Bam& Bam::end() {
    return add({0});
}

std::vector<Note> notes(std::string_view score) {
    std::vector<Note> result;
    std::istringstream words{std::string(score)};
    // A length holds until the next one is given: in "C4:4 D4 | E4:2" D4 also lasts 4 units.
    int units = 1;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const std::size_t colon = word.find(':');
        if (colon != std::string::npos) units = std::stoi(word.substr(colon + 1));
        result.push_back({pitch_of(word.substr(0, colon)), units});
    }
    return result;
}

AudioFile bam_song(const std::string& name, const std::vector<Voice>& voices) {
    const Score score = score_of(voices);
    Bam bam;
    for (int channel = 0; channel < std::ssize(voices); ++channel)
        bam.instrument(channel, voices[channel].registers);
    int now = 0;
    for (const auto [time, channel, pitch, starts] : score.events) {
        bam.wait(time - now);
        now = time;
        starts ? bam.note_on(channel, pitch) : bam.note_off(channel);
    }
    return {name, "bam", bam.wait(score.length - now).end().bytes()};
}

// At MIDI's default tempo, 37 ticks to the beat and 4 to the unit keep pace with a BAM song.
AudioFile midi_song(const std::string& name, const std::vector<Voice>& voices) {
    // A beat lasts half a second at that tempo, so this makes 18.5 units a second.
    constexpr int ticks_per_beat = 37;
    constexpr int ticks_per_unit = 4;
    const Score score = score_of(voices);
    Bytes track;
    for (int channel = 0; channel < std::ssize(voices); ++channel)
        track += pack_bytes({0, 0xc0 + channel, voices[channel].program});
    int now = 0;
    for (const auto [time, channel, pitch, starts] : score.events) {
        track += midi_delay(ticks_per_unit * (time - now));
        track += pack_bytes({(starts ? 0x90 : 0x80) + channel, pitch, voices[channel].velocity});
        now = time;
    }
    // The end-of-track event carries the final rest as its delay.
    track += midi_delay(ticks_per_unit * (score.length - now)) + pack_bytes({0xff, 0x2f, 0});
    return {name, "mid",
            midi_chunk("MThd", pack_bytes({0, 0, 0, 1, 0, ticks_per_beat})) +
                midi_chunk("MTrk", track)};
}

}  // namespace keldrave::builder
