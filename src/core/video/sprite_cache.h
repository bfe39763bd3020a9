// Sprite sets read from the game's lumps. Each is read once and shared by all who draw it.
#pragma once

#include <memory>
#include <vector>

#include "core/base/path.h"
#include "core/video/sprite.h"
#include "core/video/sprite_format.h"

namespace keldrave {

using SpriteSet = std::vector<SpriteFrame>;
using SharedSprites = std::shared_ptr<const SpriteSet>;

// Record n of a sprite file; null when the file is missing. What lies beyond the file's end is
// transparent.
SharedSprites load_sprite_frames(const Path& file, int n, int count, int width, int height);

// The same from the game's own lump of that type.
SharedSprites load_sprite_frames(SpriteType type, int n);

// The set stays cached until its place is needed. Dropping the handle does the same.
void release_sprite_frames(SharedSprites& sprites);

// Forgets every set. Those still held stay valid for their holders.
void clear_sprite_cache();

// A frame for `draw_sprite`; null when there is no set or no such frame in it.
const SpriteFrame* sprite_frame(const SharedSprites& sprites, int index);

}  // namespace keldrave
