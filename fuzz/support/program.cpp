/*
 * Turns lists of statements into expression trees for the game's scripts. compile_statements takes
 * one statement at a time off the front, and compile_statement makes it a command, an operator, a
 * script call or a block. A block compiles its body by calling compile_statements on the
 * statements that follow it, and moves the caller's span past them. Numbers out of range are
 * folded back by modulo, so that any bytes compile.
 */
#include "support/program.h"

#include <algorithm>
#include <climits>

#include "core/base/enum_array.h"
#include "script/command_id.h"
#include "support/crowded_game.h"
#include "support/patches.h"

namespace keldrave::fuzz {
namespace {

using namespace builder::dsl;

enum class OperandKind { tiny, small, word, huge, global, local, text, count };

// The actions after the commands. There are several of each, to make them come up more often.
enum class Construct { math, raw, call, if_block, while_block, for_block, switch_block, count };
constexpr int action_count = command_id_count + 5 * to_int(Construct::count);

constexpr int variables = 4;

Expr operand(Statement::Operand from) {
    constexpr int huge[] = {INT_MAX, INT_MIN,    INT_MAX - 1,  INT_MIN + 1,
                            1 << 16, -(1 << 16), 1 << 30,      INT_MAX / 20,
                            1 << 20, -(1 << 20), INT_MIN / 20, INT_MAX - 100};
    // The operand's value is the seed, so the same two bytes give the same constant or text each
    // time.
    Dice dice(from.value);
    switch (static_cast<OperandKind>(from.kind % to_int(OperandKind::count))) {
        case OperandKind::tiny: return from.value % 5 - 1;
        // For a value of 200, tiny gives 200 % 5 - 1 = -1, and small gives 200 % 64 - 8 = 0.
        case OperandKind::small: return from.value % 64 - 8;
        case OperandKind::word: return awkward_word(dice);
        case OperandKind::huge: return dice.among(huge);
        case OperandKind::global: return global_var(from.value % variables);
        case OperandKind::local: return local_var(from.value % variables);
        default: return literal(dice.among(coded_texts));
    }
}

Exprs operands(const Statement& statement, std::size_t most) {
    Exprs list;
    for (const Statement::Operand from : statement.operands) list.push_back(operand(from));
    // At most 6 are taken from 6, so the subtraction cannot wrap. With 8 left out and a `most` of
    // 2, 6 - 8 % 7 = 5 remain and are cut to 2.
    list.resize(std::min(list.size() - statement.operands_left_out % 7, most), 0);
    return list;
}

// A block takes its body off the front of `rest`.
Expr compile_statement(const Statement& statement, std::span<const Statement>& rest) {
    const Expr variable = global_var(statement.result % variables);
    const int action = statement.action % action_count;
    if (action < command_id_count) {
        return set_var(variable, raw_node(ExprKind::command, action, operands(statement, 6)));
    }

    const auto body = [&] {
        // A result of 6 asks for 6 % 4 + 1 = 3 statements; near the end the body gets what is
        // left, perhaps nothing. A nested block can draw only on this stretch, so bodies shrink
        // with depth and the recursion stays shallow.
        const std::size_t length = std::min<std::size_t>(statement.result % 4 + 1, rest.size());
        const Exprs block = compile_statements(rest.first(length));
        rest = rest.subspan(length);
        return block;
    };
    const auto nth = [&](int n) { return operand(statement.operands[n]); };
    // The last operand picks the operator or script. No construct below also takes it as an
    // argument, since they use the first five at most.
    const auto [kind, id] = statement.operands.back();
    switch (static_cast<Construct>((action - command_id_count) % to_int(Construct::count))) {
        case Construct::math:
            return set_var(variable, raw_node(ExprKind::math, id % 24, operands(statement, 2)));
        case Construct::raw:
            return raw_node(kind % 2 == 0 ? ExprKind::flow : static_cast<ExprKind>(kind % 9),
                            id % 24, operands(statement, statement.result % 6));
        case Construct::call: return call_script(id % 24, operands(statement, 4));
        case Construct::if_block: return if_(nth(0), body(), {nth(1)});
        case Construct::while_block: return while_(nth(0) == nth(1), body());
        case Construct::for_block: return for_(variable, nth(0), nth(1), nth(2), body());
        default: return switch_(nth(0), {{{nth(1), nth(2)}, body()}}, {nth(3)});
    }
}

}  // namespace

Exprs compile_statements(std::span<const Statement> statements) {
    Exprs block;
    while (!statements.empty()) {
        const Statement& first = statements.front();
        // Taken off before it is compiled, so that a body begins with the next statement and the
        // loop always advances. `first` refers to the caller's array, so moving the span leaves it
        // valid.
        statements = statements.subspan(1);
        block.push_back(compile_statement(first, statements));
    }
    return block;
}

Statement::Operand random_operand(Dice& dice) {
    using enum OperandKind;
    // Half of the 16 entries are tiny or small, so that many arguments are plausible.
    constexpr OperandKind kinds[] = {tiny, tiny, tiny, tiny, tiny,   small, small, small,
                                     word, word, huge, huge, global, local, local, text};
    return {static_cast<std::uint8_t>(dice.among(kinds)),
            static_cast<std::uint8_t>(dice.below(256))};
}

Statement random_statement(Dice& dice) {
    Statement statement = {
        .action = static_cast<std::uint16_t>(dice.below(action_count)),
        .result = static_cast<std::uint8_t>(dice.below(256)),
        .operands_left_out = static_cast<std::uint8_t>(dice.one_in(3) ? dice.below(7) : 0)};
    for (Statement::Operand& operand : statement.operands) operand = random_operand(dice);
    return statement;
}

}  // namespace keldrave::fuzz
