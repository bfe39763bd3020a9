// Commands on the music and the sound effects.
#pragma once

#include <array>
#include <optional>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "core/audio/music.h"
#include "core/audio/sound.h"
#include "data/general/general_data.h"
#include "script/command_state.h"

namespace keldrave::commands {

// The stored volume is applied once the song has changed, so a volume that a script set earlier
// holds for the new song too.
inline void play_song(int song) {
    change_song(song);
    set_music_volume(music_volume);
}

// Scripts count the volume from 0 to 255.
inline int volume_as_byte() {
    return music_volume * (255 / max_music_volume);
}

// The division rounds down, so neighbouring bytes can give the same volume, and volume_as_byte
// need not return the number that was written.
inline void set_volume_from_byte(int volume) {
    music_volume = clamp_byte(volume) / (max_music_volume + 1);
    set_music_volume(music_volume);
}

// The first load into a valid slot switches slot mode on, and from then on the commands below take
// their number as a slot and not as a sound. Sound 5 is kept as 6, which leaves 0 to mark an empty
// slot.
inline void load_sound_slot(int slot, int sound) {
    if (!is_index(slot, script_sfx_slots)) return;
    script_sfx_mode = true;
    script_sfx_slots[slot] = plus_1(sound);
}

// The emptied slot reads as 0 - 1 = -1, which find_sound turns into no sound. Slot mode stays on.
inline void free_sound_slot(int slot) {
    if (is_index(slot, script_sfx_slots)) script_sfx_slots[slot] = 0;
}

inline int sound_slot_count() {
    return script_sfx_mode ? static_cast<int>(script_sfx_slots.size()) : 0;
}

// A number that is no slot means sound 0.
inline int script_sound_number(int sound_or_slot) {
    if (!script_sfx_mode) return sound_or_slot;
    return is_index(sound_or_slot, script_sfx_slots) ? minus_1(script_sfx_slots[sound_or_slot]) : 0;
}

// The commands that start, silence or query a sound all look it up here, so a number outside
// 0..last_sound does not reach the audio functions.
inline std::optional<int> find_sound(int sound_or_slot) {
    const int sound = script_sound_number(sound_or_slot);
    if (!in_range(sound, 0, gen[Gen::last_sound])) return std::nullopt;
    return sound;
}

// What starting, pausing and stopping yield, whether or not the game has that sound.
constexpr int sound_done = truth_value(true);

// Without `restart`, the sound is not stopped before play_sound is called.
inline int start_sound(int sound_or_slot, bool loop, bool restart) {
    if (const auto sound = find_sound(sound_or_slot)) {
        if (restart) stop_sound(*sound);
        play_sound(*sound, loop);
    }
    return sound_done;
}

template <void (*silence)(int)>
int silence_sound(int sound_or_slot) {
    if (const auto sound = find_sound(sound_or_slot)) silence(*sound);
    return sound_done;
}

// The optional is tested before it is read, so a missing sound yields false.
inline int sound_is_playing(int sound_or_slot) {
    const auto sound = find_sound(sound_or_slot);
    return truth_value(sound && sound_playing(*sound));
}

constexpr std::array audio_commands = {
    entry<CommandId::play_song, play_song>,
    entry<CommandId::stop_song, stop_song>,
    entry<CommandId::current_song, value_of<current_song>>,
    entry<CommandId::music_volume, volume_as_byte>,
    entry<CommandId::set_music_volume, set_volume_from_byte>,
    entry<CommandId::load_sound_slot, load_sound_slot>,
    entry<CommandId::free_sound_slot, free_sound_slot>,
    entry<CommandId::sound_slot_count, sound_slot_count>,
    entry<CommandId::play_sound, start_sound>,
    entry<CommandId::pause_sound, silence_sound<pause_sound>>,
    entry<CommandId::stop_sound, silence_sound<stop_sound>>,
    entry<CommandId::sound_is_playing, sound_is_playing>,
};

}  // namespace keldrave::commands
