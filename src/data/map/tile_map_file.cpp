/*
 * Reads and writes maps that keep a byte for each tile behind a header and two size words. Loading
 * checks the claimed size against the file's length and fixed caps before it allocates anything,
 * then fills a zeroed map with as many layers as the file can supply. Saving packs the size and
 * tiles into words and hands them over with their exact byte length.
 */
#include "data/map/tile_map_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/array_file.h"
#include "core/files/fields.h"
#include "core/files/files.h"

namespace keldrave {
namespace {

constexpr int size_words = 2;
constexpr int size_bytes = size_words * bytes_per_word;

// A file that was cut short is filled up with zeros, but not to more tiles than this.
constexpr std::int64_t max_tiles_on_trust = 1'000'000;

// The first factor is widened so that the product is not computed as an int. Neither side may be
// negative.
std::size_t tile_count(int width, int height, int layers) {
    return static_cast<std::size_t>(width) * height * layers;
}

// Leaves the file at the first tile.
Point read_size(BinaryFile& file) {
    file.seek(array_file_header_size);
    const int width = read_word(file);
    return {width, read_word(file)};
}

// No lump holds more than the cap, even one that claims to be long enough.
bool is_possible(Point size, std::int64_t stored_tiles, int layers) {
    if (size.x < 0 || size.y < 0) return false;
    const std::int64_t tiles = std::int64_t{size.x} * size.y;
    return tiles <= std::max(stored_tiles, max_tiles_on_trust) &&
           tiles * larger(layers, 1) <= max_lump_bytes;
}

}  // namespace

TileMap init_tile_map(int width, int height, int layers) {
    TileMap map{.width = larger(width, 0), .height = larger(height, 0), .bytes = {}};
    map.bytes.resize(tile_count(map.width, map.height, layers));
    return map;
}

Point read_tile_map_size(const Path& file) {
    BinaryFile lump = open_for_reading(file);
    return read_size(lump);
}

TileMap LoadTileMap(const Path& file, int layers) {
    BinaryFile lump = open_for_reading(file);
    const Point size = read_size(lump);
    // Must follow read_size, which leaves the position at the first tile; what remains is then
    // tiles alone.
    const std::int64_t stored_tiles = lump.size() - lump.position();
    if (!is_possible(size, stored_tiles, layers)) {
        debug_log("LoadTileMap: impossible size {}x{} in {}", size.x, size.y, file.string());
        return {};
    }
    TileMap map = init_tile_map(size.x, size.y, layers);
    // A 100x100 map of 3 layers needs 30000 bytes. With only 20000 stored, the first 10000 are
    // read and the other two layers stay tile 0.
    const int stored_layers = stored_tiles < std::ssize(map.bytes) ? 1 : layers;
    lump.read(std::span(map.bytes).first(tile_count(size.x, size.y, stored_layers)));
    return map;
}

void SaveTileMap(const Path& file, const TileMap& map, int layers) {
    const std::size_t tiles = tile_count(map.width, map.height, layers);
    std::vector<int> words = {map.width, map.height};
    // Rounds up, as a word holds two tiles: 5 tiles take 3 words.
    words.resize(size_words + (tiles + 1) / bytes_per_word);
    // Tiles that the map lacks stay 0 in the file, and layers beyond those asked for are left out.
    bytes_to_words(std::span(map.bytes).first(std::min(tiles, map.bytes.size())),
                   std::span(words).subspan(size_words));
    // For 5 tiles this is 9 bytes, although the words hold 10: the padding byte is not counted.
    save_bsave(file, words, saturate(static_cast<std::int64_t>(tiles) + size_bytes));
}

}  // namespace keldrave
