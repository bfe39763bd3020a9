/*
 * Builds scripts as trees of Expr nodes; nothing here computes a script's result. Operators and
 * statements go through math or flow to raw_node, which sets a node's kind, its value and its own
 * copy of the arguments. Plain ints convert to number leaves, so `sum > 100` becomes a greater
 * node over a variable and a number. assemble later writes kind, value and arguments just as they
 * stand in the tree, so the numbers and the argument order chosen here are part of the file
 * format.
 */
#include <utility>

#include "gamebuilder/script.h"

namespace keldrave::builder {
inline namespace dsl {

namespace {

// A math node's value is the operation's place in this list, from random at 0 to logical_xor at
// 22. An entry added in the middle would renumber those after it.
enum class Math {
    random,
    exponent,
    modulo,
    divide,
    multiply,
    subtract,
    add,
    bit_xor,
    bit_or,
    bit_and,
    equal,
    not_equal,
    less,
    greater,
    at_most,
    at_least,
    set,
    increment,
    decrement,
    logical_not,
    logical_and,
    logical_or,
    logical_xor
};

// These values go into the file as well; they have gaps, so each one is spelled out.
enum class Flow {
    block = 0,
    set_result = 3,
    branch = 4,
    then = 5,
    otherwise = 6,
    for_loop = 7,
    while_loop = 10,
    leave = 11,
    repeat = 12,
    exit = 13,
    exit_with_result = 14,
    choose = 15
};

Expr math(Math operation, const Exprs& args) {
    return raw_node(ExprKind::math, static_cast<int>(operation), args);
}

Expr flow(Flow statement, const Exprs& args) {
    return raw_node(ExprKind::flow, static_cast<int>(statement), args);
}

// Assignments and loops must be told which variable to change, not what it holds, so a variable
// node is turned into a number. Global 5 gives 5, local 0 gives -1 and local 2 gives -3, which
// keeps the two ranges apart.
Expr variable_id(const Expr& variable) {
    if (variable.kind == ExprKind::global) return variable.value;
    if (variable.kind == ExprKind::local) {
        // A number's arguments are never written; this one gets the local counted in the header.
        Expr id = -variable.value - 1;
        id.args = {variable};
        return id;
    }
    return variable;
}

}  // namespace

Expr::Expr(int number) : value(number) {}
// Declaring the copy operations leaves Expr without moves, so placing a node in a list or a parent
// copies its whole subtree. No two nodes share arguments.
Expr::Expr(const Expr& other) = default;
Expr& Expr::operator=(const Expr& other) = default;
Expr::~Expr() = default;

Expr operator+(const Expr& a, const Expr& b) {
    return math(Math::add, {a, b});
}

Expr operator-(const Expr& a, const Expr& b) {
    return math(Math::subtract, {a, b});
}

Expr operator*(const Expr& a, const Expr& b) {
    return math(Math::multiply, {a, b});
}

Expr operator/(const Expr& a, const Expr& b) {
    return math(Math::divide, {a, b});
}

Expr operator%(const Expr& a, const Expr& b) {
    return math(Math::modulo, {a, b});
}

// A bitwise xor; powers are made by power_of. C++ precedence still holds, so `a ^ b == c` groups
// as `a ^ (b == c)`.
Expr operator^(const Expr& a, const Expr& b) {
    return math(Math::bit_xor, {a, b});
}

Expr operator|(const Expr& a, const Expr& b) {
    return math(Math::bit_or, {a, b});
}

Expr operator&(const Expr& a, const Expr& b) {
    return math(Math::bit_and, {a, b});
}

// Gives a node, not a bool, so it cannot tell C++ code whether two Exprs are alike.
Expr operator==(const Expr& a, const Expr& b) {
    return math(Math::equal, {a, b});
}

Expr operator!=(const Expr& a, const Expr& b) {
    return math(Math::not_equal, {a, b});
}

Expr operator<(const Expr& a, const Expr& b) {
    return math(Math::less, {a, b});
}

Expr operator>(const Expr& a, const Expr& b) {
    return math(Math::greater, {a, b});
}

Expr operator<=(const Expr& a, const Expr& b) {
    return math(Math::at_most, {a, b});
}

Expr operator>=(const Expr& a, const Expr& b) {
    return math(Math::at_least, {a, b});
}

Expr operator&&(const Expr& a, const Expr& b) {
    return math(Math::logical_and, {a, b});
}

Expr operator||(const Expr& a, const Expr& b) {
    return math(Math::logical_or, {a, b});
}

Expr operator!(const Expr& a) {
    return math(Math::logical_not, {a});
}

Expr operator-(const Expr& a) {
    // The 0 converts to an Expr and selects the two-operand minus, so even the negative of a
    // number node is a subtract node and not a number.
    return 0 - a;
}

Expr raw_node(ExprKind kind, int value, const Exprs& args) {
    Expr node = value;
    node.kind = kind;
    node.args = args;
    return node;
}

Expr global_var(int id) {
    return raw_node(ExprKind::global, id);
}

Expr local_var(int index) {
    return raw_node(ExprKind::local, index);
}

Expr literal(std::string text) {
    // The 0 only holds the place: add_node writes the string's position in the table instead when
    // text is set.
    Expr node = 0;
    node.text = std::move(text);
    return node;
}

Expr set_var(const Expr& variable, const Expr& value) {
    return math(Math::set, {variable_id(variable), value});
}

Expr inc_var(const Expr& variable, const Expr& amount) {
    return math(Math::increment, {variable_id(variable), amount});
}

Expr dec_var(const Expr& variable, const Expr& amount) {
    return math(Math::decrement, {variable_id(variable), amount});
}

Expr random_between(const Expr& low, const Expr& high) {
    return math(Math::random, {low, high});
}

Expr power_of(const Expr& base, const Expr& exponent) {
    return math(Math::exponent, {base, exponent});
}

Expr logical_xor(const Expr& a, const Expr& b) {
    return math(Math::logical_xor, {a, b});
}

Expr do_(const Exprs& body) {
    return flow(Flow::block, body);
}

Expr if_(const Expr& condition, const Exprs& then, const Exprs& otherwise) {
    // Both halves are present even when empty, so a branch has three arguments in every case.
    return flow(Flow::branch,
                {condition, flow(Flow::then, then), flow(Flow::otherwise, otherwise)});
}

Expr while_(const Expr& condition, const Exprs& body) {
    return flow(Flow::while_loop, {condition, do_(body)});
}

Expr for_(const Expr& variable, const Expr& from, const Expr& to, const Exprs& body) {
    // The step is 1 whichever bound is larger; a loop that counts down has to pass its own.
    return for_(variable, from, to, 1, body);
}

Expr for_(const Expr& variable, const Expr& from, const Expr& to, const Expr& step,
          const Exprs& body) {
    return flow(Flow::for_loop, {variable_id(variable), from, to, step, do_(body)});
}

Expr switch_(const Expr& value, const std::vector<SwitchCase>& cases, const Exprs& otherwise) {
    // Values and blocks lie flat in one list. Cases {1, 2} with body A and {3} with body B give
    // seven arguments: the value, 1, 2, block A, 3, block B and the last block.
    Exprs args = {value};
    for (const SwitchCase& each : cases) {
        args.insert(args.end(), each.values.begin(), each.values.end());
        args.push_back(do_(each.body));
    }
    // The last block runs when nothing matches, so there is one even when it has nothing to do.
    args.push_back(do_(otherwise));
    return flow(Flow::choose, args);
}

Expr break_(const Expr& levels) {
    return flow(Flow::leave, {levels});
}

Expr continue_(const Expr& levels) {
    return flow(Flow::repeat, {levels});
}

Expr return_(const Expr& value) {
    return flow(Flow::set_result, {value});
}

Expr exit_script() {
    return flow(Flow::exit, {});
}

Expr exit_returning(const Expr& value) {
    return flow(Flow::exit_with_result, {value});
}

Expr call_script(int id, const Exprs& args) {
    return raw_node(ExprKind::script_call, id, args);
}

}  // namespace dsl
}  // namespace keldrave::builder
