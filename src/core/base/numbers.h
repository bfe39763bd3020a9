// Integer arithmetic that is defined for every input, since any number may come from a game file.
#pragma once

#include <cstdint>
#include <iterator>
#include <limits>

namespace keldrave {

// Unlike std::clamp the bounds may cross, and then `hi` is tested first.
constexpr int clamp(int value, int lo, int hi) {
    if (value > hi) return hi;
    return value < lo ? lo : value;
}

constexpr double clamp_real(double value, double lo, double hi) {
    if (value > hi) return hi;
    return value >= lo ? value : lo;
}

constexpr int larger(int a, int b) {
    return a > b ? a : b;
}

constexpr int smaller(int a, int b) {
    return a < b ? a : b;
}

constexpr int sign_of(int value) {
    return clamp(value, -1, 1);
}

// Both ends are included.
constexpr bool in_range(std::int64_t value, std::int64_t lo, std::int64_t hi) {
    return lo <= value && value <= hi;
}

template <typename Table>
constexpr bool is_index(std::int64_t index, const Table& table) {
    return index >= 0 && index < std::ssize(table);
}

// The table's entry, or `fallback` when it has no such entry.
template <typename Table>
constexpr typename Table::value_type entry_or(const Table& table, std::int64_t index,
                                              typename Table::value_type fallback = {}) {
    return is_index(index, table) ? table[index] : fallback;
}

// The low 32 bits, signed.
constexpr int wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

// The low 16 bits, signed: what a value reads back as once it has been stored in a file.
constexpr int wrap16(std::int64_t value) {
    return static_cast<std::int16_t>(value);
}

// The nearest value that an int can hold.
constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    if (value > Limits::max()) return Limits::max();
    return value < Limits::min() ? Limits::min() : static_cast<int>(value);
}

constexpr int wrapping_add(int a, int b) {
    return wrap32(std::int64_t{a} + b);
}

constexpr int wrapping_sub(int a, int b) {
    return wrap32(std::int64_t{a} - b);
}

constexpr int wrapping_mul(int a, int b) {
    return wrap32(std::int64_t{a} * b);
}

constexpr int saturating_add(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

constexpr int saturating_sub(int a, int b) {
    return saturate(std::int64_t{a} - b);
}

constexpr int saturating_mul(int a, int b) {
    return saturate(std::int64_t{a} * b);
}

constexpr int saturating_abs(int value) {
    return saturating_mul(value, sign_of(value));
}

// The remainder in 0..divisor - 1, also of a negative value; 0 when the divisor is not positive.
constexpr int floor_mod(std::int64_t value, int divisor) {
    if (divisor <= 0) return 0;
    const auto remainder = static_cast<int>(value % divisor);
    return remainder < 0 ? remainder + divisor : remainder;
}

// The quotient rounded down; 0 when the divisor is not positive.
constexpr int floor_div(int value, int divisor) {
    if (divisor <= 0) return 0;
    return wrap32((std::int64_t{value} - floor_mod(value, divisor)) / divisor);
}

// Moves a cursor by `step` within lo..hi. It wraps around once only, so a step larger than the
// range can land outside it.
constexpr int wrap_step(int value, int lo, int hi, int step) {
    const std::int64_t moved = std::int64_t{value} + step;
    const std::int64_t count = std::int64_t{hi} - lo + 1;
    if (moved > hi) return wrap32(moved - count);
    return wrap32(moved < lo ? moved + count : moved);
}

// The nearest integer, halves going to the even neighbour. Saturates; not-a-number gives 0.
int round_half_even(double value);

// The low 32 bits, signed, of a double's whole part, as if it were an integer of any width. A
// double too large to have any of those bits, an infinity and not-a-number give 0.
int wrap32_real(double value);

// Truth as files and scripts hold it.
constexpr int truth_value(bool holds) {
    return holds ? -1 : 0;
}

}  // namespace keldrave
