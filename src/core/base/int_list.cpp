/*
 * Manages the block behind a stack whose `top` is a raw pointer, so each function that replaces
 * the block also sets `top` anew.
 */
#include "core/base/int_list.h"

#include <cstdint>

namespace keldrave {
namespace {

constexpr int first_capacity = 508;
constexpr int small_step = 512;
constexpr int small_steps_up_to = 2048;
constexpr int large_step = 1024;

}  // namespace

void int_list_init(IntList& list) {
    list.block.assign(first_capacity, 0);
    list.top = list.block.data();
}

// The size is taken first because resizing may move the block. From 508 the capacity runs 1020,
// 1532, 2044, 3068; 8 more ints on top of 500 already need 1020.
void int_list_reserve(IntList& list, int count) {
    const int size = list.size();
    std::int64_t capacity = list.capacity();
    while (std::int64_t{size} + count >= capacity) {
        capacity += capacity + small_step > small_steps_up_to ? large_step : small_step;
    }
    list.block.resize(capacity);
    list.top = list.block.data() + size;
}

void int_list_free(IntList& list) {
    list.block = std::vector<int>();
    list.top = list.block.data();
}

}  // namespace keldrave
