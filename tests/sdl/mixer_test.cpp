// The real mixer, with SDL's disk driver writing what would be heard to a file.

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include <gmock/gmock.h>

#include "core/audio/audio.h"
#include "core/audio/music.h"
#include "core/audio/sound.h"
#include "core/base/numbers.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "support/files.h"

// The synthesizer loads its sound font on OpenMP threads, whose locks ThreadSanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libgomp.so";
}

namespace keldrave::test {
namespace {

constexpr int audible = 500;

class RealMixer : public testing::Test {
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "heard.raw", 1);
        setenv("SDL_DISKAUDIODELAY", "20", 1);
        temp_dir = "temp";
        work_dir = "game";
    }
};

int loudest_sample() {
    BinaryFile output("heard.raw");
    int loudest = 0;
    for (auto left = output.size() / 2; left > 0; --left) {
        loudest = larger(loudest, std::abs(read_word(output)));
    }
    return loudest;
}

bool eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 1000 && !condition(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

// A tenth of a second of a square wave, in 16-bit mono at 22,050 Hz.
std::string beep() {
    std::string samples;
    for (int i = 0; i < 2205; ++i) samples += words({i / 25 % 2 == 0 ? 8000 : -8000});
    return "RIFF" + words({36 + 4410, 0}) + "WAVEfmt " +
           words({16, 0, 1, 1, 22050, 0, 44100, 0, 2, 16}) + "data" + words({4410, 0}) + samples;
}

TEST_F(RealMixer, ABamSongIsHeardEvenAfterSongsThatTakeNoTime) {
    put_file("game/song0.bam", "CBMF");
    put_file("game/song2.mid",
             "MThd" + bytes({0, 0, 0, 6, 0, 0, 0, 1, 0, 37}) + "MTrk" + bytes({0, 0, 0, 99, 0}));
    put_file("game/SONG1.BAM", "CBMF" + bytes({0x10, 60, 0x11, 64, 0x8F, 0x20, 0x21}));
    const OpenAudio audio;
    for (const int song : {0, 2}) {
        change_song(song);
        const auto so_far = file_length("heard.raw");
        ASSERT_TRUE(eventually([&] { return file_length("heard.raw") > so_far + 50000; }));
    }
    EXPECT_LT(loudest_sample(), audible);

    set_music_volume(max_music_volume);
    change_song(1);
    EXPECT_TRUE(eventually([] { return loudest_sample() > audible; }));
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

TEST_F(RealMixer, AnEffectIsHeardAndEndsInEveryGame) {
    put_file("game/SFX0.WAV", beep());
    put_file("game/sfx1.ogg", "not a sound");
    put_file("game/song0.ogg", "not a song");
    for (int game = 0; game < 2; ++game) {
        const OpenAudio audio;
        play_song_by_number(0);
        play_sound(1);
        EXPECT_FALSE(sound_playing(1));
        play_sound(0);
        EXPECT_TRUE(eventually([] { return !sound_playing(0) && loudest_sample() > audible; }));
        play_sound(0, true);
        EXPECT_TRUE(sound_playing(0));
    }
    EXPECT_THAT(log_lines(), testing::ElementsAre("Could not load song game/song0.ogg",
                                                  "Could not load song game/song0.ogg"));
}

TEST_F(RealMixer, AMissingDeviceIsOnlyLogged) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    put_file("game/sfx0.wav", beep());
    const OpenAudio audio;
    play_sound(0);
    EXPECT_THAT(log_lines(), testing::ElementsAre("Can't open audio"));
}

}  // namespace
}  // namespace keldrave::test
