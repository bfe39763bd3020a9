// From SDL's key positions to the PC's scancodes.
#pragma once

#include <SDL_scancode.h>

#include "core/backend/scancodes.h"

namespace keldrave::sdl {

// Key::none for a key that has no scancode.
Key key_for(SDL_Scancode position);

}  // namespace keldrave::sdl
