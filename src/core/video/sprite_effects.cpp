/*
 * Wears away or mirrors a sprite frame that is passed by value, so the caller's own copy stays as
 * it was until the result is assigned to it. dissolve_sprite turns the tick counts into a Progress
 * and hands the frame to one of four effects, which write 0 where pixels have gone. No effect
 * keeps state between calls, so each picture follows from the given frame and the elapsed time
 * alone.
 */
#include "core/video/sprite_effects.h"

#include <algorithm>
#include <span>

#include "core/base/numbers.h"
#include "core/base/random.h"

namespace keldrave {
namespace {

struct Progress {
    double total;
    double elapsed;
};

std::span<std::uint8_t> row_of(SpriteFrame& frame, int y) {
    return std::span(frame.image).subspan(static_cast<std::size_t>(y) * frame.width, frame.width);
}

// The generator starts afresh each time, so a pixel that has gone stays gone in later frames.
void scatter(SpriteFrame& frame, Progress progress) {
    RandomGenerator generator;
    // Each round clears one pixel in each row, so a width of 20 at 5 of 10 ticks gives 10 rounds.
    // Later rounds may hit a pixel that is already 0.
    const int rounds = round_half_even(frame.width / progress.total * progress.elapsed);
    for (int round = 0; round < rounds; ++round) {
        for (int y = 0; y < frame.height; ++y) {
            row_of(frame, y)[static_cast<int>(random_fraction(generator) * frame.width)] = 0;
        }
    }
}

// Among the first `count` pixels, hides those whose x + y has the given parity.
void hide_squares(SpriteFrame& frame, int parity, double count) {
    const int end = smaller(round_half_even(count), frame.width * frame.height);
    for (int i = 0; i < end; ++i) {
        if ((i % frame.width + i / frame.width) % 2 == parity) frame.image[i] = 0;
    }
}

void checkerboard(SpriteFrame& frame, Progress progress) {
    const double pixels = frame.width * frame.height;
    const double half_time = progress.total / 2;
    if (progress.elapsed <= half_time) {
        // Doubled because this parity has only the first half of the time: at 3 of 10 ticks, 400
        // pixels give a count of 240.
        hide_squares(frame, 0, 2 * progress.elapsed * pixels / progress.total);
    } else {
        hide_squares(frame, 0, pixels);
        hide_squares(frame, 1, 2 * pixels / progress.total * (progress.elapsed - half_time));
    }
}

void diagonal_wipe(SpriteFrame& frame, Progress progress) {
    const int reach = round_half_even(frame.width / progress.total * progress.elapsed * 2);
    for (int y = 0; y <= reach && y < frame.height; ++y) {
        // Until the width caps it, a row loses one pixel less than the row above: with a reach of
        // 6, row 0 loses 7 and row 6 loses 1.
        std::ranges::fill(row_of(frame, y).first(smaller(reach - y + 1, frame.width)), 0);
    }
}

void sink(SpriteFrame& frame, Progress progress) {
    // std::shift_right must not be given a negative shift, which a negative elapsed would produce.
    const int rows = larger(round_half_even(progress.elapsed * frame.height / progress.total), 0);
    // A shift by the full height moves nothing and returns the end, so the fill below then clears
    // the whole frame.
    const auto top = std::shift_right(frame.image.begin(), frame.image.end(),
                                      std::ptrdiff_t{rows} * frame.width);
    std::fill(frame.image.begin(), top, 0);
}

}  // namespace

SpriteFrame dissolve_sprite(SpriteFrame frame, int total, int elapsed, DissolveStyle style) {
    // Also keeps the effects from dividing by zero.
    if (total <= 0) return frame;
    const Progress progress{static_cast<double>(total),
                            static_cast<double>(smaller(elapsed, total))};
    switch (style) {
        case DissolveStyle::scatter: scatter(frame, progress); break;
        case DissolveStyle::checkerboard: checkerboard(frame, progress); break;
        case DissolveStyle::diagonal_wipe: diagonal_wipe(frame, progress); break;
        case DissolveStyle::sink: sink(frame, progress); break;
    }
    return frame;
}

SpriteFrame flip_sprite_horizontal(SpriteFrame frame) {
    for (int y = 0; y < frame.height; ++y) std::ranges::reverse(row_of(frame, y));
    return frame;
}

}  // namespace keldrave
