/*
 * Passes each call on to the sound slots, with `n` marked as an effect's number where the slots
 * could also take it for a slot's.
 */
#include "core/audio/sound.h"

#include "core/audio/sound_slots.h"

namespace keldrave {

void play_sound(int n, bool loop) {
    audio_play_sound(n, loop, SoundBy::effect);
}

void stop_sound(int n) {
    audio_stop_sound(n, SoundBy::effect);
}

void pause_sound(int n) {
    audio_pause_sound(n, SoundBy::effect);
}

bool sound_playing(int n) {
    return audio_sound_playing(n, SoundBy::effect);
}

void free_sound(int n) {
    audio_free_sound(n);
}

}  // namespace keldrave
