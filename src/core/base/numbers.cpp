#include "core/base/numbers.h"

#include <cmath>

namespace keldrave {

int round_half_even(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::nearbyint(clamp_real(value, Limits::min(), Limits::max())));
}

}  // namespace keldrave
