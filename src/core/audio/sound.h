// The game's sound effects, by number. Up to eight play at once.
#pragma once

namespace keldrave {

// Resumes a paused effect, and does not restart one that is playing.
void play_sound(int n, bool loop = false);
void stop_sound(int n);
void pause_sound(int n);

// A paused effect counts as playing.
bool sound_playing(int n);

// Stops the effect and releases its samples.
void free_sound(int n);

}  // namespace keldrave
