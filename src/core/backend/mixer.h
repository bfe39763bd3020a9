// The audio mixer: one song, and a sound effect on each of eight channels. Everything but
// `mixer_open` needs an open mixer.
#pragma once

#include <memory>

#include "core/base/path.h"

namespace keldrave {

constexpr int mixer_channels = 8;
constexpr int mixer_full_volume = 128;

// False when there is no audio device.
bool mixer_open();

// Every chunk must have been released before.
void mixer_close();

enum class SongRepeat { without_end, once };

// Drops the current song, then loads this one and plays it. False when it won't load.
bool mixer_play_song(const Path& file, SongRepeat repeat);
void mixer_free_song();

// A halted song stays loaded, but resuming does not start it again.
void mixer_halt_song();
void mixer_resume_song();

// 0..mixer_full_volume.
int mixer_song_volume();
void mixer_set_song_volume(int volume);

// A decoded sound effect. Releasing it stops the channels that play it.
struct MixerChunk;
struct FreeChunk {
    void operator()(MixerChunk* chunk) const;
};
using Chunk = std::unique_ptr<MixerChunk, FreeChunk>;

// Null when the file won't load.
Chunk mixer_load_chunk(const Path& file);

bool mixer_play_chunk(int channel, MixerChunk& chunk, bool loop);
void mixer_pause_channel(int channel);
void mixer_resume_channel(int channel);
void mixer_halt_channel(int channel);

// Until the mixer closes, `callback` hears of every channel that ends or is halted. It may be
// called on the mixer's own thread.
void mixer_on_channel_finished(void (*callback)(int channel));

}  // namespace keldrave
