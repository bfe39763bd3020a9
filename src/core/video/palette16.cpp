/*
 * Loads 16-colour palettes by number and shares them through a cache. A negative number is first
 * replaced by the sprite set's recorded default; then the cache is searched, and only a miss opens
 * the palette file. Callers hold shared handles, so dropping one or clearing the cache does not
 * disturb other holders.
 */
#include "core/video/palette16.h"

#include <optional>

#include "core/base/debug_log.h"
#include "core/base/enum_array.h"
#include "core/base/word_arrays.h"
#include "core/files/array_file.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/video/shared_cache.h"

namespace keldrave {
namespace {

SharedCache<Palette16> palette_cache;

// The palettes follow a header as long as one of them or, in the old form, a whole-array header.
std::optional<Palette16> read_palette16(const Path& file, int n) {
    BinaryFile lump = open_for_reading(file);
    if (!lump) return std::nullopt;

    const bool current_form = read_word(lump) == palette16_file_marker;
    // The second word is read only in the current form, where it is the last palette number; n
    // equal to it is still valid.
    if (current_form && n > read_word(lump)) return std::nullopt;

    Palette16 palette{};
    // In the current form the header takes the room of one 16-byte palette, so palette 3 starts at
    // 16 + 3 * 16 = 64.
    const std::int64_t header_size = current_form ? std::ssize(palette) : array_file_header_size;
    lump.seek(header_size + n * std::ssize(palette));
    lump.read(palette);
    return palette;
}

}  // namespace

Path palette16_file() {
    return game_lump(".pal");
}

int get_default_palette(SpriteType type, int sprite_set) {
    const Path file = work_file(fmt::format("defpal{}.bin", to_int(type)));
    BinaryFile defaults = open_for_reading(file);
    if (!defaults) {
        debug_log("Default palette file {} does not exist", file.string());
        return 0;
    }
    defaults.seek(std::int64_t{sprite_set} * bytes_per_word);
    // Read as unsigned, the number is 0..65535. It can't be negative, which load_palette16 would
    // take as a request for the default.
    return static_cast<std::uint16_t>(read_word(defaults));
}

SharedPalette load_palette16(const Path& file, int n, SpriteType type, int sprite_set) {
    const bool by_default = n < 0;
    // This reads the defaults file even when the palette is cached, because the key needs the
    // final number.
    if (by_default) n = get_default_palette(type, sprite_set);

    const std::string key =
        fmt::format("{}#{}:{}", file.filename().string(), n, by_default ? sprite_set : 0);
    if (SharedPalette cached = palette_cache.find(key)) return cached;

    const std::optional<Palette16> palette = read_palette16(file, n);
    // A failure is not cached, so the next request tries the file again.
    return palette ? palette_cache.store(key, *palette) : nullptr;
}

SharedPalette load_palette16(int n, SpriteType type, int sprite_set) {
    return load_palette16(palette16_file(), n, type, sprite_set);
}

void release_palette16(SharedPalette& palette) {
    palette.reset();
}

void clear_palette_cache() {
    palette_cache.clear();
}

}  // namespace keldrave
