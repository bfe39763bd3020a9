// The race out of the cave, against a clock on the screen.
#pragma once

#include "sample/story/writing.h"

namespace keldrave::sample {

// In a script: whether the party has the flame but is not yet out of the cave.
Expr tide_is_rising();

// Adds the script that starts or stops the clock, whichever the story calls for, and the one that
// runs when time is up. A saved game holds no timers, so the first also runs after loading.
void add_tide(GameBuilder& game);

}  // namespace keldrave::sample
