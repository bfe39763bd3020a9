/*
 * Keeps the colours in force and moves them towards a new palette, at once or in small steps.
 * Setting a palette only marks it as changed; the upload hands it to the window and clears the
 * mark. A fade does its own uploads, one for each step, and blocks its caller until it is done.
 * The master palette is separate, and reaches the colours in force only when it is passed to one
 * of these functions.
 */
#include "core/video/palette.h"

#include <algorithm>

#include "core/backend/clock.h"
#include "core/backend/gfx.h"
#include "core/base/numbers.h"

namespace keldrave {
namespace {

constexpr int brightest = 255;

// Enough steps to take a channel from one end to the other.
constexpr int fade_steps = 32;
constexpr int fade_step_size = 8;
constexpr int fade_step_ms = 15;

// Whatever writes new colours here must also set `colors_changed`, or the window keeps the old
// ones.
Palette colors_in_force;
bool colors_changed = false;

int faded_channel(int from, int to) {
    // Moves at most 8 towards the goal and never past it: 100 on the way to 0 gives 92, and 250 on
    // the way to 255 gives 255.
    return clamp(to, from - fade_step_size, from + fade_step_size);
}

int faded_color(int from, int to) {
    return rgb(faded_channel(red_of(from), red_of(to)), faded_channel(green_of(from), green_of(to)),
               faded_channel(blue_of(from), blue_of(to)));
}

void lock_and_upload() {
    // The lock covers the upload alone, so a fade does not hold it while it sleeps.
    const std::lock_guard lock(input_mutex);
    upload_changed_palette();
}

double squared_difference(double a, double b) {
    return (a - b) * (a - b);
}

}  // namespace

Palette master_palette;
bool screen_faded_in = false;

const Palette& display_palette() {
    return colors_in_force;
}

void set_palette(const Palette& palette) {
    std::ranges::transform(palette, colors_in_force.begin(), [](int color) {
        // Taking each colour apart and joining it again drops any bits above the low 24.
        return rgb(red_of(color), green_of(color), blue_of(color));
    });
    colors_changed = true;
}

void upload_changed_palette() {
    if (colors_changed) gfx_set_palette(colors_in_force);
    colors_changed = false;
}

void fade_to_color(int red, int green, int blue) {
    Palette target;
    target.fill(
        rgb(clamp(red, 0, brightest), clamp(green, 0, brightest), clamp(blue, 0, brightest)));
    fade_to_palette(target);
}

void fade_to_palette(const Palette& palette) {
    // A palette that was set but not yet uploaded goes out first, so the fade starts from it.
    lock_and_upload();
    // All 32 steps run even if the colours already match, so a fade lasts at least 480 ms.
    for (int step = 0; step < fade_steps; ++step) {
        std::ranges::transform(colors_in_force, palette, colors_in_force.begin(), faded_color);
        colors_changed = true;
        lock_and_upload();
        sleep_ms(fade_step_ms);
    }
}

void fade_screen_in() {
    screen_faded_in = true;
    fade_to_palette(master_palette);
}

void fade_screen_out(int red, int green, int blue) {
    screen_faded_in = false;
    fade_to_color(red, green, blue);
}

int nearest_color(const Palette& palette, int red, int green, int blue) {
    const auto distance = [&](int color) {
        // Doubles keep the squares from overflowing when a requested channel lies far outside
        // 0..255.
        return squared_difference(red, red_of(color)) + squared_difference(green, green_of(color)) +
               squared_difference(blue, blue_of(color));
    };
    return static_cast<int>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

void forget_palette() {
    colors_in_force = {};
    // With the mark cleared, the blank colours are not sent to the window by the next upload.
    colors_changed = false;
    screen_faded_in = false;
}

}  // namespace keldrave
