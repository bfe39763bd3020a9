/*
 * Copies a hero definition's pictures, palettes and default weapon into a party slot's stats.
 */
#include "data/party/party_tables.h"

namespace keldrave {

void take_looks_and_default_weapon(StatBlock& stats, const HeroDef& hero) {
    stats[HeroValue::battle_picture] = hero.battle_picture;
    stats[HeroValue::battle_palette] = hero.battle_palette;
    stats[HeroValue::walk_picture] = hero.walk_picture;
    stats[HeroValue::walk_palette] = hero.walk_palette;
    // Stored as item + 1, so weapon item 4 becomes 5.
    stats[HeroValue::default_weapon] = hero.default_weapon + 1;
}

}  // namespace keldrave
