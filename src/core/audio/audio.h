// Opening and closing audio. While it is closed, and for good once it has failed to open, songs and
// sound effects are silently not played.
#pragma once

namespace keldrave {

// Either one opens both music and sound, and either one closes both.
void init_music();
void init_sound();
void shutdown_music();
void shutdown_sound();

}  // namespace keldrave
