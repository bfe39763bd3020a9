/*
 * Steers SDL's sound into a file through the environment, then searches that file for a loud
 * sample.
 */
#include "support/recording.h"

#include <cstdlib>

#include "core/files/binary_file.h"
#include "core/files/fields.h"

namespace keldrave::test {

void record_audio() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording_file, 1);
}

bool sound_was_heard() {
    constexpr int audible = 500;
    BinaryFile recording(recording_file);
    // A sample takes two bytes, and the search stops at the first loud one.
    for (auto left = recording.size() / 2; left > 0; --left) {
        if (std::abs(read_word(recording)) > audible) return true;
    }
    return false;
}

}  // namespace keldrave::test
