// A shop can open while the screen is still dark, and then has to fade it in for the main loop.
#pragma once

namespace keldrave {

// For after each frame that is shown. `needf` counts the frames to go; 0 is no fade.
void count_down_to_fade_in(int& needf);

// Does not wait for the frames to go by.
void fade_in_now_if_pending(int& needf);

}  // namespace keldrave
