// The game's colours: a few single ones, and ramps of six shades that run from dark to light.
#pragma once

#include <algorithm>

namespace keldrave::sample {

constexpr int clear = 0;  // black on the ground layer and in backdrops
constexpr int ink = 1;
constexpr int white = 15;  // the player prints damage in this one

struct Ramp {
    static constexpr int shades = 6;

    constexpr int operator[](int shade) const {
        return white + 1 + row * shades + std::clamp(shade, 0, shades - 1);
    }

    int row;
};

constexpr Ramp slate{0};
constexpr Ramp grass{1};
constexpr Ramp pine{2};
constexpr Ramp sea{3};
constexpr Ramp sand{4};
constexpr Ramp wood{5};
constexpr Ramp red{6};
constexpr Ramp gold{7};
constexpr Ramp violet{8};
constexpr Ramp skin{9};
constexpr Ramp night{10};
constexpr Ramp teal{11};
constexpr Ramp stone{12};

// The looks of a text box.
enum class BoxStyle { plain, wren, puddock, moth, villager };

}  // namespace keldrave::sample
