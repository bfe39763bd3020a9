/*
 * Stands in for the mixer back-end: it plays nothing, but records what it is asked to do in
 * test::mixer, where tests read it and set conditions such as a missing device. Channels hold the
 * time at which their sound would end. Time alone changes nothing: finish_due_sounds has to be
 * called to halt the sounds that are due, which in turn calls the program's callback.
 * reset_scripted_mixer puts all of this state back to its start.
 */
#include "support/backend/mixer.h"

#include <array>
#include <limits>

#include "core/backend/clock.h"
#include "core/backend/mixer.h"
#include "core/base/number_text.h"
#include "core/base/text.h"
#include "core/files/fields.h"

namespace keldrave {

struct MixerChunk {
    std::string name;
    double seconds = 0;
};

namespace {

using test::mixer;

// A null chunk means a free channel. While paused_at is set, the sound is not ended however late
// it gets.
struct Channel {
    const MixerChunk* chunk = nullptr;
    double ends_at = 0;
    std::optional<double> paused_at;
};

std::array<Channel, mixer_channels> channels;
void (*on_channel_finished)(int) = nullptr;

// Like the real mixer, this one wants a name spelt exactly.
BinaryFile open_exactly(const Path& file) {
    return BinaryFile(open_stream(file, OpenMode::read));
}

double length_in_seconds(BinaryFile& file) {
    constexpr int wav_byte_rate_position = 29;
    constexpr int wav_header_size = 44;
    if (file.read_text(4) != "RIFF") return 0.5;
    // The low word is made unsigned first, or a rate of 44100 would read as -21436. The next read
    // continues with the high word. At that rate, 22050 bytes after the header last half a second.
    const auto low = static_cast<std::uint16_t>(read_word(file, wav_byte_rate_position));
    const double byte_rate = read_word(file) * 65536.0 + low;
    return byte_rate > 0 ? static_cast<double>(file.size() - wav_header_size) / byte_rate : 0;
}

// From "song3.mid", "sfx3.wav", or the oldest games' "name.3".
std::vector<int> numbers_of(const std::vector<std::string>& files, const std::string& prefix) {
    std::vector<int> numbers;
    for (const std::string& file : files) {
        const bool prefixed = lower_case(file).starts_with(prefix);
        // "song3.mid" gives "3.mid" and so 3; "name.3" lacks the prefix and is read from after its
        // dot, giving 3 as well.
        numbers.push_back(leading_int(file.substr(prefixed ? prefix.size() : file.find('.') + 1)));
    }
    return numbers;
}

}  // namespace

test::MixerRecord test::mixer;

std::vector<int> test::songs_started() {
    return numbers_of(mixer.songs, "song");
}

std::vector<int> test::sounds_started() {
    return numbers_of(mixer.sounds, "sfx");
}

std::optional<int> test::running_song() {
    // A running song has always been added to the list by mixer_play_song, so there is a last one.
    return mixer.song_running ? std::optional(songs_started().back()) : std::nullopt;
}

void test::finish_due_sounds() {
    for (int number = 0; number < mixer_channels; ++number) {
        const Channel& channel = channels[number];
        if (channel.chunk != nullptr && !channel.paused_at && clock_seconds() >= channel.ends_at) {
            mixer_halt_channel(number);
        }
    }
}

bool mixer_open() {
    // Failed attempts count too.
    ++mixer.attempts_to_open;
    mixer.open = mixer.has_device;
    return mixer.open;
}

void mixer_close() {
    mixer.open = false;
    on_channel_finished = nullptr;
}

bool mixer_play_song(const Path& file, SongRepeat repeat) {
    // An empty file does not start and is not added to the songs, but it still ends the song
    // before it.
    mixer.song_running = open_exactly(file).size() > 0;
    mixer.song_repeats = repeat == SongRepeat::without_end;
    if (mixer.song_running) mixer.songs.push_back(name_part(file));
    return mixer.song_running;
}

void mixer_free_song() {
    mixer.song_running = false;
}

void mixer_halt_song() {
    mixer.song_running = false;
}

// Only a paused song would resume, and nothing pauses one.
void mixer_resume_song() {}

int mixer_song_volume() {
    return mixer.volume;
}

void mixer_set_song_volume(int volume) {
    mixer.volume = volume;
    mixer.volumes.push_back(volume);
}

void FreeChunk::operator()(MixerChunk* chunk) const {
    for (Channel& channel : channels) {
        // Channels drop the chunk before it is deleted, so none is left pointing at freed memory.
        // The callback is not called for them.
        if (channel.chunk == chunk) channel = {};
    }
    delete chunk;
}

Chunk mixer_load_chunk(const Path& file) {
    BinaryFile source = open_exactly(file);
    if (source.size() == 0) return nullptr;
    return Chunk(new MixerChunk{name_part(file), length_in_seconds(source)});
}

bool mixer_play_chunk(int channel, MixerChunk& chunk, bool loop) {
    const double never = std::numeric_limits<double>::infinity();
    channels[channel] = {.chunk = &chunk,
                         .ends_at = loop ? never : clock_seconds() + chunk.seconds};
    mixer.sounds.push_back(chunk.name);
    mixer.sound_channels.push_back(channel);
    return true;
}

void mixer_pause_channel(int channel) {
    channels[channel].paused_at = clock_seconds();
}

void mixer_resume_channel(int channel) {
    Channel& resumed = channels[channel];
    // The end moves by the length of the pause: due at 10, paused at 4 and resumed at 7, the sound
    // ends at 13. Resuming a channel that is not paused changes nothing.
    if (resumed.paused_at) resumed.ends_at += clock_seconds() - *resumed.paused_at;
    resumed.paused_at.reset();
}

void mixer_halt_channel(int channel) {
    // Cleared before the callback runs, so a sound started from there is not wiped out afterwards.
    channels[channel] = {};
    if (on_channel_finished != nullptr) on_channel_finished(channel);
}

void mixer_on_channel_finished(void (*callback)(int channel)) {
    on_channel_finished = callback;
}

void test::reset_scripted_mixer() {
    mixer = {};
    channels = {};
    on_channel_finished = nullptr;
}

}  // namespace keldrave
