// The keys, numbered as in the PC's scancode set 1. Scripts know them by these numbers.
#pragma once

#include "core/base/enum_array.h"

namespace keldrave {

constexpr int scancode_count = 128;

// The keypad shares its numbers with the arrows and their neighbours, and the right-hand Ctrl, Alt
// and Enter with the left-hand ones.
enum class Key {
    // clang-format off
    none = 0,
    escape = 1,
    digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9, digit_0,
    minus = 12, equals, backspace,
    tab = 15, q, w, e, r, t, y, u, i, o, p, left_bracket, right_bracket, enter,
    ctrl = 29, a, s, d, f, g, h, j, k, l, semicolon, apostrophe, grave,
    left_shift = 42, backslash, z, x, c, v, b, n, m, comma, period, slash, right_shift,
    keypad_star = 55, alt, space, caps_lock,
    f1 = 59, f2, f3, f4, f5, f6, f7, f8, f9, f10,
    pause = 69, scroll_lock,
    home = 71, up, page_up, keypad_minus,
    left = 75, keypad_5, right, keypad_plus,
    end = 79, down, page_down, insert, del,
    extra_backslash = 86, f11, f12,
    left_system = 91, right_system, context_menu,
    // clang-format on
};

}  // namespace keldrave
