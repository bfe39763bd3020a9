/*
 * Reads a BAM song command by command and writes what it would play as MIDI events, following its
 * jumps and calls as it goes. One Conversion carries the state: the input's position is the
 * program counter, beside it are the labels, the single return position and the latest note of
 * each channel. Repeats are thus written out in full, and the MIDI file has none of them left as
 * jumps.
 */
#include "core/audio/bam_to_midi.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/audio/fm_patches.h"
#include "core/audio/midi_writer.h"
#include "core/files/fields.h"
#include "core/files/files.h"

namespace keldrave {
namespace {

constexpr std::string_view signature = "CBMF";

// The order is the format: the high half of a command byte is cast straight to this type.
enum class Command { end, note_on, note_off, instrument, nothing, label, jump, return_from_call };

constexpr int targets = 16;  // channels, and labels
constexpr int first_wait = 0x80;
constexpr int ticks_per_unit = 4;
constexpr int count_never = 254;
constexpr int count_call = 255;

// Jumps can chase each other for ever. After this many commands, which is hours of music, they are
// ignored and the song runs to its end.
constexpr int commands_with_jumps = 500000;

// A label has no position until the song has passed it, so a jump to one further on is ignored.
struct Label {
    std::optional<std::int64_t> position;
    std::optional<int> repeats_left;
};

struct Conversion {
    BinaryFile bam;
    MidiWriter midi;
    // A BAM note-off names no note, so the one to end is remembered here, for each channel.
    std::array<int, targets> last_notes{};
    std::array<Label, targets> labels{};
    std::optional<std::int64_t> return_position;
    std::int64_t commands_read = 0;
};

void start_note(Conversion& song, int channel) {
    song.last_notes[channel] = read_byte(song.bam);
    midi_note_on(song.midi, channel, song.last_notes[channel]);
}

void set_instrument(Conversion& song, int channel) {
    FmPatch patch{};
    song.bam.read(patch);
    midi_program(song.midi, channel, fm_patch_program(patch));
}

void set_label(Conversion& song, int label) {
    if (label == 0) midi_loop_start(song.midi);
    // This is just past the label command, so a jump back does not run it again, and label 0
    // writes no second loop mark.
    song.labels[label].position = song.bam.position();
}

// After the last repeat the label forgets the count, so that an outer loop can repeat it all.
bool take_repeat(Label& label, int count) {
    // With a count of 2: the first visit finds no count, takes 2 and stores 1; the second stores
    // 0; the third finds 0, clears it and goes on. The passage is heard three times.
    const int left = label.repeats_left.value_or(count);
    label.repeats_left = left > 0 ? std::optional(left - 1) : std::nullopt;
    return left > 0;
}

void jump(Conversion& song, Label& label) {
    // Read even if the jump is then ignored, or the count would be taken for the next command.
    const int count = read_byte(song.bam);
    if (!label.position || song.commands_read > commands_with_jumps) return;
    // There is one return position, so a call within a call is ignored.
    if (count == count_call && !song.return_position) {
        song.return_position = song.bam.position();
        song.bam.seek(*label.position);
    } else if (count < count_never && take_repeat(label, count)) {
        song.bam.seek(*label.position);
    }
}

void return_from_call(Conversion& song) {
    if (song.return_position) song.bam.seek(*song.return_position);
    song.return_position.reset();
}

// False at the end of the song. The zeros beyond the end of the file are such an end.
bool convert_command(Conversion& song) {
    const int byte = read_byte(song.bam);
    ++song.commands_read;
    if (byte >= first_wait) {
        // 0x80 is one unit, 4 ticks; 0xFF is 128 units, 512 ticks.
        midi_wait(song.midi, (byte - first_wait + 1) * ticks_per_unit);
        return true;
    }
    // 0x23, for example, is command 2, note off, for channel 3.
    const int target = byte % targets;
    switch (static_cast<Command>(byte / targets)) {
        case Command::end: return false;
        case Command::note_on: start_note(song, target); break;
        case Command::note_off: midi_note_off(song.midi, target, song.last_notes[target]); break;
        case Command::instrument: set_instrument(song, target); break;
        case Command::nothing: break;
        case Command::label: set_label(song, target); break;
        case Command::jump: jump(song, song.labels[target]); break;
        case Command::return_from_call: return_from_call(song); break;
    }
    return true;
}

}  // namespace

void bam_to_midi(const Path& bam_file, const Path& midi_file) {
    Conversion song = {.bam = BinaryFile(bam_file)};
    // Checked before the output is touched, so other input leaves an existing file as it was.
    // Reading the signature also moves the input to the first command.
    if (song.bam.read_text(signature.size()) != signature) return;

    const Path output = midi_file.empty() ? Path(bam_file.string() + ".mid") : midi_file;
    delete_if_exists(output);
    song.midi.file = BinaryFile(output, OpenMode::rewrite);
    if (!song.midi.file) return;

    begin_midi(song.midi);
    while (convert_command(song)) {
    }
    end_midi(song.midi);
}

}  // namespace keldrave
