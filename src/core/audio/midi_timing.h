// Whether a standard MIDI file takes any time to play, read the way the synthesizer reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace keldrave {

enum class MidiTiming {
    not_midi,       // the content is something else, which the mixer may still play
    takes_time,     // some event comes after a wait
    takes_no_time,  // every event comes at once, or the file cannot be read whole
};

MidiTiming midi_timing(std::span<const std::uint8_t> content);

// Whether the first bytes of a file are enough to tell that it is MIDI to the mixer, whatever its
// name says.
constexpr std::size_t midi_signature_size = 12;
bool has_midi_signature(std::span<const std::uint8_t> start);

}  // namespace keldrave
