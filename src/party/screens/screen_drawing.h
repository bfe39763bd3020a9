// The small pieces that the party's screens are drawn from.
#pragma once

#include <string>

#include "data/party/party_tables.h"
#include "data/text/global_texts.h"

namespace keldrave {

// "35/120", for HP or MP. Signs are dropped.
std::string points_text(PartySlot slot, Stat stat);

// "250 Gold".
std::string money_text(int amount, const BasicNames& names);

// The active hero facing the player. `step` is 0 or 1.
void draw_active_hero(PartySlot slot, int step, int x, int y);

}  // namespace keldrave
