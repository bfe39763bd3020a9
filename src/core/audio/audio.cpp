#include "core/audio/audio.h"

#include "core/audio/song_player.h"
#include "core/audio/sound_slots.h"

namespace keldrave {

void init_music() {
    audio_init_music();
    audio_init_sound();
}

void init_sound() {
    init_music();
}

void shutdown_music() {
    // The effects go first: their samples belong to the mixer.
    audio_shutdown_sound();
    audio_shutdown_music();
}

void shutdown_sound() {
    shutdown_music();
}

}  // namespace keldrave
