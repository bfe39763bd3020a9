#include "script/interpreter/operators.h"

#include <cmath>

#include "core/base/random.h"

namespace keldrave {

int script_random(int low, int high) {
    const auto span = static_cast<double>(std::int64_t{high} - low + 1);
    return wrap32(low + static_cast<std::int64_t>(std::floor(random_fraction() * span)));
}

int script_power(int base, int exponent) {
    // In floating point, so that a power past 2^53 keeps only the bits that a double holds; it is
    // rounded before it wraps. A negative power of 0 is infinite and gives 0.
    return wrap32_real(std::nearbyint(std::pow(base, exponent)));
}

}  // namespace keldrave
