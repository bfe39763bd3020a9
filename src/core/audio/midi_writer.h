// Writes a standard MIDI file of one track, event by event. A tick is 1/74 of a second.
#pragma once

#include "core/files/binary_file.h"

namespace keldrave {

struct MidiWriter {
    BinaryFile file;
    int pending_ticks = 0;  // since the latest event
};

void begin_midi(MidiWriter& midi);
void end_midi(MidiWriter& midi);

void midi_wait(MidiWriter& midi, int ticks);
void midi_note_on(MidiWriter& midi, int channel, int note);
void midi_note_off(MidiWriter& midi, int channel, int note);
void midi_program(MidiWriter& midi, int channel, int program);

// Some players loop back to this mark instead of to the beginning.
void midi_loop_start(MidiWriter& midi);

}  // namespace keldrave
