/*
 * Writes events straight to the file, each preceded by the time since the one before. Waits write
 * nothing: they add up in `pending_ticks` until the next event takes them. begin_midi must come
 * first and end_midi last, because the track's length is known only at the end and is then filled
 * in near the start of the file.
 */
#include "core/audio/midi_writer.h"

#include <cstdint>
#include <initializer_list>

#include "core/base/numbers.h"
#include "core/files/fields.h"

namespace keldrave {
namespace {

// At half a second per quarter note this makes 74 ticks a second.
constexpr int ticks_per_quarter = 37;
constexpr int microseconds_per_quarter = 500000;

// Counted from the start of the file: "MThd" 4, its length 4, its content 6 and "MTrk" 4 make 18.
// It must change with whatever begin_midi writes before the length.
constexpr int track_length_position = 18;
constexpr int track_length_size = 4;

// Status bytes; the first four have the channel added.
constexpr int note_off = 0x80;
constexpr int note_on = 0x90;
constexpr int control_change = 0xB0;
constexpr int program_change = 0xC0;
constexpr int meta_event = 0xFF;

constexpr int meta_tempo = 0x51;
constexpr int meta_end_of_track = 0x2F;
constexpr int loop_start_controller = 111;
constexpr int strike_velocity = 96;
constexpr int release_velocity = 64;

// A data byte has 7 bits; a delta time has up to four of them, the top bit saying that more follow.
constexpr int data_bits = 7;
constexpr int max_data_byte = 0x7F;
constexpr int more_follows = 0x80;
// The largest number that four groups of 7 bits hold, 268435455.
constexpr int max_delta = (1 << 4 * data_bits) - 1;

void write_big_endian(BinaryFile& file, std::int64_t value, int size) {
    // Higher bits are not masked off here, so write_byte has to keep just the low eight: the tempo
    // 0x07A120 passes 0x07, 0x07A1 and 0x07A120 for the bytes 07 A1 20.
    for (int byte = size - 1; byte >= 0; --byte) write_byte(file, wrap32(value >> 8 * byte));
}

void write_delta(BinaryFile& file, int ticks) {
    for (int shift = 3 * data_bits; shift > 0; shift -= data_bits) {
        // Leading groups that are zero are left out. 200 ticks skip the two highest, then give
        // 0x80 | 1 = 0x81, and the last byte is 200 & 0x7F = 0x48.
        if (ticks >> shift != 0) write_byte(file, more_follows | ticks >> shift);
    }
    write_byte(file, ticks & max_data_byte);
}

// A larger data byte would be taken for the start of another event.
void write_event(MidiWriter& midi, int status, std::initializer_list<int> data) {
    write_delta(midi.file, midi.pending_ticks);
    midi.pending_ticks = 0;
    write_byte(midi.file, status);
    for (const int value : data) write_byte(midi.file, smaller(value, max_data_byte));
}

}  // namespace

void begin_midi(MidiWriter& midi) {
    midi.file.write("MThd");
    write_big_endian(midi.file, 6, 4);  // the bytes that follow
    write_big_endian(midi.file, 0, 2);  // format
    write_big_endian(midi.file, 1, 2);  // tracks
    write_big_endian(midi.file, ticks_per_quarter, 2);
    midi.file.write("MTrk");
    // A placeholder of the right size, which end_midi overwrites.
    write_big_endian(midi.file, 0, track_length_size);

    constexpr int tempo_size = 3;
    write_event(midi, meta_event, {meta_tempo, tempo_size});
    // Not passed as event data, where the limit of 0x7F would spoil the byte A1.
    write_big_endian(midi.file, microseconds_per_quarter, tempo_size);
}

void end_midi(MidiWriter& midi) {
    // This event takes the ticks still pending, so a pause at the end of the song is kept.
    write_event(midi, meta_event, {meta_end_of_track, 0});
    // The length leaves out the header and the length field itself. Afterwards the file stands
    // just behind that field, so another event would overwrite the track.
    const std::int64_t length = midi.file.position() - track_length_position - track_length_size;
    midi.file.seek(track_length_position);
    write_big_endian(midi.file, length, track_length_size);
}

void midi_wait(MidiWriter& midi, int ticks) {
    // Longer waits are cut to what a delta time can hold, instead of overflowing.
    midi.pending_ticks = smaller(saturating_add(midi.pending_ticks, ticks), max_delta);
}

void midi_note_on(MidiWriter& midi, int channel, int note) {
    write_event(midi, note_on + channel, {note, strike_velocity});
}

void midi_note_off(MidiWriter& midi, int channel, int note) {
    write_event(midi, note_off + channel, {note, release_velocity});
}

void midi_program(MidiWriter& midi, int channel, int program) {
    write_event(midi, program_change + channel, {program});
}

void midi_loop_start(MidiWriter& midi) {
    // No channel is added to the status, so the mark goes to channel 0.
    write_event(midi, control_change, {loop_start_controller, max_data_byte});
}

}  // namespace keldrave
