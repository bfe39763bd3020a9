// The screen on which the player rearranges the party.
#pragma once

namespace keldrave {

// Only `team` reaches the reserve.
enum class PartyOrderMode { order, team };

void party_order_screen(PartyOrderMode mode);

}  // namespace keldrave
