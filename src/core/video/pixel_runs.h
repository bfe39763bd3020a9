// The inner loop of all drawing: laying pixels over a row of a page, several at a time.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace keldrave {

// What writing colors[i] to dest[i] wherever shape[i] has one of the `bits` makes of a run of the
// page. The fixed count, the local copies and the lack of a branch are what lets the compiler turn
// this into a few vector instructions.
template <int count>
inline std::array<std::uint8_t, count> overlaid_run(const std::uint8_t* dest,
                                                    const std::uint8_t* colors,
                                                    const std::uint8_t* shape, std::uint8_t bits) {
    std::array<std::uint8_t, count> result;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t see_through = (shape[i] & bits) == 0 ? 0xff : 0;
        result[i] = (dest[i] & see_through) | (colors[i] & ~see_through);
    }
    return result;
}

template <int count>
inline void overlay_run(std::uint8_t* dest, const std::uint8_t* colors, const std::uint8_t* shape,
                        std::uint8_t bits) {
    const std::array<std::uint8_t, count> result = overlaid_run<count>(dest, colors, shape, bits);
    std::memcpy(dest, result.data(), count);
}

// Runs of `count` over a row of at least `count` pixels. The last run ends on the row's end, and
// may go over pixels of the run before it a second time, which leaves them as they were: a row of
// 20 is two runs of 16. It reads the page before the other runs write it, since a processor waits
// long for a read that overlaps a write just made.
template <int count>
[[gnu::always_inline]] inline void overlay_runs(std::uint8_t* dest, const std::uint8_t* colors,
                                                const std::uint8_t* shape, int width,
                                                std::uint8_t bits) {
    const int last = width - count;
    const auto last_run = overlaid_run<count>(dest + last, colors + last, shape + last, bits);
    for (int x = 0; x < last; x += count) {
        overlay_run<count>(dest + x, colors + x, shape + x, bits);
    }
    std::memcpy(dest + last, last_run.data(), count);
}

// The same for any width. `dest` must not overlap `colors` or `shape`.
[[gnu::always_inline]] inline void overlay_row(std::uint8_t* dest, const std::uint8_t* colors,
                                               const std::uint8_t* shape, int width,
                                               std::uint8_t bits = 0xff) {
    if (width >= 16) {
        overlay_runs<16>(dest, colors, shape, width, bits);
    } else if (width >= 8) {
        overlay_runs<8>(dest, colors, shape, width, bits);
    } else if (width >= 4) {
        overlay_runs<4>(dest, colors, shape, width, bits);
    } else {
        for (int x = 0; x < width; ++x) overlay_run<1>(dest + x, colors + x, shape + x, bits);
    }
}

}  // namespace keldrave
