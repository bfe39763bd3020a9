/*
 * Passes loads and stores on to `read_record` and `write_record`, using the buffer and size that
 * were bound last. Binding replaces the whole shared state, so words and pixels are never bound
 * together. Whether the bound pixels are empty decides which of the two a load or store uses.
 */
#include "core/files/record_buffer.h"

#include "core/base/numbers.h"
#include "core/files/records.h"

namespace keldrave {
namespace {

struct RecordBinding {
    std::span<int> words;
    std::span<std::uint8_t> pixels;  // in place of the words, unless empty
    int row_length = 0;
    int size = 0;
};

RecordBinding bound_record_buffer;

// Runs to the end of the picture, not of the row, so a record may fill several rows. With rows of
// 100 pixels, row 3 starts at 300. A row outside the picture gives an empty span, and then no
// pixels are moved.
std::span<std::uint8_t> pixels_from(int row) {
    const RecordBinding& bound = bound_record_buffer;
    const std::int64_t start = std::int64_t{row} * bound.row_length;
    return is_index(start, bound.pixels) ? bound.pixels.subspan(start) : bound.pixels.first(0);
}

}  // namespace

std::array<int, 16385> record_buffer;

void bind_record_buffer(std::span<int> words, int size) {
    bound_record_buffer = {.words = words, .size = size};
}

void bind_record_buffer(std::span<std::uint8_t> pixels, int row_length, int size) {
    bound_record_buffer = {.pixels = pixels, .row_length = row_length, .size = size};
}

void load_buffer_record(const Path& file, int n, int row) {
    const RecordBinding& bound = bound_record_buffer;
    if (bound.pixels.empty()) {
        read_record(file, n, bound.words, bound.size);
    } else {
        read_record(file, n, pixels_from(row), bound.size);
    }
}

void store_buffer_record(const Path& file, int n, int row) {
    const RecordBinding& bound = bound_record_buffer;
    if (bound.pixels.empty()) {
        write_record(file, n, bound.words, bound.size);
    } else {
        write_record(file, n, pixels_from(row), bound.size);
    }
}

}  // namespace keldrave
