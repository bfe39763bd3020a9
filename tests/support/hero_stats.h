// Short ways to the numbers that tests set and check most.
#pragma once

#include "party/roster.h"

namespace keldrave::test {

inline int& current(PartySlot slot, Stat stat) {
    return party_stats[slot].current[stat];
}

inline int& maximum(PartySlot slot, Stat stat) {
    return party_stats[slot].maximum[stat];
}

inline int& hp(PartySlot slot) {
    return current(slot, Stat::hp);
}

inline int& level(PartySlot slot) {
    return party_stats[slot][HeroValue::level];
}

}  // namespace keldrave::test
