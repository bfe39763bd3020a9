/*
 * Reads sets of sprite frames from a file and shares them through a cache. A request looks in the
 * cache first; a miss reads and unpacks all frames of the set and stores them together. Callers
 * hold shared handles and borrow single frames from them.
 */
#include "core/video/sprite_cache.h"

#include <fmt/core.h>

#include "core/base/numbers.h"
#include "core/files/files.h"
#include "core/video/packed_sprite.h"
#include "core/video/shared_cache.h"

namespace keldrave {
namespace {

SharedCache<SpriteSet> sprite_cache;

SpriteSet read_sprite_set(BinaryFile& file, int n, int count, int width, int height) {
    PackedSprite packed = make_packed_sprite(width, height);
    // Sets lie one after another: 8 frames of 16 by 20 take 160 bytes each, so set 3 starts at
    // byte 3840 and its frame 2 at 4160.
    const std::int64_t record_start = std::ssize(packed.bytes) * count * n;
    SpriteSet frames;
    for (int i = 0; i < count; ++i) {
        file.seek(record_start + i * std::ssize(packed.bytes));
        file.read(packed.bytes);
        // Unpacking makes a new frame, so the one packed buffer can serve for the whole set.
        frames.push_back(unpack_sprite(packed));
    }
    return frames;
}

}  // namespace

SharedSprites load_sprite_frames(const Path& file, int n, int count, int width, int height) {
    const std::string key = fmt::format("{}#{}", file.filename().string(), n);
    if (SharedSprites cached = sprite_cache.find(key)) return cached;

    BinaryFile lump = open_for_reading(file);
    // Nothing is stored for a file that does not open, so a later request tries again.
    if (!lump) return nullptr;
    return sprite_cache.store(key, read_sprite_set(lump, n, count, width, height));
}

SharedSprites load_sprite_frames(SpriteType type, int n) {
    const SpriteFormat format = sprite_format(type);
    return load_sprite_frames(sprite_file(type), n, format.frames, format.width, format.height);
}

void release_sprite_frames(SharedSprites& sprites) {
    // Only this handle is dropped; the cache has its own and can still hand the set out.
    sprites.reset();
}

void clear_sprite_cache() {
    // Sets that callers still hold live on until their last handle goes.
    sprite_cache.clear();
}

const SpriteFrame* sprite_frame(const SharedSprites& sprites, int index) {
    // The pointer is borrowed and lasts only while some handle keeps the set alive. A null set or
    // an index outside it gives null, which draw_sprite logs and skips.
    return sprites && is_index(index, *sprites) ? &(*sprites)[index] : nullptr;
}

}  // namespace keldrave
