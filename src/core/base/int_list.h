// A growable stack of ints: the script interpreter's value stack.
#pragma once

#include <vector>

namespace keldrave {

using IntList = std::vector<int>;

// Empties the list and gives it its first block.
void int_list_init(IntList& list);

// Grows the block, in fixed steps, until `count` more ints fit with one to spare.
void int_list_reserve(IntList& list, int count);

// Empties the list and releases its block.
void int_list_free(IntList& list);

}  // namespace keldrave
