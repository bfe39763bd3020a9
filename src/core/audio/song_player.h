// What lies behind audio.h and music.h: whether the mixer is open, its song and its volumes.
#pragma once

#include "core/audio/audio_files.h"
#include "core/base/path.h"

namespace keldrave {

// After one failure it never tries again.
void audio_init_music();

// Also deletes the MIDI files that BAM songs were converted to.
void audio_shutdown_music();

bool audio_is_open();

// Forgets the mixer's state, even a failure to open, as a new process finds it. The caller has
// shut audio down, and the back-end's mixer starts afresh with it.
void audio_forget_player();

void audio_play_song(const Path& file, MusicType type);
void audio_halt_music();
void audio_resume_music();

// Levels are 0..15. A digital song, which is any but a MIDI one, has a level apart.
int audio_get_music_volume();
void audio_set_music_volume(int level);
void audio_fade_music_volume(int level);

}  // namespace keldrave
