// The inner loop of all drawing: laying pixels over a row of a page, several at a time.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace keldrave {

// Writes colors[i] to dest[i] wherever shape[i] has one of the `bits`. The fixed count, the local
// copies and the lack of a branch are what lets the compiler turn this into a few vector
// instructions.
template <int count>
inline void overlay_run(std::uint8_t* dest, const std::uint8_t* colors, const std::uint8_t* shape,
                        std::uint8_t bits) {
    std::array<std::uint8_t, count> result;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t see_through = (shape[i] & bits) == 0 ? 0xff : 0;
        result[i] = (dest[i] & see_through) | (colors[i] & ~see_through);
    }
    std::memcpy(dest, result.data(), count);
}

// The same for any width. `dest` must not overlap `colors` or `shape`.
inline void overlay_row(std::uint8_t* dest, const std::uint8_t* colors, const std::uint8_t* shape,
                        int width, std::uint8_t bits = 0xff) {
    if (width >= 16) {
        int x = 0;
        for (; x + 16 <= width; x += 16) overlay_run<16>(dest + x, colors + x, shape + x, bits);
        // The last run ends on the row's end and goes over some pixels a second time, which
        // leaves them as they were: a tile's row of 20 is two runs of 16.
        if (x < width) {
            x = width - 16;
            overlay_run<16>(dest + x, colors + x, shape + x, bits);
        }
        return;
    }
    int x = 0;
    for (; x + 4 <= width; x += 4) overlay_run<4>(dest + x, colors + x, shape + x, bits);
    for (; x < width; ++x) overlay_run<1>(dest + x, colors + x, shape + x, bits);
}

}  // namespace keldrave
