// The time played so far. It lives in the general data, and so in every saved game.
#pragma once

namespace keldrave {

// Every loop that counts as play calls this once a frame. It adds one second at most.
void tick_play_clock();

// Counts the next reading of the clock as a second played, as at the start of a run.
void forget_play_clock();

}  // namespace keldrave
