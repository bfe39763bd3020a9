/*
 * Finds the bits of heroes and enemies by number, across words of 16 bits, and merges two sets.
 */
#include "data/combat/combat_bits.h"

#include <cstddef>

#include "core/base/bits.h"
#include "core/base/enum_array.h"

namespace keldrave {

bool CombatBits::has(HeroFlag flag) const {
    return readbit(words, 0, to_int(flag));
}

bool CombatBits::has(EnemyFlag flag) const {
    return readbit(words, 0, to_int(flag));
}

bool CombatBits::has(Affinity affinity, int element) const {
    return readbit(words, 0, to_int(affinity) + element);
}

// For an enemy only: a hero with named_on_joining, also bit 24, would pass as type 0.
bool CombatBits::is_enemy_type(int type) const {
    constexpr int first_type_bit = 24;
    return readbit(words, 0, first_type_bit + type);
}

CombatBits& CombatBits::operator|=(const CombatBits& other) {
    for (std::size_t i = 0; i < words.size(); ++i) words[i] |= other.words[i];
    return *this;
}

}  // namespace keldrave
