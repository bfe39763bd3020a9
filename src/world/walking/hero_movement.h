// The party's steps: what stops them, and what they set off.
#pragma once

namespace keldrave {

// One tick of the four walkers, ending with the camera's.
void move_heroes();

}  // namespace keldrave
