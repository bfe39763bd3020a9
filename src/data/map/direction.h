// The four ways that a walker can face on a map.
#pragma once

#include "core/base/enum_array.h"
#include "core/base/numbers.h"

namespace keldrave {

enum class Direction { up, right, down, left };

constexpr int direction_count = 4;

// The direction that a file or a script means by a number. Numbers outside 0..3 wrap around.
constexpr Direction to_direction(int number) {
    return static_cast<Direction>(floor_mod(number, direction_count));
}

// A script may store a hero's direction as any number, to read it back as such. Where it is used as
// one of the four ways, it is taken modulo 4.
constexpr Direction as_stored(int number) {
    return static_cast<Direction>(number);
}

constexpr Direction wrapped(Direction direction) {
    return to_direction(to_int(direction));
}

constexpr Direction turned_right(Direction direction) {
    return to_direction(to_int(direction) + 1);
}

constexpr Direction turned_left(Direction direction) {
    return to_direction(to_int(direction) - 1);
}

constexpr Direction opposite(Direction direction) {
    return turned_right(turned_right(direction));
}

}  // namespace keldrave
