// What the scripted mixer has been asked to play. Nothing reaches it unless audio is open (declare
// an OpenAudio) and the game has the song's or effect's file. Any file that is not empty will load.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace keldrave::test {

struct MixerRecord {
    bool has_device = true;  // clear it to make opening fail
    int attempts_to_open = 0;
    bool open = false;

    // The names of the files, in the order in which they were started.
    std::vector<std::string> songs;
    std::vector<std::string> sounds;
    std::vector<int> sound_channels;

    bool song_running = false;
    bool song_repeats = false;  // without end, rather than once
    int volume = 128;           // of the song; level n is 8n + 8, and level 0 is 0
    std::vector<int> volumes;   // each that was set
};

extern MixerRecord mixer;

// The game's numbers for `mixer.songs` and `mixer.sounds`.
std::vector<int> songs_started();
std::vector<int> sounds_started();

// The number of the song that is running now, at whatever volume.
std::optional<int> running_song();

// For the virtual clock to call whenever it has moved. A WAV effect lasts as long as its samples,
// any other half a second.
void finish_due_sounds();

// A mixer that is closed and has played nothing, with its device.
void reset_scripted_mixer();

}  // namespace keldrave::test
