// A hero joining the party, which may ask the player for a name.
#pragma once

#include "party/rules/lineup.h"

namespace keldrave {

// Overwrites whatever the slot held. The walking pictures and the automatic tags are left to the
// caller.
void join_hero(int hero_plus_1, PartySlot slot, int level = default_join_level);

}  // namespace keldrave
