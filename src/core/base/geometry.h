// Positions on the screen and on maps. X grows to the right and y downwards.
#pragma once

namespace keldrave {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

}  // namespace keldrave
