// Between the flags of a struct and the word in which a file holds them. `bits` lists the members,
// the one for bit 0 first.
#pragma once

#include <array>
#include <cstddef>

namespace keldrave {

template <typename Flags, std::size_t count>
int pack_flags(const Flags& flags, const std::array<bool Flags::*, count>& bits) {
    int word = 0;
    for (std::size_t bit = 0; bit < count; ++bit) word |= (flags.*bits[bit] ? 1 : 0) << bit;
    return word;
}

template <typename Flags, std::size_t count>
void unpack_flags(Flags& flags, const std::array<bool Flags::*, count>& bits, int word) {
    for (std::size_t bit = 0; bit < count; ++bit) flags.*bits[bit] = (word >> bit & 1) != 0;
}

}  // namespace keldrave
