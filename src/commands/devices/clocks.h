// Commands on the time of day and the time played, and the seed of the random numbers.
#pragma once

#include <array>
#include <cmath>

#include "commands/common/entry.h"
#include "core/backend/clock.h"
#include "core/backend/system.h"
#include "core/base/numbers.h"
#include "core/base/random.h"
#include "data/general/general_data.h"

namespace keldrave::commands {

template <int LocalTime::*field>
int read_local_time() {
    return local_time().*field;
}

template <Gen word>
int read_play_clock() {
    return gen[word];
}

// Since some moment in the past. It wraps around, so only differences mean anything.
inline int milliseconds() {
    return wrap32(std::llrint(clock_seconds() * 1000));
}

// Seed 0 takes one from the clock.
inline void set_random_seed(int seed) {
    seed_random(seed != 0 ? seed : milliseconds());
}

constexpr std::array clock_commands = {
    entry<CommandId::clock_hours, read_local_time<&LocalTime::hour>>,
    entry<CommandId::clock_minutes, read_local_time<&LocalTime::minute>>,
    entry<CommandId::clock_seconds, read_local_time<&LocalTime::second>>,
    entry<CommandId::date_day, read_local_time<&LocalTime::day>>,
    entry<CommandId::date_month, read_local_time<&LocalTime::month>>,
    entry<CommandId::date_year, read_local_time<&LocalTime::year>>,
    entry<CommandId::play_clock_days, read_play_clock<Gen::play_days>>,
    entry<CommandId::play_clock_hours, read_play_clock<Gen::play_hours>>,
    entry<CommandId::play_clock_minutes, read_play_clock<Gen::play_minutes>>,
    entry<CommandId::milliseconds, milliseconds>,
    entry<CommandId::seed_random, set_random_seed>,
};

}  // namespace keldrave::commands
