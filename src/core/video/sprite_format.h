// The seven kinds of sprite, and the lumps ".pt0" to ".pt6" that hold them.
#pragma once

#include "core/base/path.h"

namespace keldrave {

enum class SpriteType { hero, small_enemy, medium_enemy, large_enemy, walkabout, weapon, attack };

// A lump is a run of records, each a set of equal frames at two pixels to the byte.
struct SpriteFormat {
    int width = 0;
    int height = 0;
    int frames = 0;

    constexpr int frame_bytes() const { return width * height / 2; }
    constexpr int record_bytes() const { return frames * frame_bytes(); }
};

// All zero for a number that is no sprite type.
SpriteFormat sprite_format(SpriteType type);

Path sprite_file(SpriteType type);

}  // namespace keldrave
