// The math operators. Every result is defined and wraps at 32 bits; truth is 1 or 0.
#pragma once

#include "core/base/numbers.h"
#include "script/code.h"
#include "script/errors.h"
#include "script/variables.h"

namespace keldrave {

// From `low` to `high`, both included.
int script_random(int low, int high);

// A fraction is rounded to the nearest integer, halves to the even one.
int script_power(int base, int exponent);

// "mod" and "divide", which truncate towards zero.
inline int script_divide(MathOp op, int a, int b, int unchanged) {
    if (b == 0) {
        Scripterr("division by zero");
        return unchanged;
    }
    // The processor traps on the lowest int divided by -1.
    if (b == -1) return op == MathOp::mod ? 0 : wrapping_sub(0, a);
    return op == MathOp::mod ? a % b : a / b;
}

// The operator's value. That is `unchanged` for one that has none, and after an error.
inline int script_math(const ScriptInst& inst, MathOp op, int a, int b, int unchanged) {
    switch (op) {
        case MathOp::random: return script_random(a, b);
        case MathOp::exponent: return script_power(a, b);
        case MathOp::mod:
        case MathOp::divide: return script_divide(op, a, b, unchanged);
        case MathOp::multiply: return wrapping_mul(a, b);
        case MathOp::subtract: return wrapping_sub(a, b);
        case MathOp::add: return wrapping_add(a, b);
        case MathOp::bit_xor: return a ^ b;
        case MathOp::bit_or: return a | b;
        case MathOp::bit_and: return a & b;
        case MathOp::equal: return a == b;
        case MathOp::not_equal: return a != b;
        case MathOp::less: return a < b;
        case MathOp::greater: return a > b;
        case MathOp::less_or_equal: return a <= b;
        case MathOp::greater_or_equal: return a >= b;
        case MathOp::set_variable: write_script_variable(inst, a, b); return b;
        case MathOp::increase:
            write_script_variable(inst, a, wrapping_add(read_script_variable(inst, a), b));
            return unchanged;
        case MathOp::decrease:
            write_script_variable(inst, a, wrapping_sub(read_script_variable(inst, a), b));
            return unchanged;
        case MathOp::logical_not: return a == 0;
        // These two get here only when the first operand has not settled the matter.
        case MathOp::logical_and:
        case MathOp::logical_or: return b != 0;
        case MathOp::logical_xor: return (a != 0) != (b != 0);
    }
    Scripterr("unsupported math");
    return unchanged;
}

}  // namespace keldrave
