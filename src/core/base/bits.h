// Bit strings: tags, hero and item bits and the like, packed 16 bits to each int of a word array.
#pragma once

#include <span>

namespace keldrave {

constexpr int bits_per_word = 16;

// Both address bit `bit` of the string that starts at element `word`. A bit outside the array is
// logged; it cannot be changed and reads as clear.
void setbit(std::span<int> bits, int word, int bit, bool value);
bool readbit(std::span<const int> bits, int word, int bit);

}  // namespace keldrave
