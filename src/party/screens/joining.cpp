/*
 * Fills the slot before testing its flag, since the flag and the naming screen concern the hero
 * now there.
 */
#include "party/screens/joining.h"

#include "party/roster.h"
#include "party/screens/naming_screen.h"

namespace keldrave {

void join_hero(int hero_plus_1, PartySlot slot, int level) {
    fill_party_slot(hero_plus_1, slot, level);
    if (hero_bits[slot].has(HeroFlag::named_on_joining)) name_hero_screen(slot);
}

}  // namespace keldrave
