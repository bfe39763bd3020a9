// The real mixer, with SDL's disk driver writing what would be heard to a file.

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "core/audio/music.h"
#include "core/audio/sound.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "gamebuilder/music.h"
#include "sdl/tracker_modules.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/open_audio.h"
#include "support/recording.h"

// The synthesizer loads its sound font on OpenMP threads, whose locks ThreadSanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libgomp.so";
}

namespace keldrave::test {
namespace {

class RealMixer : public testing::Test {
    // The disk driver reads its delay, in milliseconds between buffers, when the device opens, so
    // this has to be set before a test creates its OpenAudio.
    void SetUp() override {
        record_audio();
        setenv("SDL_DISKAUDIODELAY", "20", 1);
        temp_dir = "temp";
        work_dir = "game";
        game_base = "game/game";
    }
};

std::string beep() {
    return builder::wav_sound("", builder::tone({.milliseconds = 200})).content;
}

// Songs 0 and 2 hold no notes: one is a bare header, the other a track that claims 99 bytes and
// has one. Playing them must neither stall the mixer nor make a sound.
TEST_F(RealMixer, ABamSongIsHeardEvenAfterSongsThatTakeNoTime) {
    put_file("game/song0.bam", "CBMF");
    put_file("game/song2.mid",
             "MThd" + bytes({0, 0, 0, 6, 0, 0, 0, 1, 0, 37}) + "MTrk" + bytes({0, 0, 0, 99, 0}));
    // The upper-case name also checks that a song is found whatever its case.
    put_file("game/SONG1.BAM", "CBMF" + bytes({0x10, 60, 0x11, 64, 0x8F, 0x20, 0x21}));
    const OpenAudio audio;
    for (const int song : {0, 2}) {
        change_song(song);
        // Measured after the song has changed, so the growth awaited below shows that the mixer
        // still delivers audio with this song playing.
        const auto so_far = file_length(recording_file);
        ASSERT_TRUE(eventually([&] { return file_length(recording_file) > so_far + 50000; }));
    }
    EXPECT_FALSE(sound_was_heard());

    set_music_volume(max_music_volume);
    change_song(1);
    EXPECT_TRUE(eventually(sound_was_heard));
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

TEST_F(RealMixer, AnEffectIsHeardAndEndsInEveryGame) {
    put_file("game/SFX0.WAV", beep());
    put_file("game/sfx1.ogg", "not a sound");
    put_file("game/song0.ogg", "not a song");
    // Each round opens and closes the audio. The first ends with a looped effect still playing,
    // and the second must start afresh all the same, which includes trying the broken song again
    // and logging it again.
    for (int game = 0; game < 2; ++game) {
        const OpenAudio audio;
        play_song_by_number(0);
        play_sound(1);
        EXPECT_FALSE(sound_playing(1));
        play_sound(0);
        EXPECT_TRUE(eventually([] { return !sound_playing(0) && sound_was_heard(); }));
        play_sound(0, true);
        EXPECT_TRUE(sound_playing(0));
    }
    EXPECT_THAT(log_lines(), testing::ElementsAre("Could not load song game/song0.ogg",
                                                  "Could not load song game/song0.ogg"));
}

TEST_F(RealMixer, AMissingDeviceIsOnlyLogged) {
    // SetUp has already run, so this choice of driver is the one in force when the audio opens.
    // Playing an effect without a device must add no second line to the log.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    put_file("game/sfx0.wav", beep());
    const OpenAudio audio;
    play_sound(0);
    EXPECT_THAT(log_lines(), testing::ElementsAre("Can't open audio"));
}

std::string bam() {
    return builder::bam_song("", {{.notes = builder::notes("C4:8 E4 G4")}}).content;
}

std::string midi() {
    return builder::midi_song("", {{.notes = builder::notes("C4:8 E4 G4")}}).content;
}

// The command has to read beep.wav and write a file named "encoded", both in the current folder. A
// missing encoder fails the test and shows the command.
std::string encoded_beep(const std::string& command) {
    put_file("beep.wav", beep());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return file_bytes("encoded");
}

std::string ogg() {
    return encoded_beep("oggenc --quiet beep.wav --output=encoded");
}

std::string mp3() {
    return encoded_beep("lame --quiet beep.wav encoded");
}

// The content is a function, not the bytes, because the parameters are built when the tests are
// registered. The encoders then run inside the test itself.
struct Format {
    std::string lump;
    std::string (*content)();
    void (*play)() = [] { play_song_by_number(1); };
};

void play_effect() {
    play_sound(1);
}

class RealFormats : public RealMixer, public testing::WithParamInterface<Format> {};

TEST_P(RealFormats, AreHeard) {
    put_file(work_dir / GetParam().lump, GetParam().content());
    const OpenAudio audio;
    GetParam().play();
    // Checked before the wait, so a file that fails to load is reported at once by its log line.
    ASSERT_THAT(log_lines(), testing::IsEmpty());
    EXPECT_TRUE(eventually(sound_was_heard));
}

// "game.1" is song 1 under the naming that puts the number in the extension; it is found through
// game_base.
INSTANTIATE_TEST_SUITE_P(
    , RealFormats,
    testing::Values(Format{"song1.mid", midi}, Format{"song1.bam", bam}, Format{"game.1", bam},
                    Format{"song1.mod", mod_module}, Format{"song1.xm", xm_module},
                    Format{"song1.s3m", s3m_module}, Format{"song1.it", it_module},
                    Format{"song1.ogg", ogg}, Format{"song1.mp3", mp3},
                    Format{"song.wav", beep, [] { play_song_file("game/song.wav"); }},
                    Format{"sfx1.wav", beep, play_effect}, Format{"sfx1.ogg", ogg, play_effect},
                    Format{"sfx1.mp3", mp3, play_effect}),
    [](const auto& format) {
        // Test names may not contain dots, so "song1.mid" becomes "song1_mid".
        std::string name = format.param.lump;
        std::ranges::replace(name, '.', '_');
        return name;
    });

}  // namespace
}  // namespace keldrave::test
