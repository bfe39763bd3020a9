// Enumerations as numbers, and tables indexed by them.
#pragma once

#include <array>
#include <cstddef>

namespace keldrave {

// The number under which files and scripts know an enumerator.
template <typename Enum>
constexpr int to_int(Enum value) {
    return static_cast<int>(value);
}

// A table with named indices. It stays a plain array to scripts and files, which use numbers.
template <typename Enum, typename Value, std::size_t size>
struct EnumArray : std::array<Value, size> {
    using std::array<Value, size>::operator[];

    constexpr Value& operator[](Enum index) { return (*this)[to_int(index)]; }
    constexpr const Value& operator[](Enum index) const { return (*this)[to_int(index)]; }
};

}  // namespace keldrave
