/*
 * Computes stats, experience costs and spell charges from a level alone, with no state of its own.
 * The experience functions share one chain of costs, 30, 41, 54 and so on, which stops growing at
 * a million; both leave their loops there, so that enormous levels cost no time.
 */
#include "party/rules/growth.h"

#include <cstdint>

#include "core/base/numbers.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

constexpr int exp_for_first_level = 30;
constexpr int max_exp_per_level = 1'000'000;

int exp_for_level_after(int exp) {
    return smaller(round_half_even(exp * 1.2 + 5), max_exp_per_level);
}

}  // namespace

int stat_at_level(int level, int at_level_0, int at_level_99) {
    if (level < 0) return 0;
    constexpr double progress_at_level_99 = 275.222;
    // The curve is quadratic and reaches about 275.22 at level 99, by which the span is scaled.
    // From 20 to 120, level 50 has progress 90, so 32.7 is added to 20.1 and the result is 53.
    const double progress = (level / 50.0 + 0.8) * level;
    const double span = static_cast<double>(at_level_99) - at_level_0;
    return round_half_even(progress * (span / progress_at_level_99) + at_level_0 + 0.1);
}

int capped_stat(int stat, int value) {
    const int cap = stat_cap(stat);
    // A cap of 0 or less means that the stat has none.
    return cap > 0 ? smaller(value, cap) : value;
}

int exp_for_next_level(int level) {
    int exp = exp_for_first_level;
    for (; level > 0 && exp < max_exp_per_level; --level) exp = exp_for_level_after(exp);
    return exp;
}

int exp_to_reach_level(int level) {
    std::int64_t total = 0;
    for (int exp = exp_for_first_level; level > 0 && exp < max_exp_per_level; --level) {
        total += exp;
        exp = exp_for_level_after(exp);
    }
    // The levels that the loop did not reach cost the maximum each. Level 2 needs 30 + 41 = 71,
    // and a negative level 0.
    return saturate(total + std::int64_t{larger(level, 0)} * max_exp_per_level);
}

// Each level from 0 on brings one charge. They are dealt out in rounds that reach one spell level
// further each time (0; 0, 1; 0, 1, 2; ...), and after the longest round it all begins again.
LevelMp level_mp_at_level(int level) {
    LevelMp charges{};
    if (level < 0) return charges;

    constexpr int charges_per_cycle = spell_level_count * (spell_level_count + 1) / 2;
    const int cycles = level / charges_per_cycle;
    // The + 1 is for level 0's own charge. Level 4 has five to deal out, 0; 0, 1; 0, 1, which
    // makes three charges of spell level 0 and two of level 1.
    int left = level % charges_per_cycle + 1;
    for (int reach = 0; reach < spell_level_count; ++reach) {
        for (int spell_level = 0; spell_level <= reach; ++spell_level, --left) {
            // A position in the cycle gets one charge per full cycle, and one more if the
            // unfinished cycle has reached it.
            charges[spell_level] += left > 0 ? cycles + 1 : cycles;
        }
    }
    return charges;
}

}  // namespace keldrave
