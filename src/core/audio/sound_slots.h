// What lies behind sound.h: eight slots, each of which keeps one effect loaded and plays it on the
// mixer channel of its own number. A slot that is silent is reused when a ninth effect is wanted.
#pragma once

#include <optional>

#include "core/base/path.h"

namespace keldrave {

void audio_init_sound();
void audio_shutdown_sound();

// Loads the file as effect `n` and returns its slot.
std::optional<int> LoadSound(const Path& file, int n);

// The slot that holds effect `n`. The second loads the effect when no slot does.
std::optional<int> audio_sound_slot(int n);
std::optional<int> audio_load_effect(int n);

void audio_unload_slot(int slot);
void audio_free_sound(int n);

// What the `n` of the following is the number of.
enum class SoundBy { effect, slot };

void audio_play_sound(int n, bool loop, SoundBy by);
void audio_pause_sound(int n, SoundBy by);
void audio_stop_sound(int n, SoundBy by);
bool audio_sound_playing(int n, SoundBy by);

}  // namespace keldrave
