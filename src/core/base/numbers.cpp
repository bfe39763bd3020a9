#include "core/base/numbers.h"

#include <cmath>

namespace keldrave {

int round_half_even(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::nearbyint(clamp_real(value, Limits::min(), Limits::max())));
}

int wrap32_real(double value) {
    if (!std::isfinite(value)) return 0;
    // The remainder is exact and lies within 2^32 of zero, so it converts without overflow.
    const double low_bits = std::fmod(std::trunc(value), 4294967296.0);
    return wrap32(static_cast<std::int64_t>(low_bits));
}

}  // namespace keldrave
