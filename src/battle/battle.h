// One whole battle, as a loop of its own. This is all that the layers above need of this folder.
#pragma once

namespace keldrave {

// Fights the formation with the active party, pays the rewards and writes HP and MP back.
//
// A wipe-out sets `game_over`, and a plot timer that ends the battle clears it. Returns false when
// the party ran away or `game_over` is set at the end. The screen is left faded out with all four
// pages cleared, so the caller must enter the map again.
bool run_battle(int formation, bool& game_over);

}  // namespace keldrave
