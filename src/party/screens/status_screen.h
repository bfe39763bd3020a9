// The screen that shows the active heroes' stats and how the elements affect them.
#pragma once

#include "data/party/party_tables.h"

namespace keldrave {

// Starts on the hero in this active slot.
void status_menu(PartySlot slot);

}  // namespace keldrave
