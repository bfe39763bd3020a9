/*
 * Keeps loaded effects in a fixed set of slots, where a slot's index is also the mixer channel it
 * plays on. Playing an effect by number finds its slot or loads its file into one, and a finished
 * effect stays loaded until its slot is needed or freed. Until audio_init_sound has opened the
 * mixer nothing can be loaded, so the other calls find no slot and do nothing. The mixer's thread
 * shares only the `playing` flags.
 */
#include "core/audio/sound_slots.h"

#include <array>
#include <atomic>
#include <utility>

#include "core/audio/audio_files.h"
#include "core/audio/song_player.h"
#include "core/backend/mixer.h"
#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/files/files.h"
#include "core/files/letter_case.h"

namespace keldrave {
namespace {

// 500 times 1024 bytes; a file of exactly this size is still accepted.
constexpr int max_effect_file_size = 512000;

struct SoundSlot {
    Chunk chunk;  // null while the slot is not in use
    int effect = 0;
    bool paused = false;
    std::atomic<bool> playing = false;  // also cleared by the mixer's thread
};

std::array<SoundSlot, mixer_channels> slots;
int reuse_cursor = 0;
bool sound_open = false;

// Runs on the mixer's thread, so it touches nothing but the atomic flag. The samples stay loaded
// for the next play.
void audio_channel_finished(int channel) {
    if (is_index(channel, slots)) slots[channel].playing = false;
}

// The mixer would render it whole, and a few bytes of MIDI can last for weeks.
bool is_midi(const Path& file) {
    return BinaryFile(file).read_text(4) == "MThd";
}

bool is_used(int slot) {
    return is_index(slot, slots) && slots[slot].chunk;
}

// Takes an empty slot if there is one, and otherwise unloads an effect that is neither playing nor
// paused. Empty when all slots are busy.
std::optional<int> audio_pick_sound_slot() {
    for (int slot = 0; slot < mixer_channels; ++slot) {
        if (!is_used(slot)) return slot;
    }
    for (int tried = 0; tried < mixer_channels; ++tried) {
        // The cursor moves on before it looks and keeps its place between calls, so reuse goes
        // round the slots. From 0 with all of them idle, slot 1 goes first, then slot 2.
        reuse_cursor = (reuse_cursor + 1) % mixer_channels;
        if (slots[reuse_cursor].playing || slots[reuse_cursor].paused) continue;
        audio_unload_slot(reuse_cursor);
        return reuse_cursor;
    }
    return std::nullopt;
}

// Unless `by` is SoundBy::effect, `n` is itself a slot's index, and may be out of range.
std::optional<int> find_slot(int n, SoundBy by) {
    if (by == SoundBy::effect) return audio_sound_slot(n);
    return is_used(n) ? std::optional(n) : std::nullopt;
}

std::optional<int> find_playing_slot(int n, SoundBy by) {
    const std::optional<int> slot = find_slot(n, by);
    return slot && slots[*slot].playing ? slot : std::nullopt;
}

}  // namespace

void audio_init_sound() {
    if (sound_open) return;
    // Music and effects share one mixer, so this may find it already open.
    audio_init_music();
    sound_open = audio_is_open();
    if (sound_open) mixer_on_channel_finished(audio_channel_finished);
}

void audio_shutdown_sound() {
    for (int slot = 0; slot < mixer_channels; ++slot) audio_unload_slot(slot);
    sound_open = false;
}

// Does not look whether effect `n` is loaded already; audio_load_effect does that first.
std::optional<int> LoadSound(const Path& file, int n) {
    if (!sound_open || !file_exists(file)) return std::nullopt;
    if (file_length(file) > max_effect_file_size) {
        debug_log("Sound effect file too large (>500k): {}", file.string());
        return std::nullopt;
    }
    if (is_midi(file)) return std::nullopt;
    // Loaded before a slot is picked, so a file that the mixer cannot read does not push out
    // another effect.
    Chunk chunk = mixer_load_chunk(resolve_case(file));
    if (!chunk) return std::nullopt;
    const std::optional<int> slot = audio_pick_sound_slot();
    if (!slot) {
        debug_log("LoadSound(\"{}\", {}) no more sound slots available", file.string(), n);
        return std::nullopt;
    }
    slots[*slot].chunk = std::move(chunk);
    slots[*slot].effect = n;
    return slot;
}

std::optional<int> audio_sound_slot(int n) {
    for (int slot = 0; slot < mixer_channels; ++slot) {
        if (is_used(slot) && slots[slot].effect == n) return slot;
    }
    return std::nullopt;
}

std::optional<int> audio_load_effect(int n) {
    const std::optional<int> slot = audio_sound_slot(n);
    return slot ? slot : LoadSound(sound_effect_file(n), n);
}

void audio_unload_slot(int slot) {
    // Covers an index out of range too, so callers need not check.
    if (!is_used(slot)) return;
    slots[slot].chunk.reset();
    slots[slot].paused = false;
    slots[slot].playing = false;
}

// One number can fill several slots through LoadSound. Each pass empties one, so the loop ends.
void audio_free_sound(int n) {
    while (const std::optional<int> slot = audio_sound_slot(n)) audio_unload_slot(*slot);
}

void audio_play_sound(int n, bool loop, SoundBy by) {
    // Only an effect's number can bring in a file; a slot's index must name a loaded one.
    const std::optional<int> channel =
        by == SoundBy::effect ? audio_load_effect(n) : find_slot(n, by);
    if (!channel) return;
    SoundSlot& slot = slots[*channel];
    // A paused effect still has `playing` set, so after resuming it the exchange below returns
    // true and nothing restarts. `loop` has no effect then.
    if (std::exchange(slot.paused, false)) mixer_resume_channel(*channel);
    // Marked beforehand, because a short effect may have finished by the time the mixer returns.
    if (slot.playing.exchange(true)) return;
    // If the mixer refuses, no finish will be reported, so the mark is taken back here.
    if (!mixer_play_chunk(*channel, *slot.chunk, loop)) slot.playing = false;
}

void audio_pause_sound(int n, SoundBy by) {
    const std::optional<int> slot = find_playing_slot(n, by);
    if (!slot || slots[*slot].paused) return;
    // `playing` stays set, which keeps the slot from being reused and lets audio_stop_sound find
    // it.
    slots[*slot].paused = true;
    mixer_pause_channel(*slot);
}

void audio_stop_sound(int n, SoundBy by) {
    const std::optional<int> slot = find_playing_slot(n, by);
    if (!slot) return;
    mixer_halt_channel(*slot);
    slots[*slot].playing = false;
    // Left set, this would keep the slot from being reused, and the next play would resume a
    // channel that was halted.
    slots[*slot].paused = false;
}

bool audio_sound_playing(int n, SoundBy by) {
    return find_playing_slot(n, by).has_value();
}

}  // namespace keldrave
