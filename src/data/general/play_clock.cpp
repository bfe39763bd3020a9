#include "data/general/play_clock.h"

#include <cmath>
#include <cstdint>

#include "core/backend/clock.h"
#include "core/base/numbers.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

constexpr int max_days = INT16_MAX;

// A clock that reads this much earlier than before has started over.
constexpr double restart_seconds = 3600;

// The clock's reading, in whole seconds, when the last second was counted.
double counted_until = 0;

// Takes the whole units out of a count and returns how many they are.
int take_carry(int& count, int unit) {
    const int carry = larger(count / unit, 0);
    count -= carry * unit;
    return carry;
}

void add_second() {
    int& seconds = gen[Gen::play_seconds];
    int& minutes = gen[Gen::play_minutes];
    int& hours = gen[Gen::play_hours];
    int& days = gen[Gen::play_days];
    seconds = saturating_add(seconds, 1);
    minutes = saturating_add(minutes, take_carry(seconds, 60));
    hours = saturating_add(hours, take_carry(minutes, 60));
    const int new_days = take_carry(hours, 24);
    if (days < max_days) days = smaller(days + new_days, max_days);
}

}  // namespace

void tick_play_clock() {
    const double now = clock_seconds();
    if (now < counted_until + 1 && now >= counted_until - restart_seconds) return;
    counted_until = std::floor(now);
    add_second();
}

void forget_play_clock() {
    counted_until = 0;
}

}  // namespace keldrave
