/*
 * Plays songs and effects through a mixer that records what it is asked to do, and checks files,
 * volumes, repeats and slots against that record. OpenAudio keeps the audio open for as long as it
 * lives, so its scope decides when songs end and converted files go. Music and sound share one
 * device. A song's number is kept apart from what is really running, so both are checked.
 */
#include "core/audio/audio.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "core/audio/audio_files.h"
#include "core/audio/music.h"
#include "core/audio/sound.h"
#include "core/backend/clock.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "gamebuilder/music.h"
#include "support/backend/mixer.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/mishaps.h"
#include "support/open_audio.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Song 0 is MIDI, songs 1 and 2 are recordings, and sounds 0..9 last half a second each.
class Audio : public testing::Test {
    void SetUp() override {
        temp_dir = "temp";
        work_dir = "game";
        game_base = "game/old";
        for (const char* song : {"SONG0.MID", "song1.ogg", "song2.ogg"}) {
            put_file(work_file(song), "x");
        }
        for (int n = 0; n < 10; ++n) put_file(work_file("SFX" + std::to_string(n) + ".OGG"), "x");
    }
};

// Both halves share the device, so it is opened once. Closing forgets the volume of 3 and ends the
// repeating sound. After the reopening, 600 ms outlast the effect's half second.
TEST_F(Audio, OpensOnceAndAgainAfterClosing) {
    init_music();
    init_sound();
    EXPECT_EQ(mixer.attempts_to_open, 1);
    set_music_volume(3);
    play_sound(0, true);
    shutdown_music();
    shutdown_sound();
    EXPECT_FALSE(mixer.open);
    EXPECT_FALSE(sound_playing(0));

    const OpenAudio audio;
    EXPECT_EQ(get_music_volume(), 8);
    play_sound(0);
    sleep_ms(600);
    EXPECT_THAT(sounds_started(), ElementsAre(0, 0));
    EXPECT_FALSE(sound_playing(0));
}

// The failure is remembered: a second OpenAudio neither tries the device nor logs again. The song
// number is still kept.
TEST_F(Audio, WithoutADevicePlayGoesOnInSilence) {
    mixer.has_device = false;
    { const OpenAudio first_game; }
    const OpenAudio audio;
    change_song(0);
    fade_music_volume(4);
    play_sound(0);
    EXPECT_EQ(current_song, 0);
    EXPECT_FALSE(sound_playing(0));
    EXPECT_EQ(mixer.attempts_to_open, 1);
    EXPECT_THAT(mixer.songs, IsEmpty());
    EXPECT_THAT(mixer.volumes, IsEmpty());
    EXPECT_THAT(log_lines(), ElementsAre("Can't open audio"));
}

// Files are added from the least to the most preferred, so each new one must win over all before
// it: MIDI comes first for songs, OGG for effects.
TEST_F(Audio, TheFilesOfASongOrAnEffectHaveAnOrderOfPreference) {
    EXPECT_EQ(song_file(5), "");
    for (const char* name : {"old.5", "song5.bam", "song5.it", "song5.s3m", "song5.xm", "song5.mod",
                             "song5.ogg", "song5.mp3", "song5.mid"}) {
        put_file(work_file(name), "x");
        EXPECT_EQ(song_file(5), work_file(name));
    }
    for (const char* name : {"sfx15.wav", "sfx15.mp3", "sfx15.ogg"}) {
        put_file(work_file(name), "x");
        EXPECT_EQ(sound_effect_file(15), work_file(name));
    }
}

// Case does not matter, and a plain number counts as BAM, but not with a leading zero. The empty
// name and the folders, game being the fixture's own, are unknown without a message.
TEST_F(Audio, TheExtensionGivesTheType) {
    EXPECT_EQ(music_file_type("a.S3M"), MusicType::s3m);
    EXPECT_EQ(music_file_type("a.12"), MusicType::bam);
    for (const char* name : {"", "game", "a.mid/", "a.05", "a"}) {
        EXPECT_EQ(music_file_type(name), MusicType::unknown) << name;
    }
    EXPECT_THAT(log_lines(), ElementsAre("unknown format: a.05 - 05", "unknown format: a - "));
}

