// Audio for a test that does not run the whole program.
#pragma once

#include "core/audio/audio.h"

namespace keldrave::test {

// Keeps audio open for as long as it lives.
struct OpenAudio {
    OpenAudio() { init_music(); }
    ~OpenAudio() { shutdown_music(); }
    OpenAudio(const OpenAudio&) = delete;
    OpenAudio& operator=(const OpenAudio&) = delete;
};

}  // namespace keldrave::test
