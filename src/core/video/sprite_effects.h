// Changed copies of a sprite frame. To change a frame in place, move it in and assign the result.
#pragma once

#include "core/video/sprite.h"

namespace keldrave {

// Numbered as in the game's data. Any other number leaves the frame whole.
enum class DissolveStyle { scatter, checkerboard, diagonal_wipe, sink };

// The frame as it looks `elapsed` ticks into a dissolve that takes `total`.
[[nodiscard]] SpriteFrame dissolve_sprite(SpriteFrame frame, int total, int elapsed,
                                          DissolveStyle style);

[[nodiscard]] SpriteFrame flip_sprite_horizontal(SpriteFrame frame);

}  // namespace keldrave
