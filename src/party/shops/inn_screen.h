// The question whether to pay for a night at an inn.
#pragma once

#include "core/video/pages.h"

namespace keldrave {

// Takes the money and returns true when the player pays; the rest itself is left to the caller.
// `needf` is the main loop's countdown to a fade-in. The background is copied at once.
bool inn_screen(int price, int& needf, const VideoPage& background);

// Fades to dark blue, and asks for the next frame to fade in again.
void fade_out_for_the_night(int& needf);

}  // namespace keldrave
