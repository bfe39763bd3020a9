/*
 * Draws a random amount around a given one.
 */
#include "data/combat/spread.h"

#include <cmath>
#include <cstdint>

#include "core/base/numbers.h"
#include "core/base/random.h"

namespace keldrave {

int random_spread(int n, int percent) {
    // For 50 and 20 percent, reach is 10, drawn is 0..19 and the result 40..59.
    const std::int64_t reach = round_half_even(n / 100.0 * percent);
    const double drawn = std::floor(random_fraction() * static_cast<double>(2 * reach));
    return saturate(static_cast<std::int64_t>(drawn) + n - reach);
}

int damage_spread(int n, int percent) {
    return random_spread(n, percent);
}

}  // namespace keldrave
