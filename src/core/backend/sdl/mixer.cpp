/*
 * Plays one song and a number of sound chunks at a time through SDL_mixer. The current song is
 * owned here, while a loaded chunk belongs to whoever holds its Chunk. mixer_open must have
 * succeeded before songs or chunks are loaded and played, and mixer_close undoes it.
 */
#include "core/backend/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace keldrave {

struct MixerChunk {
    Mix_Chunk* samples = nullptr;
};

namespace {

constexpr int sample_rate = 22050;
constexpr int stereo = 2;
// Counted in sample frames: 4096 at 22050 a second are about 186 ms of sound in each buffer.
constexpr int buffer_samples = 4096;
constexpr int without_end = -1;
// For songs only, where SDL_mixer counts the times played; for chunks it counts the extra repeats.
constexpr int once = 1;

// Channel numbers and volumes are handed to SDL_mixer unconverted, so both scales must agree.
static_assert(mixer_channels == MIX_CHANNELS && mixer_full_volume == MIX_MAX_VOLUME);

struct FreeSong {
    void operator()(Mix_Music* song) const { Mix_FreeMusic(song); }
};

std::unique_ptr<Mix_Music, FreeSong> song;

// The window may be using the rest of SDL.
void stop_audio_subsystem() {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

bool mixer_open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(sample_rate, AUDIO_S16LSB, stereo, buffer_samples) == 0) return true;
    stop_audio_subsystem();
    return false;
}

void mixer_close() {
    // Closing halts the channels, which would call the callback once more for those still playing.
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    stop_audio_subsystem();
}

bool mixer_play_song(const Path& file, SongRepeat repeat) {
    // The old song goes first, so a file that fails to load leaves silence and not the previous
    // song.
    mixer_free_song();
    song.reset(Mix_LoadMUS(file.c_str()));
    if (!song) return false;
    if (Mix_PlayMusic(song.get(), repeat == SongRepeat::once ? once : without_end) != 0) {
        mixer_free_song();
    }
    return song != nullptr;
}

void mixer_free_song() {
    song.reset();
}

void mixer_halt_song() {
    Mix_HaltMusic();
}

void mixer_resume_song() {
    Mix_ResumeMusic();
}

int mixer_song_volume() {
    // A negative volume changes nothing and merely returns the current one.
    constexpr int only_ask = -1;
    return Mix_VolumeMusic(only_ask);
}

void mixer_set_song_volume(int volume) {
    Mix_VolumeMusic(volume);
}

void FreeChunk::operator()(MixerChunk* chunk) const {
    Mix_FreeChunk(chunk->samples);
    delete chunk;
}

Chunk mixer_load_chunk(const Path& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (stream == nullptr) return nullptr;
    // Left to close the stream itself, the mixer forgets to when it doesn't know the format.
    Mix_Chunk* samples = Mix_LoadWAV_RW(stream, SDL_FALSE);
    SDL_RWclose(stream);
    return Chunk(samples == nullptr ? nullptr : new MixerChunk{samples});
}

bool mixer_play_chunk(int channel, MixerChunk& chunk, bool loop) {
    // Zero extra repeats play the chunk once; the last argument sets no time limit. A negative
    // result means that it could not be played.
    return Mix_PlayChannelTimed(channel, chunk.samples, loop ? without_end : 0, without_end) >= 0;
}

void mixer_pause_channel(int channel) {
    Mix_Pause(channel);
}

void mixer_resume_channel(int channel) {
    Mix_Resume(channel);
}

void mixer_halt_channel(int channel) {
    Mix_HaltChannel(channel);
}

void mixer_on_channel_finished(void (*callback)(int channel)) {
    Mix_ChannelFinished(callback);
}

}  // namespace keldrave
