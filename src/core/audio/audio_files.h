// The files of songs and sound effects, and what their names say about them.
#pragma once

#include "core/base/path.h"

namespace keldrave {

enum class MusicType {
    unknown = 0,
    bam = 1,
    midi = 2,
    mod = 4,
    ogg = 8,
    mp3 = 16,
    xm = 32,
    it = 64,
    s3m = 128,
    wav = 256,
};

// By the extension; a number stands for BAM, as in the oldest games. Logs one that it doesn't know.
MusicType music_file_type(const Path& file);

// The game's file for a song or an effect; empty when it has none.
Path song_file(int n);
Path sound_effect_file(int n);

}  // namespace keldrave
