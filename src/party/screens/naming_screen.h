// The screen on which the player types a hero's name.
#pragma once

#include "data/party/party_tables.h"

namespace keldrave {

void name_hero_screen(PartySlot slot);

}  // namespace keldrave