// Song 77 has no file: it becomes the current song while 1 plays on. A file that exists but cannot
// be loaded leaves silence instead. After stop_song the same number starts afresh.
TEST_F(Audio, TheCurrentSongIsNotRestarted) {
    const OpenAudio audio;
    for (const int song : {0, 0, 1, 77}) change_song(song);
    EXPECT_EQ(current_song, 77);
    EXPECT_EQ(running_song(), 1);
    stop_song();
    EXPECT_EQ(running_song(), std::nullopt);
    change_song(1);
    EXPECT_THAT(songs_started(), ElementsAre(0, 1, 1));

    put_file("game/song3.xm", "");
    change_song(3);
    EXPECT_EQ(running_song(), std::nullopt);
    EXPECT_THAT(log_lines(), ElementsAre("Could not load song game/song3.xm"));
}

TEST_F(Audio, ABamSongIsConvertedOnceAndDeletedAtTheEnd) {
    // The file has 5000 bytes, 1388 in hexadecimal, and the last three digits appear in the
    // converted file's name.
    put_file("game/song3.bam", "CBMF" + std::string(4996, '\x80'));
    const Path converted = "temp/song3.bam-388.bmd";
    {
        const OpenAudio audio;
        play_song_by_number(3);
        EXPECT_TRUE(file_bytes(converted).starts_with("MThd"));
        EXPECT_EQ(mixer.volume, 72);
        // The changed content shows whether the second play converts the song again. It must not.
        put_file(converted, "kept");
        play_song_by_number(3);
        EXPECT_EQ(file_bytes(converted), "kept");
    }
    EXPECT_FALSE(file_exists(converted));
}

// Both songs are valid, so only their length can be the reason to refuse them. A file of exactly
// max_lump_bytes is still loaded.
TEST_F(Audio, ASongLongerThanAnyLumpIsNotLoadedNorConverted) {
    const builder::Voice voice{.notes = builder::notes("C4")};
    const std::pair<const char*, std::string> songs[] = {
        {"game/song3.mid", builder::midi_song("", {voice}).content},
        {"game/song4.bam", builder::bam_song("", {voice}).content}};
    for (const auto& [file, content] : songs) {
        put_file(file, content);
        std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
    }
    put_file("game/song5.mid", builder::midi_song("", {voice}).content);
    std::filesystem::resize_file("game/song5.mid", max_lump_bytes);
    // A process of its own keeps the memory of other tests out of the measurement. The limit of 32
    // MiB is far below the 1 GiB of either file, so neither can have been read whole.
    in_another_process([] {
        const OpenAudio audio;
        EXPECT_LT(memory_taken([] {
                      for (const int song : {0, 3, 4}) change_song(song);
                  }),
                  32 << 20);
        EXPECT_EQ(running_song(), std::nullopt);
        EXPECT_THAT(songs_started(), ElementsAre(0));
        EXPECT_THAT(log_lines(), ElementsAre("Could not load song game/song3.mid",
                                             "Could not load song game/song4.bam"));
        EXPECT_FALSE(file_exists("temp/song4.bam-0.bmd"));
        change_song(5);
        EXPECT_EQ(running_song(), 5);
    });
}

