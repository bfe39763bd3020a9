// Editing a number from the keyboard.
#pragma once

#include "core/backend/scancodes.h"

namespace keldrave {

// Applies this tick's keys: `less_key` and `more_key` step with wrap-around; digits, Backspace,
// plus and minus type; the usual copy and paste keys share one value among all numbers. Returns
// whether the value changed.
bool edit_int_by_keys(int& value, int min, int max, Key less_key = Key::left,
                      Key more_key = Key::right);

}  // namespace keldrave
