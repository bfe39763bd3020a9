/*
 * Keeps one shared vector of 16-bit values. The push itself makes room, a whole block at a time,
 * which is why it works before creation and after freeing.
 */
#include "core/base/bstack.h"

#include <cstdint>
#include <vector>

#include "core/base/debug_log.h"
#include "core/base/word_arrays.h"

namespace keldrave {
namespace {

constexpr int values_per_block = 32768 / bytes_per_word;

std::vector<std::int16_t> bstack;

}  // namespace

void create_bstack() {
    bstack.clear();
    bstack.reserve(values_per_block);
}

void free_bstack() {
    bstack.clear();
    bstack.shrink_to_fit();
}

void push_bstack(int value) {
    // Adds room for a fixed 16384 values instead of leaving the growth to the vector.
    if (bstack.size() == bstack.capacity()) bstack.reserve(bstack.size() + values_per_block);
    bstack.push_back(static_cast<std::int16_t>(value));
}

int pop_bstack() {
    if (bstack.empty()) {
        debug_log("underflow");
        return 0;
    }
    const int value = bstack.back();
    bstack.pop_back();
    return value;
}

int bstack_size() {
    return static_cast<int>(bstack.size()) * bytes_per_word;
}

}  // namespace keldrave