// A song that ends the moment it starts would repeat without any time passing, so it is played
// once, and it still counts as running. This must be found out from the content, as song 7 has the
// name of a recording.
TEST_F(Audio, SongsRepeatWithoutEndButOneThatTakesNoTimePlaysOnce) {
    const builder::Voice voice{.notes = builder::notes("C4")};
    put_file("game/song3.mid", builder::midi_song("", {voice}).content);
    put_file("game/song4.bam", builder::bam_song("", {voice}).content);
    const std::string timeless = "MThd" + bytes({0, 0, 0, 6, 0, 0, 0, 1, 0, 96}) + "MTrk" +
                                 bytes({0, 0, 0, 4, 0, 0xFF, 0x2F, 0});
    put_file("game/song5.mid", timeless);
    put_file("game/song6.bam", "CBMF");
    put_file("game/song7.ogg", timeless);  // the mixer goes by the content
    const OpenAudio audio;
    for (const auto& [song, repeats] : {std::pair(0, true),
                                        {1, true},
                                        {3, true},
                                        {4, true},
                                        {5, false},
                                        {6, false},
                                        {7, false}}) {
        change_song(song);
        EXPECT_EQ(running_song(), song);
        EXPECT_EQ(mixer.song_repeats, repeats) << song;
    }
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(Audio, MidiAndRecordedSongsHaveVolumesOfTheirOwn) {
    const OpenAudio audio;
    change_song(1);
    EXPECT_EQ(get_music_volume(), 15);
    set_music_volume(1);
    change_song(0);
    EXPECT_EQ(get_music_volume(), 8);
    change_song(2);
    EXPECT_EQ(get_music_volume(), 1);
    stop_song();
    EXPECT_EQ(get_music_volume(), 8);
    set_music_volume(0);
    change_song(1);
    // Level v reaches the mixer as (v + 1) * 8, and 0 as 0, so 15 gives 128 and 8 gives 72. With
    // no song running the MIDI volume counts. Setting 0 then silences recordings too, hence the
    // last 0 where song 1 would have had 16.
    EXPECT_THAT(mixer.volumes, ElementsAre(128, 16, 72, 16, 0, 0));
}

TEST_F(Audio, ASongThatFollowsAFadeInIsHeard) {
    const OpenAudio audio;
    set_music_volume(0);
    change_song(1);
    fade_music_volume(5);
    // Song 2 is a recording and song 0 is MIDI. The rise from 0 must lift both volumes, or one of
    // them would stay silent; level 5 gives 48.
    for (const int song : {2, 0}) {
        change_song(song);
        EXPECT_EQ(mixer.volume, 48) << song;
    }
}

TEST_F(Audio, AFadeStepsThroughBothEnds) {
    const OpenAudio audio;
    const double start = clock_seconds();
    fade_music_volume(5);
    fade_music_volume(5);
    // The first fade sends levels 8, 7, 6 and 5, both ends included, and the second sends 5 once
    // more. These five steps take 10 ms each.
    EXPECT_THAT(mixer.volumes, ElementsAre(72, 64, 56, 48, 48));
    EXPECT_NEAR(clock_seconds() - start, 0.05, 0.004);
    // The target is cut to the highest level, 15; stepping all the way to this number would take
    // months.
    fade_music_volume(2000000000);
    EXPECT_EQ(mixer.volume, 128);
}

TEST_F(Audio, AnEffectRestartsOnlyAfterItHasEnded) {
    const OpenAudio audio;
    play_sound(0);
    play_sound(1, true);
    pause_sound(0);
    sleep_ms(600);
    // A paused effect counts as playing, because it has not ended. Playing it again resumes it
    // without a new start, which is why 0 appears only twice in the list below.
    EXPECT_TRUE(sound_playing(0));
    play_sound(0);
    play_sound(1);
    sleep_ms(600);
    EXPECT_FALSE(sound_playing(0));
    EXPECT_TRUE(sound_playing(1));
    stop_sound(1);
    EXPECT_FALSE(sound_playing(1));
    play_sound(0);
    EXPECT_THAT(sounds_started(), ElementsAre(0, 1, 0));
    free_sound(0);
    EXPECT_FALSE(sound_playing(0));
}

TEST_F(Audio, SilentSlotsAreReusedInTurn) {
    const OpenAudio audio;
    // There are eight slots, so the ninth effect finds none. Effect 2 repeats and keeps its slot
    // throughout.
    for (int n = 0; n < 9; ++n) play_sound(n, n == 2);
    EXPECT_THAT(log_lines(),
                ElementsAre(R"(LoadSound("game/sfx8.ogg", 8) no more sound slots available)"));
    sleep_ms(600);
    play_sound(1);
    pause_sound(1);
    stop_sound(1);
    play_sound(8);
    play_sound(9);
    // After the pause effect 1 returns to its own channel 1. Effect 8 then takes that channel over
    // once it is stopped, and effect 9 passes by the busy 2 and gets 3.
    EXPECT_THAT(mixer.sound_channels, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 1, 1, 3));
}

TEST_F(Audio, LargeBrokenAndMissingEffectsAreNotPlayed) {
    const OpenAudio audio;
    // The limit is 500 * 1024 = 512000 bytes: a file of just that size is played, and one byte
    // more is refused with a message. The empty, broken and missing ones are passed over without
    // any.
    put_file("game/sfx20.mp3", std::string(512000, 'x'));
    put_file("game/sfx21.wav", std::string(512001, 'x'));
    put_file("game/sfx22.wav", "");
    put_file("game/sfx23.wav", "MThd");
    for (const int n : {20, 21, 22, 23, 24, -1}) play_sound(n);
    EXPECT_THAT(sounds_started(), ElementsAre(20));
    EXPECT_THAT(log_lines(), ElementsAre("Sound effect file too large (>500k): game/sfx21.wav"));
}

}  // namespace
}  // namespace keldrave::test
