// Any bytes as a BAM song. What the mixer is handed for it must be a well-formed MIDI file. The
// same bytes are also read as a MIDI song of their own, as a game may hold one.

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/audio/bam_to_midi.h"
#include "core/audio/midi_timing.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/temp_folder.h"
#include "support/sandbox.h"

using namespace keldrave;
using namespace keldrave::fuzz;

namespace {

// A cursor over the bytes from next up to end. Every read goes through byte(), which checks the
// end first, so a file that stops early becomes a finding and not a read past the buffer.
struct Reader {
    const std::uint8_t* next = nullptr;
    const std::uint8_t* end = nullptr;

    int byte() {
        if (next == end) report_finding("the MIDI file is cut short");
        return *next++;
    }

    void skip_data_bytes(int count) {
        while (count-- > 0) {
            if (byte() >= 0x80) report_finding("a MIDI data byte reads as a status");
        }
    }

    // Each byte gives seven bits, highest first, and a set top bit means that another follows:
    // 0x81 0x48 is 1 << 7 | 0x48, or 200. Four bytes give at most 28 bits, so the value never
    // overflows or turns negative.
    int variable_length() {
        int value = 0;
        for (int digits = 0; digits < 4; ++digits) {
            const int digit = byte();
            value = value << 7 | (digit & 0x7f);
            if (digit < 0x80) return value;
        }
        report_finding("a MIDI number is too long");
    }
};

void check_midi(std::span<const std::uint8_t> file) {
    constexpr int bytes_before_track_length = 18;
    constexpr int program_change = 0xc0;
    constexpr int system_exclusive = 0xf0;
    constexpr int meta_event = 0xff;
    constexpr int end_of_track = 0x2f;

    Reader midi = {file.data(), file.data() + file.size()};
    std::uint32_t length = 0;
    // The file header takes 14 bytes and the track's tag 4. The shifts push all earlier bytes out
    // of the 32 bits, so after 22 bytes only the last four, the track length, are left.
    for (int n = 0; n < bytes_before_track_length + 4; ++n) length = length << 8 | midi.byte();
    if (length != midi.end - midi.next) report_finding("the MIDI track has a wrong length");

    for (int status = 0, meta_type = 0; meta_type != end_of_track;) {
        midi.variable_length();
        // A byte below 0x80 here is already data: the event has running status and keeps the
        // status of the one before. The check against the end guards the peek, which does not go
        // through byte().
        if (midi.next != midi.end && *midi.next >= 0x80) status = midi.byte();
        if (status == meta_event) meta_type = midi.byte();
        if (status >= system_exclusive) {
            for (int left = midi.variable_length(); left > 0; --left) midi.byte();
        } else {
            // The mask drops the channel in the low four bits, so 0xc5 counts as a program change,
            // with one data byte.
            midi.skip_data_bytes((status & 0xf0) == program_change ? 1 : 2);
        }
    }
    if (midi.next != midi.end) report_finding("the MIDI track goes on after its end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Sandbox sandbox;
    const TemporaryFolder temporary_folder;
    put_file(temp_file("song.bam"), {data, size});
    bam_to_midi(temp_file("song.bam"), temp_file("song.mid"));
    // Bytes that yield no readable MIDI file are no finding; only a file that was written has to
    // be well formed.
    if (const auto midi = read_file(temp_file("song.mid"))) {
        check_midi(*midi);
        if (midi_timing(*midi) == MidiTiming::not_midi) {
            report_finding("the converted song is not taken for MIDI");
        }
    }
    // The answer does not matter here, as any bytes may or may not be MIDI; the call only has to
    // get through them.
    midi_timing({data, size});
    return 0;
}
