// A growable stack of ints: the script interpreter's value stack. Its user reserves room and then
// pushes and pops through `top`, without a check for each value.
#pragma once

#include <span>
#include <vector>

namespace keldrave {

struct IntList {
    std::vector<int> block;
    int* top = nullptr;  // just past the last value

    IntList() = default;
    IntList(const IntList&) = delete;
    IntList& operator=(const IntList&) = delete;

    int size() const { return static_cast<int>(top - block.data()); }
    int capacity() const { return static_cast<int>(block.size()); }
    const int* block_end() const { return block.data() + block.size(); }
    std::span<const int> values() const { return std::span(block).first(size()); }
};

// Empties the list and gives it its first block.
void int_list_init(IntList& list);

// Grows the block, in fixed steps, until `count` more ints fit with one to spare.
void int_list_reserve(IntList& list, int count);

// Empties the list and releases its block.
void int_list_free(IntList& list);

}  // namespace keldrave
