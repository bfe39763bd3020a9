#include "core/audio/song_player.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "core/audio/bam_to_midi.h"
#include "core/audio/midi_timing.h"
#include "core/audio/music.h"
#include "core/backend/clock.h"
#include "core/backend/mixer.h"
#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/files/binary_file.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/letter_case.h"

namespace keldrave {
namespace {

constexpr int opening_level = 8;
constexpr int fade_step_ms = 10;

enum class MixerState { closed, open, failed };

struct SongPlayer {
    MixerState state = MixerState::closed;
    bool song_loaded = false;
    bool digital_song = false;
    int midi_level = opening_level;
    int digital_level = max_music_volume;
    int latest_level = opening_level;  // whichever of the two was set last
    int volume_to_restore = -1;        // the mixer's own, from before the first song
    std::set<Path> converted_songs;
};

SongPlayer player;

int& level_in_use() {
    return player.digital_song ? player.digital_level : player.midi_level;
}

int mixer_volume_of(int level) {
    return level == 0 ? 0 : (level + 1) * mixer_full_volume / (max_music_volume + 1);
}

// The name holds the low bits of the length, to tell apart songs that are named alike.
Path converted_song(const Path& bam_file) {
    constexpr int length_mask = 0xFFF;
    Path midi_file = temp_file(
        fmt::format("{}-{:x}.bmd", name_part(bam_file), file_length(bam_file) & length_mask));
    if (!file_exists(midi_file)) {
        bam_to_midi(bam_file, midi_file);
        player.converted_songs.insert(midi_file);
    }
    return midi_file;
}

// Told to repeat a MIDI song that ends as soon as it starts, or one that it cannot read, the
// synthesizer starts it again and again inside the mixer's lock, and the game freezes. Such a song,
// which is silent anyway, is played once.
// The mixer knows MIDI by its content, not by its name.
bool ends_at_once(const Path& song_file) {
    std::array<std::uint8_t, midi_signature_size> start{};
    BinaryFile(song_file).read(start);
    if (!has_midi_signature(start)) return false;
    const std::optional<std::vector<std::uint8_t>> content = read_file(song_file);
    return content && midi_timing(*content) == MidiTiming::takes_no_time;
}

// The mixer, like the check above and the conversion of the kit's own songs, reads a song whole.
// One longer than any lump can be is not loaded at all, as one that the mixer cannot read.
bool is_song_length(const Path& song_file) {
    return file_length(song_file) <= max_lump_bytes;
}

// A MIDI level of 0 silences every kind of song.
void set_starting_volume() {
    const int level = player.midi_level == 0 ? 0 : level_in_use();
    if (level == 0 && player.latest_level > 0) {
        // That 0 is left over from a fade-out; the fade-in came while the other kind was playing.
        audio_set_music_volume(player.latest_level);
    } else {
        mixer_set_song_volume(mixer_volume_of(level));
    }
}

}  // namespace

void audio_init_music() {
    if (player.state != MixerState::closed) return;
    if (!mixer_open()) {
        debug_log("Can't open audio");
        player.state = MixerState::failed;
        return;
    }
    player.state = MixerState::open;
    player.midi_level = opening_level;
    player.latest_level = opening_level;
}

void audio_shutdown_music() {
    if (!audio_is_open()) return;
    const int volume = player.volume_to_restore;
    mixer_set_song_volume(volume > 0 ? volume : mixer_full_volume / 2);
    mixer_free_song();
    mixer_close();
    player.state = MixerState::closed;
    player.song_loaded = false;
    player.digital_song = false;
    for (const Path& file : player.converted_songs) delete_if_exists(file);
    player.converted_songs.clear();
}

bool audio_is_open() {
    return player.state == MixerState::open;
}

void audio_play_song(const Path& file, MusicType type) {
    if (!audio_is_open()) return;
    Path song = without_trailing_blanks(file.string());
    if (type == MusicType::bam && is_song_length(song)) song = converted_song(song);

    const Path found = resolve_case(song);
    if (is_song_length(found)) {
        const SongRepeat repeat = ends_at_once(found) ? SongRepeat::once : SongRepeat::without_end;
        player.song_loaded = mixer_play_song(found, repeat);
    } else {
        mixer_free_song();
        player.song_loaded = false;
    }
    if (!player.song_loaded) {
        debug_log("Could not load song {}", song.string());
        return;
    }
    if (player.volume_to_restore < 0) player.volume_to_restore = mixer_song_volume();
    player.digital_song = type != MusicType::midi && type != MusicType::bam;
    set_starting_volume();
}

void audio_halt_music() {
    if (!player.song_loaded) return;
    mixer_halt_song();
    player.digital_song = false;
}

void audio_resume_music() {
    if (player.song_loaded) mixer_resume_song();
}

int audio_get_music_volume() {
    return level_in_use();
}

void audio_set_music_volume(int level) {
    player.latest_level = clamp(level, 0, max_music_volume);
    level_in_use() = player.latest_level;
    if (audio_is_open()) mixer_set_song_volume(mixer_volume_of(player.latest_level));
}

void audio_fade_music_volume(int level) {
    const int target = clamp(level, 0, max_music_volume);
    for (int step = audio_get_music_volume();; step += sign_of(target - step)) {
        audio_set_music_volume(step);
        sleep_ms(fade_step_ms);
        if (step == target) return;
    }
}

void audio_forget_player() {
    player = {};
}

}  // namespace keldrave
