// How a failed check prints the player's types. Every test that compares them includes this.
#pragma once

#include <ostream>

#include "core/base/geometry.h"

namespace keldrave {

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace keldrave
