// The screen on which the player changes what the active heroes wear.
#pragma once

#include "data/party/party_tables.h"

namespace keldrave {

// Starts on the hero in this active slot.
void equip_menu(PartySlot slot);

}  // namespace keldrave
