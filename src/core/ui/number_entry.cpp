/*
 * Applies one tick of keys to an integer. A step key settles the tick alone; otherwise typing
 * comes first, then copy, then paste, and the result is clamped to the range.
 */
#include "core/ui/number_entry.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/base/numbers.h"
#include "core/input/keyboard.h"

namespace keldrave {
namespace {

// Holds 0 until the first copy, so an earlier paste gives 0, clamped to the range.
int clipboard = 0;

bool copy_pressed() {
    if (shift_down() && key_down(Key::del)) return true;
    return key_down(Key::ctrl) && (key_pressed(Key::insert) || key_pressed(Key::c));
}

bool paste_pressed() {
    return (shift_down() && key_pressed(Key::insert)) ||
           (key_down(Key::ctrl) && key_pressed(Key::v));
}

bool sign_key_pressed() {
    return key_pressed(Key::minus) || key_pressed(Key::equals) || key_pressed(Key::keypad_minus) ||
           key_pressed(Key::keypad_plus);
}

std::int64_t typed_magnitude(std::int64_t magnitude) {
    // A cap above the range of int keeps the sum small, yet still lets saturate see that the
    // number is too large.
    constexpr std::int64_t beyond_any_int = std::int64_t{1} << 32;
    if (key_pressed(Key::backspace)) magnitude /= 10;

    // The keys run 1, 2 ... 9, 0.
    for (int i = 0; i < 10; ++i) {
        if (!key_pressed(Key{to_int(Key::digit_1) + i})) continue;
        // Typing 3 after 12 has i = 2 and gives 123. The 0 key has i = 9, and 10 % 10 is 0.
        magnitude = std::min(magnitude * 10 + (i + 1) % 10, beyond_any_int);
    }
    return magnitude;
}

int typed_value(int value, int min, int max) {
    int sign = sign_of(value);
    if (min < 0 && max > 0 && sign_key_pressed()) sign = -sign;

    // Widened before abs, because the lowest int has no positive counterpart in int.
    const std::int64_t magnitude = typed_magnitude(std::abs(std::int64_t{value}));
    // Where max is 0 no sign is needed: in -10 to 0, typing 5 at 0 gives -5.
    const bool negative = min < 0 && (sign < 0 || max == 0);
    return saturate(negative ? -magnitude : magnitude);
}

int edited_value(int value, int min, int max, Key less_key, Key more_key) {
    if (more_key != Key::none && key_pressed(more_key)) return wrap_step(value, min, max, 1);
    if (less_key != Key::none && key_pressed(less_key)) return wrap_step(value, min, max, -1);

    value = typed_value(value, min, max);
    if (copy_pressed()) clipboard = value;
    if (paste_pressed()) value = clipboard;
    // The clamp acts in each tick, even halfway through typing: with min 10, Backspace on 25 gives
    // 2, which becomes 10.
    return smaller(max, larger(min, value));
}

}  // namespace

bool edit_int_by_keys(int& value, int min, int max, Key less_key, Key more_key) {
    const int before = std::exchange(value, edited_value(value, min, max, less_key, more_key));
    return value != before;
}

}  // namespace keldrave
