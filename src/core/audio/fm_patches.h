// The instruments of BAM songs, and the General MIDI programs that stand in for them.
#pragma once

#include <array>
#include <cstdint>

namespace keldrave {

// The registers of a two-operator FM voice. Five pairs, the modulator's first: tremolo, vibrato and
// frequency multiple; attenuation; attack and decay; sustain and release; waveform. Then feedback.
using FmPatch = std::array<std::uint8_t, 11>;

// 0, the piano, for a patch that is in neither of the two built-in banks.
int fm_patch_program(const FmPatch& patch);

}  // namespace keldrave
