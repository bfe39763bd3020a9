// `read_record` and `write_record` through one shared binding of a buffer and a record size. Anyone
// may bind at any time, so bind right before use; the buffer must outlive that use.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/base/path.h"

namespace keldrave {

// Scratch space for records of up to 32,770 bytes.
extern std::array<int, 16385> record_buffer;

// `size` is in bytes.
void bind_record_buffer(std::span<int> words, int size);

// Binds a picture: records are raw bytes, and start at the row that each load or store names.
void bind_record_buffer(std::span<std::uint8_t> pixels, int row_length, int size);

void load_buffer_record(const Path& file, int n, int row = 0);
void store_buffer_record(const Path& file, int n, int row = 0);

}  // namespace keldrave
