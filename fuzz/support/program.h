// Scripts made from bytes. They call the real commands with arguments near and beyond their limits,
// and hand each other's results on through a few globals, so that handles and references get used.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "gamebuilder/script.h"
#include "support/dice.h"

namespace keldrave::fuzz {

// Any 16 bytes are a statement.
struct Statement {
    struct Operand {
        std::uint8_t kind = 0;
        std::uint8_t value = 0;
    };

    std::uint16_t action = 0;  // a command's id; beyond those come operators and blocks
    std::uint8_t result = 0;   // the global that takes the value, or the length of a block
    std::uint8_t operands_left_out = 0;
    std::array<Operand, 6> operands;
};

builder::Exprs compile_statements(std::span<const Statement> statements);

Statement random_statement(Dice& dice);
Statement::Operand random_operand(Dice& dice);

}  // namespace keldrave::fuzz
