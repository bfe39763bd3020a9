/*
 * Looks up a sprite type's record layout and builds the name of its lump, both from the type's
 * number.
 */
#include "core/video/sprite_format.h"

#include <array>

#include <fmt/core.h>

#include "core/base/enum_array.h"
#include "core/base/numbers.h"
#include "core/files/game_paths.h"

namespace keldrave {

SpriteFormat sprite_format(SpriteType type) {
    // In the order of SpriteType, whose number is the index, so a new type needs its row at the
    // matching place.
    static constexpr auto formats = std::to_array<SpriteFormat>({
        {32, 40, 8},  // hero
        {34, 34, 1},  // small enemy
        {50, 50, 1},  // medium enemy
        {80, 80, 1},  // large enemy
        {20, 20, 8},  // walkabout
        {24, 24, 2},  // weapon
        {50, 50, 3},  // attack
    });
    return entry_or(formats, to_int(type));
}

Path sprite_file(SpriteType type) {
    return game_lump(fmt::format(".pt{}", to_int(type)));
}

}  // namespace keldrave
