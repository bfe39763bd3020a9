/*
 * Assembles small scripts and compares the result word by word with the expected file. Every node
 * is followed by its arguments, which it refers to by position, and literals go into a table after
 * the code. The version decides whether code is stored in 16-bit or 32-bit units, and with that
 * the extension of the file.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "gamebuilder/commands.h"
#include "support/files.h"

namespace keldrave::builder {
namespace {

using test::words;

TEST(Assembler, LaysOutNodesFromTheRoot) {
    // Positions count words after the header. A node's arguments are laid out completely before
    // its next sibling, so the root's second argument, wait, only comes at 21.
    const Script script{.args = 1,
                        .body = {set_var(local_var(2), global_var(7) + 5), cmd::wait(-3)},
                        .version = 0,
                        .header_length = 8};
    EXPECT_EQ(assemble(script), words({8, 3, 1, 0}) +            // header
                                    words({2, 0, 2, 5, 21}) +    // 0: do
                                    words({5, 16, 2, 10, 12}) +  // 5: set
                                    words({1, -3}) +             // 10: the id of local 2
                                    words({5, 6, 2, 17, 19}) +   // 12: add
                                    words({3, 7, 1, 5}) +        // 17 and 19
                                    words({6, 1, 1, 25}) +       // 21: wait
                                    words({1, -3}));
    EXPECT_EQ(script_file_name(4, script), "4.ksx");
}

TEST(Assembler, PutsLiteralsInATableAfterTheCode) {
    const Script script{.body = {literal("hello"), literal("x")}};
    // The 48 is where the table starts: 12 bytes of header plus 9 longs. A literal is given by its
    // position in longs, and "hello" takes 4 + 8 bytes, so "x" is at 3.
    EXPECT_EQ(assemble(script), words({12, 0, 0, 2, 48, 0}) +
                                    pack_longs({2, 0, 2, 5, 7, 1, 0, 1, 3}) + words({5, 0}) +
                                    padded("hello", 8) + words({1, 0}) + padded("x", 4));
    EXPECT_EQ(script_file_name(4, script), "4.ksz");
}

TEST(Assembler, RefusesWhatSixteenBitsCannotHold) {
    EXPECT_THROW(assemble({.body = {40000}, .version = 0}), std::invalid_argument);
    // The table's position takes bytes 8 to 11 of the header, which a header of 4 bytes does not
    // have.
    EXPECT_THROW(assemble({.body = {literal("a")}, .header_length = 4}), std::invalid_argument);
}

}  // namespace
}  // namespace keldrave::builder
