/*
 * Turns song numbers into files and passes the rest on to the song player. Only change_song and
 * stop_song keep `current_song` up to date.
 */
#include "core/audio/music.h"

#include "core/audio/audio_files.h"
#include "core/audio/song_player.h"

namespace keldrave {

int current_song = no_song;
int music_volume = 0;

void change_song(int n) {
    if (n == current_song) {
        resume_music();
        return;
    }
    play_song_by_number(n);
    // Set even when song `n` has no file; asking for it again then only resumes what was loaded
    // before.
    current_song = n;
}

void stop_song() {
    current_song = no_song;
    halt_music();
}

void play_song_by_number(int n) {
    const Path file = song_file(n);
    if (!file.empty()) play_song_file(file);
}

void play_song_file(const Path& file) {
    audio_play_song(file, music_file_type(file));
}

void halt_music() {
    audio_halt_music();
}

void resume_music() {
    audio_resume_music();
}

int get_music_volume() {
    return audio_get_music_volume();
}

void set_music_volume(int level) {
    audio_set_music_volume(level);
}

void fade_music_volume(int level) {
    audio_fade_music_volume(level);
}

}  // namespace keldrave
