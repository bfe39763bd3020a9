// The screen on which the player looks through the active heroes' spells and casts them.
#pragma once

#include "data/party/party_tables.h"

namespace keldrave {

// Starts on the hero in this active slot.
void spells_menu(PartySlot slot);

}  // namespace keldrave
