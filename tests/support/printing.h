// How a failed check prints the player's types. The build includes this in every test file.
#pragma once

#include <ostream>

#include "core/base/geometry.h"

namespace keldrave {

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace keldrave
