/*
 * Reads and changes single bits behind one shared bounds test, so any pair of word and bit is
 * accepted and nothing outside the array is touched.
 */
#include "core/base/bits.h"

#include <cstdint>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"

namespace keldrave {
namespace {

// A negative bit is refused by itself because division rounds toward zero: bit -1 would pass as
// element `word`. The sum is 64 bits wide so that it cannot overflow.
bool has_bit(std::span<const int> bits, int word, int bit) {
    return word >= 0 && bit >= 0 && is_index(std::int64_t{word} + bit / bits_per_word, bits);
}

int mask_of(int bit) {
    return 1 << (bit % bits_per_word);
}

}  // namespace

void setbit(std::span<int> bits, int word, int bit, bool value) {
    if (!has_bit(bits, word, bit)) {
        debug_log("setbit overflow: ub {}, w {}, b {}, v {:d}", std::ssize(bits) - 1, word, bit,
                  value);
        return;
    }
    // Word 2, bit 35 is element 4 with the mask 1 << 3.
    int& element = bits[word + bit / bits_per_word];
    element = value ? element | mask_of(bit) : element & ~mask_of(bit);
}

bool readbit(std::span<const int> bits, int word, int bit) {
    if (!has_bit(bits, word, bit)) {
        debug_log("readbit overflow: ub {}, w {}, b {}", std::ssize(bits) - 1, word, bit);
        return false;
    }
    return (bits[word + bit / bits_per_word] & mask_of(bit)) != 0;
}

}  // namespace keldrave
