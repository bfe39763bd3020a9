// The game's music: one song at a time, looping without end.
#pragma once

#include "core/base/path.h"

namespace keldrave {

constexpr int no_song = -1;
constexpr int max_music_volume = 15;

// The song that the game asked for last, or `no_song`.
extern int current_song;

// The volume that the player chose, 0..15. Fades come back to it.
extern int music_volume;

// Plays song `n`, but does not restart it when it is the current one.
void change_song(int n);
void stop_song();

// These four leave `current_song` alone. A number that has no file changes nothing.
void play_song_by_number(int n);
void play_song_file(const Path& file);
void halt_music();
void resume_music();

// The volume that is heard now, 0..15. MIDI songs and recorded ones each remember their own.
int get_music_volume();
void set_music_volume(int level);

// Goes there one level every 10 ms, and returns when it has arrived.
void fade_music_volume(int level);

}  // namespace keldrave
