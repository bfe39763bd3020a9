#include "core/audio/midi_timing.h"

#include <optional>
#include <string_view>

namespace keldrave {
namespace {

// Four letters and a big-endian length.
constexpr std::size_t chunk_header_size = 8;
constexpr std::size_t chunk_length_position = 4;
constexpr int chunk_length_size = 4;

constexpr int status_bit = 0x80;
constexpr int meta_event = 0xFF;
constexpr int sysex_event = 0xF0;
constexpr int sysex_continued = 0xF7;
constexpr int first_system_status = 0xF0;
constexpr int meta_end_of_track = 0x2F;
constexpr int program_change = 0xC0;
constexpr int channel_pressure = 0xD0;

// A cursor over bytes that never reads past their end.
struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;

    bool at_end() const { return at >= bytes.size(); }

    std::optional<int> byte() {
        if (at_end()) return std::nullopt;
        return bytes[at++];
    }

    bool skip(std::uint64_t count) {
        if (count > bytes.size() - at) return false;
        at += static_cast<std::size_t>(count);
        return true;
    }

    bool has_text(std::string_view text) const {
        if (at > bytes.size() || bytes.size() - at < text.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (bytes[at + i] != static_cast<std::uint8_t>(text[i])) return false;
        }
        return true;
    }

    // Only where a chunk's header is whole.
    std::uint64_t chunk_length() const {
        std::uint64_t value = 0;
        for (int i = 0; i < chunk_length_size; ++i) {
            value = value << 8 | bytes[at + chunk_length_position + i];
        }
        return value;
    }

    bool has_chunk_header() const { return bytes.size() - at >= chunk_header_size; }

    // Seven bits to a byte, the top bit saying that more follow; at most four bytes.
    std::optional<std::uint64_t> variable_number() {
        constexpr int max_bytes = 4;
        std::uint64_t value = 0;
        for (int i = 0; i < max_bytes; ++i) {
            const std::optional<int> next = byte();
            if (!next) return std::nullopt;
            value = value << 7 | (*next & 0x7F);
            if ((*next & status_bit) == 0) return value;
        }
        return std::nullopt;
    }
};

enum class TrackTiming { takes_time, takes_no_time, damaged };

int data_bytes_of(int status) {
    const int kind = status & 0xF0;
    return kind == program_change || kind == channel_pressure ? 1 : 2;
}

// Reads the whole track, since the synthesizer refuses one that it cannot read to its end.
TrackTiming track_timing(Reader track) {
    bool takes_time = false;
    int running_status = 0;
    while (!track.at_end()) {
        const std::optional<std::uint64_t> delta = track.variable_number();
        if (!delta) return TrackTiming::damaged;
        takes_time = takes_time || *delta > 0;

        const std::optional<int> first = track.byte();
        if (!first) return TrackTiming::damaged;
        int status = *first;
        if ((status & status_bit) == 0) {
            // Running status: the byte was already the first of the data.
            if (running_status == 0) return TrackTiming::damaged;
            status = running_status;
            --track.at;
        }

        if (status == meta_event) {
            const std::optional<int> type = track.byte();
            const std::optional<std::uint64_t> length = track.variable_number();
            if (!type || !length || !track.skip(*length)) return TrackTiming::damaged;
            if (*type == meta_end_of_track) break;
        } else if (status == sysex_event || status == sysex_continued) {
            running_status = 0;
            const std::optional<std::uint64_t> length = track.variable_number();
            if (!length || !track.skip(*length)) return TrackTiming::damaged;
        } else if (status >= first_system_status) {
            return TrackTiming::damaged;
        } else {
            running_status = status;
            if (!track.skip(data_bytes_of(status))) return TrackTiming::damaged;
        }
    }
    return takes_time ? TrackTiming::takes_time : TrackTiming::takes_no_time;
}

// The mixer takes a RIFF file of the form "RMID" for MIDI, but the synthesizer cannot read it.
bool is_riff_midi(const Reader& file) {
    constexpr std::size_t form_position = 8;
    return file.has_text("RIFF") && Reader{file.bytes, form_position}.has_text("RMID");
}

}  // namespace

bool has_midi_signature(std::span<const std::uint8_t> start) {
    const Reader file{start};
    return file.has_text("MThd") || is_riff_midi(file);
}

MidiTiming midi_timing(std::span<const std::uint8_t> content) {
    // Format, number of tracks and ticks per quarter note, each a big-endian word.
    constexpr std::uint64_t header_size = 6;
    constexpr std::size_t track_count_position = 2;

    Reader file{content};
    if (is_riff_midi(file)) return MidiTiming::takes_no_time;
    if (!file.has_text("MThd")) return MidiTiming::not_midi;
    if (!file.has_chunk_header()) return MidiTiming::takes_no_time;
    const std::uint64_t header_length = file.chunk_length();
    file.at += chunk_header_size;
    if (header_length < header_size || header_length > file.bytes.size() - file.at) {
        return MidiTiming::takes_no_time;
    }
    const int track_count = file.bytes[file.at + track_count_position] << 8 |
                            file.bytes[file.at + track_count_position + 1];
    file.at += static_cast<std::size_t>(header_length);

    // What follows the last track is not read.
    bool takes_time = false;
    for (int track = 0; track < track_count; ++track) {
        if (!file.has_chunk_header()) return MidiTiming::takes_no_time;
        const bool is_track = file.has_text("MTrk");
        const std::uint64_t length = file.chunk_length();
        file.at += chunk_header_size;
        if (length > file.bytes.size() - file.at) return MidiTiming::takes_no_time;

        if (!is_track) return MidiTiming::takes_no_time;  // the synthesizer reads no other chunk

        const Reader chunk{file.bytes.subspan(file.at, static_cast<std::size_t>(length))};
        file.at += static_cast<std::size_t>(length);
        const TrackTiming timing = track_timing(chunk);
        if (timing == TrackTiming::damaged) return MidiTiming::takes_no_time;
        takes_time = takes_time || timing == TrackTiming::takes_time;
    }
    return takes_time ? MidiTiming::takes_time : MidiTiming::takes_no_time;
}

}  // namespace keldrave
