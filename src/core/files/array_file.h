// Whole-array files: the marker 253, two words that mean nothing, the length of the data in bytes,
// and then the data as words. `load_bsave` in core/ui is the reader that tells the player of
// faults.
#pragma once

#include <span>

#include "core/base/path.h"

namespace keldrave {

constexpr int array_file_header_size = 7;

enum class ArrayFileState {
    good,
    missing,     // the array is untouched
    bad_marker,  // the data was read all the same
};

// Elements that the file has no words for keep their values; words that don't fit are dropped.
ArrayFileState read_bsave(const Path& file, std::span<int> array);

// Writes `length` bytes of the array, and zeros where it is too short. Returns whether it worked;
// if not, the file is as it was.
bool save_bsave(const Path& file, std::span<const int> array, int length);

}  // namespace keldrave
