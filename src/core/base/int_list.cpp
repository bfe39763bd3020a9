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
    int_list_free(list);
    list.reserve(first_capacity);
}

void int_list_reserve(IntList& list, int count) {
    auto capacity = static_cast<std::int64_t>(list.capacity());
    while (std::ssize(list) + count >= capacity) {
        capacity += capacity + small_step > small_steps_up_to ? large_step : small_step;
    }
    list.reserve(capacity);
}

void int_list_free(IntList& list) {
    list = IntList();
}

}  // namespace keldrave
