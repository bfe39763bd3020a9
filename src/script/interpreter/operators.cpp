#include "script/interpreter/operators.h"

#include <cmath>

#include "core/base/random.h"

namespace keldrave {

int script_random(int low, int high) {
    const auto span = static_cast<double>(std::int64_t{high} - low + 1);
    return wrap32(low + static_cast<std::int64_t>(std::floor(random_fraction() * span)));
}

int script_power(int base, int exponent) {
    if (exponent < 0) {
        // Only 1 and -1 escape rounding to 0; 0 has no such power, and gives 0 as well.
        if (base != 1 && base != -1) return 0;
        return exponent % 2 == 0 ? 1 : base;
    }
    // In integers, because a double loses just the low bits that wrapping keeps.
    int power = 1;
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1) power = wrapping_mul(power, base);
        base = wrapping_mul(base, base);
    }
    return power;
}

}  // namespace keldrave
