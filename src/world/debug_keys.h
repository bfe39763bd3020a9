// The keys with which an author tests a game in map mode.
#pragma once

namespace keldrave {

// Acts on this tick's keys, whether or not the game allows it.
void handle_debug_keys();

}  // namespace keldrave
