/*
 * Runs small scripts through the interpreter and compares the values they note and the errors they
 * raise. Most tests go through check, which has run_alone replace script 1 and run it, and then
 * requires that no script and no value on the stack remain. Scripts with other numbers are written
 * by put_script beforehand, so that a body can call them, while globals and notes start afresh on
 * each run. Tests about waits, triggers and closing the window use run, resume or Driver directly,
 * since there the script does not simply run to its end.
 */
#include "script/interpreter/interpreter.h"

#include <climits>
#include <set>

#include "core/base/program_exit.h"
#include "core/input/keyboard.h"
#include "script/cache.h"
#include "script/command_table.h"
#include "script/engine.h"
#include "script/plot_strings.h"
#include "script/value_stack.h"
#include "script/variables.h"
#include "support/driver.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;
using builder::dsl::call_script;
using testing::ElementsAre;

const Expr g = global_var(7);
const Expr i = local_var(0);
const Expr j = local_var(1);

// Takes any number of arguments, so tests can build statements of a wrong shape too.
Expr flow(FlowId id, const Exprs& args) {
    return raw_node(ExprKind::flow, to_int(id), args);
}

struct Program {
    std::string what;
    Exprs body;
    Ints notes;
    Texts errors;
};

class Interpreter : public Engine {
protected:
    void check(const Program& program, int version = 2) {
        SCOPED_TRACE(program.what);
        EXPECT_EQ(run_alone({.body = program.body, .version = version}), program.errors);
        EXPECT_EQ(notes, program.notes);
        // This must hold after a fault as well: the interpreter has then dropped every instance
        // and all their values.
        EXPECT_EQ(nowscript, -1);
        EXPECT_EQ(script_stack.size(), 0);
    }
};

// The cases are tried in order, and note(4) shows when the third one is. The value 5 notes 4, then
// 5, and continue_ falls on into the default. The value 3 notes 3 and falls into the next block,
// which notes 40 without working out note(4), and break_ leaves.
Expr switch_on(const Expr& value, const Exprs& otherwise = {}) {
    return switch_(value,
                   {{{1, 2}, {note(12)}},
                    {{3}, {note(3), continue_(), note(-1)}},
                    {{note(4)}, {note(40), break_(), note(-1)}},
                    {{5}, {note(5), continue_()}}},
                   otherwise);
}

TEST_F(Interpreter, FlowStatementsInBothWordSizes) {
    // After a for, its variable is one step past the last round: 3, 0, -3 leaves -6. A note()
    // without argument finds what was left in that place on the stack, for an operator its first
    // operand: 5 from 5 + 6, and 7, the number of global g, from set_var(g, i - 2).
    const Program programs[] = {
        {"if", {if_(7, {note(1)}, {note(2)}), if_(0, {note(3)}, {note(4)})}, {1, 4}},
        {"for", {for_(g, 1, 3, {note(g)}), note(g)}, {1, 2, 3, 4}},
        {"for, down", {for_(i, 3, -3, -3, {note(i)}), note(i)}, {3, 0, -3, -6}},
        {"for, no rounds", {for_(i, 2, 1, {note(-1)}), note(i)}, {2}},
        {"for sets its variable and then takes its end, once",
         {for_(i, 2, note(i + 1), {}), note(i)},
         {3, 4}},
        {"for, step 0", {for_(i, 5, 1, 0, {inc_var(g), if_(g == 3, {break_()})}), note(g)}, {3}},
        {"while", {while_(g < 3, {note(g), inc_var(g)})}, {0, 1, 2}},
        {"break 1",
         {for_(i, 1, 2, {for_(j, 1, 9, {if_(j == 2, {break_()}), note(i * 10 + j)})})},
         {11, 21}},
        {"break 2", {while_(1, {for_(j, 1, 9, {note(j), break_(2)}), note(-1)}), note(9)}, {1, 9}},
        {"break from an else", {for_(i, 1, 2, {if_(0, {}, {break_()}), note(-1)}), note(i)}, {1}},
        {"break out of an expression", {while_(1, {note(1 + break_())}), note(9)}, {9}},
        {"break out of the script", {note(1), break_(5), note(-1)}, {1}},
        {"continue a for", {for_(i, 1, 4, {if_(i % 2, {continue_()}), note(i)})}, {2, 4}},
        {"continue 2",
         {while_(g < 2, {inc_var(g), for_(j, 5, 9, {note(j), continue_(2)}), note(-1)})},
         {5, 5}},
        {"continue a plain block",
         {note(0), do_({inc_var(g), note(g), if_(g < 3, {continue_()})}), note(9)},
         {0, 1, 2, 3, 9}},
        {"exit", {for_(i, 1, 3, {switch_(1, {{{1}, {note(i), exit_script()}}})}), note(-1)}, {1}},
        {"switch, second value of a case", {switch_on(2), note(9)}, {12, 9}},
        {"switch, falling through", {switch_on(3), note(9)}, {3, 40, 9}},
        {"switch, falling into the default", {switch_on(5, {note(99)})}, {4, 5, 99}},
        {"switch, default", {switch_on(6, {note(99)})}, {4, 99}},
        {"switch, continued in its last block", {switch_on(6, {continue_()}), note(9)}, {4, 9}},
        {"switch, left for the loop around it",
         {for_(i, 1, 3, {switch_(i, {{{1}, {continue_(2)}}, {{3}, {break_(2)}}}), note(i)})},
         {2}},
        {"short circuits",
         {note(0 && note(-1)), note(5 || note(-1)), note(note(2) && 7), note(0 || note(0))},
         {0, 1, 2, 1, 0, 0}},
        {"a block yields 0", {note(do_({note(7)}))}, {7, 0}},
        {"unknown flow ids are blocks",
         {raw_node(ExprKind::flow, 99, {note(1), 5, note(2)}), note(3)},
         {1, 2, 3}},
        {"unknown commands yield 0", {note(BuiltIn{14}(note(5)) + BuiltIn{307}())}, {5, 0}},
        {"a missing argument is an earlier one", {note(6), note()}, {6, 6}},
        {"a missing argument is an operator's",
         {Expr(5) + 6, note(), set_var(g, i - 2), note(), note(i < 1), note()},
         {5, 7, 1, 1}},
        {"return yields 0", {note(return_(5)), note(2 + return_(g))}, {0, 2}},
    };
    for (const int version : {0, 2}) {
        for (const Program& program : programs) check(program, version);
    }
}

TEST_F(Interpreter, Operators) {
    // Results wrap to 32 bits: 65537 * 65536 is 2^32 + 65536, which leaves 65536. Factors of 1, 2,
    // 4 and 8 pack four comparisons into one number, so 5 means that the first and third hold. In
    // the sum with dec_var, set_var yields 9, dec_var 0 and i then 7, together 16; inc_var with 2
    // + 3 yields that 5, and g is 5 too.
    const std::pair<Expr, int> results[] = {
        {Expr(-7) % 3, -1},
        {Expr(-7) / 2, -3},
        {Expr(INT_MIN) / -1, INT_MIN},
        {Expr(INT_MIN) % -1, 0},
        {Expr(INT_MAX) + 1, INT_MIN},
        {Expr(INT_MIN) - 1, INT_MAX},
        {Expr(65537) * 65536, 65536},
        {power_of(2, 10), 1024},
        {power_of(2, 31), INT_MIN},
        {power_of(3, 21), 1870418611},  // 10,460,353,203 - 2 * 2^32
        {power_of(-1, INT_MAX), -1},
        {power_of(-1, -3), -1},
        {power_of(2, -1), 0},
        {power_of(0, -1), 0},
        {power_of(0, 0), 1},
        {power_of(2, 53), 0},
        {power_of(-3, 33), 1504003197},  // -5,559,060,566,555,523 + 1,294,320 * 2^32
        // Past 2^53 the power is a double, whose low bits are zeros, and then it wraps.
        {power_of(3, 40), 689956864},
        {power_of(7, 30), 0},
        {power_of(-3, 39), 1201670144},
        {power_of(5, 25), 167814208},
        {power_of(10, 400), 0},  // infinite
        {random_between(3, 3), 3},
        {(Expr(12) ^ 10) * 10000 + (Expr(12) | 10) * 100 + (Expr(12) & 10), 61408},
        {(Expr(2) < 3) + (Expr(2) > 3) * 2 + (Expr(3) <= 3) * 4 + (Expr(2) >= 3) * 8, 5},
        {(Expr(3) < 3) + (Expr(3) > 3) * 2 + (Expr(4) <= 3) * 4 + (Expr(3) >= 3) * 8, 8},
        {(Expr(2) == 2) + (Expr(2) != 2) * 2 + !Expr(0) * 4 + !Expr(9) * 8, 5},
        {logical_xor(5, 7) + logical_xor(0, 7) * 2, 2},
        {set_var(4095, 9) + global_var(4095), 18},
        {set_var(i, 9) + dec_var(i, 2) + i, 16},
        {inc_var(g, Expr(2) + 3) + g, 10},  // the value of "inc" is that of the last operation
    };
    for (const auto& [expression, value] : results) {
        check({std::to_string(value), {note(expression)}, {value}});
    }
}

TEST_F(Interpreter, RandomCoversItsRange) {
    run_alone({.body = {for_(i, 1, 200, {note(random_between(-1, 2))})}});
    EXPECT_THAT(std::set(notes.begin(), notes.end()), ElementsAre(-1, 0, 1, 2));

    // Dividing by 2^30 rounds toward zero, so the upper quarter of the range gives 1, the lower
    // quarter -1 and the half between them 0; only INT_MIN itself would give -2.
    run_alone({.body = {for_(i, 1, 200, {note(random_between(INT_MIN, INT_MAX) / 0x40000000)})}});
    EXPECT_THAT(std::set(notes.begin(), notes.end()), ElementsAre(-1, 0, 1));
}

TEST_F(Interpreter, SmallErrorsLetTheScriptGoOn) {
    // A failed call yields 0, so 10 + 0 + 0 is noted, and script id 0 fails without a message.
    // inc_var reports twice, once for its read and once for its write.
    const Program programs[] = {
        {"divide", {note(Expr(1) / 0)}, {0}, {"division by zero"}},
        {"mod", {note(note(8) % 0)}, {8, 8}, {"division by zero"}},
        {"operator", {note(raw_node(ExprKind::math, 23, {1, 2}))}, {0}, {"unsupported math"}},
        {"variable",
         {inc_var(4096), note(1)},
         {1},
         {"Cannot read global 4096. out of range", "Cannot write global 4096. out of range"}},
        {"call",
         {note(10 + call_script(9, {1, 2}) + call_script(0, {3}))},
         {10},
         {"script id 9 does not exist", "Failed to load indirect script 9"}},
    };
    for (const Program& program : programs) check(program);
}

// Operators whose operands are numbers, variables or such operators are worked out in one move;
// each must still act as if it had been stepped through on its own.
TEST_F(Interpreter, NestedOperatorsKeepTheEffectsOfEach) {
    Expr deep = Expr(1);
    for (int n = 0; n < 8; ++n) deep = deep + 1;  // higher than one move takes
    // In 7 / (2 - 2) the last operand that was an operator is 2 - 2, hence 0. In the last inc_var
    // case g is 4: g - 1 = 3 is added and also yielded, so the note is 3 * 10 + 7 = 37. Eight
    // additions to 1 make 9, and 9 * 9 - 9 is 72.
    const Program programs[] = {
        {"a failed operator gives the value of its last operand that was an operator",
         {note((Expr(1) + 2) / 0), note(((Expr(1) + 2) * 2) / 0), note(Expr(7) / (Expr(2) - 2))},
         {3, 6, 0},
         {"division by zero", "division by zero", "division by zero"}},
        {"a missing argument is the last operator's",
         {(Expr(1) + 2) * (Expr(3) + 4), note(), set_var(g, (Expr(1) + 2) * 2), note(), note(g)},
         {3, 7, 6}},
        {"operators that write variables act in turn",
         {note(set_var(g, 2) + inc_var(g, g)), note(g), note(inc_var(g, g - 1) * 10 + g)},
         {2, 4, 37}},
        {"a tree of any height", {note(deep), note(deep * deep - deep)}, {9, 72}},
        {"a faulty variable deep inside",
         {note(Expr(1) + (Expr(2) * (g - global_var(4096))))},
         {},
         {"Illegal global variable id 4096"}},
    };
    for (const Program& program : programs) check(program);
}

TEST_F(Interpreter, FaultsEndEveryScript) {
    // Local n has the id -n - 1, so the id INT_MIN means local 2147483647. The "landed on"
    // messages give the index of the missing argument: a for that has only arguments 0 to 2 lands
    // on 3.
    const std::pair<Expr, std::string> faults[] = {
        {global_var(4096), "Illegal global variable id 4096"},
        {raw_node(ExprKind::noop, 0), "Illegal statement type 0"},
        {raw_node(ExprKind{8}, 3, {1}), "illegal kind 8 3 in stnext"},
        {flow(FlowId::if_statement, {0, 0, 0, 0}), "if statement overstepped bounds"},
        {flow(FlowId::while_loop, {1}), "while fell out of bounds, landed on 1"},
        {flow(FlowId::while_loop, {1, 1, 1}), "while statement has jumped the curb"},
        {flow(FlowId::for_loop, {0, 1, 2}), "for fell out of bounds, landed on 3"},
        {flow(FlowId::for_loop, {0, 1, 2, 1, 0, 0}), "for statement is being difficult"},
        {flow(FlowId::set_return, {}), "stack underflow at 5"},
        {raw_node(ExprKind::command, 14, Exprs(34, 0)), "too many arguments: 34"},
        {local_var(2049), "Illegal local variable id 2049"},
        {set_var(INT_MIN, 1), "Illegal local variable id 2147483647"},
    };
    for (const auto& [statement, message] : faults) {
        // The fault lies in a called script, so the absent -1 shows that neither it nor its caller
        // went on. run_alone unloads all scripts, so each round reads the file just written.
        put_script(2, {.body = {statement, note(-1)}, .locals = 0});
        check({message, {note(1), call_script(2), note(-1)}, {1}, {message}});
    }
}

TEST_F(Interpreter, CodeThatPointsAstrayIsAFault) {
    // A flow node is its kind, its id, the length of its list and then the places of its
    // arguments, while a number is just its kind and value. In {2, 0, 2, 0} the list claims two
    // entries, but the code ends after one.
    const std::pair<Ints, std::string> faults[] = {
        {{}, "statement 0 is outside the script"},
        {{1, 5}, "Root script command not flow, but 1"},
        {{2, 0, 2, 0}, "arguments of 0 are outside the script"},
        {{2, 0, 1, 4, 2, 0, -1}, "arguments of 4 are outside the script"},
        {{2, 0, 1, 3}, "statement 3 is outside the script"},
        {{2, 0, 1, -1}, "statement -1 is outside the script"},
        {{2, 15, 3, 6, 6, 99, 1, 0}, "statement 99 is outside the script"},
        {{2, 0, 1, 0}, "statements nest without end"},
    };
    for (const auto& [code, message] : faults) {
        EXPECT_THAT(run_alone({.raw_code = code}), ElementsAre(message));
        EXPECT_EQ(nowscript, -1);
    }
}

// A script whose root contains itself, noting 1 at each level: the fault comes on entering a node
// deeper than the code has words (11), at the note of level 12, however much room the stack has,
// here from a caller that reserved all that its 300 blocks need.
TEST_F(Interpreter, NodesThatNestWithoutEndFailAtTheSameNode) {
    // The root at 0 has two arguments: the node at 5, a command that notes the number at 9, and
    // then 0, the root again.
    const Ints nests = {2, 0, 2, 5, 0, 6, to_int(CommandId::show_debug_number), 1, 9, 1, 1};
    Expr deep_caller = call_script(2);
    for (int n = 0; n < 300; ++n) deep_caller = do_({deep_caller});
    put_script(2, {.raw_code = nests});
    const Texts fault = {"statements nest without end"};
    check({"by itself", {call_script(2)}, Ints(12, 1), fault});
    check({"from a caller read whole", {deep_caller}, Ints(12, 1), fault});
}

// Calls between scripts that the stepper carries on by itself (both read whole) and those that go
// through the outer loop (one of them not), in both directions.
TEST_F(Interpreter, CallsBetweenScriptsReadWholeOrNot) {
    // return 7, then if (0) with a "then" block whose statement lies outside the code.
    const Ints not_whole = {2, 0,  2,  5,  11, 2, 3, 1, 9, 1,  7, 2, 4,
                            3, 17, 19, 23, 1,  0, 2, 5, 1, 99, 2, 6, 0};
    // Of these 26 words, the 99 in the "then" block points outside. The check on reading finds it,
    // although the condition 0 keeps the script from ever getting there, so it still runs and
    // returns 7.
    put_script(3, {.raw_code = not_whole});
    put_script(2, {.body = {return_(call_script(3) * 10 + call_script(4))}});
    put_script(4, {.body = {return_(call_script(3) + 100)}});
    for (const int id : {2, 3, 4}) {
        const std::optional<int> slot = load_script_file(id);
        ASSERT_TRUE(slot);
        EXPECT_EQ(script_cache[*slot].checked_whole, id != 3);
    }
    // Script 4 returns 7 + 100 = 107 and script 2 returns 7 * 10 + 107 = 177, so the first note is
    // 7 + 177 = 184.
    check({"", {note(call_script(3) + call_script(2)), note(call_script(4))}, {184, 107}});
}

// Far past the stack's first block, in each of several instances: a script read whole reserves
// all that it needs when it starts, and again when it goes on after a call.
TEST_F(Interpreter, DeepScriptsHaveRoomForAllTheyPush) {
    // Three nested calls raise g to 3 before the fourth just returns it. Each caller works out 10
    // * g only after its call, so all three note 3 + 30 = 33.
    Expr deepest = if_(g < 3, {inc_var(g), note(call_script(2) + 10 * g)});
    for (int n = 0; n < 300; ++n) deepest = do_({deepest});
    put_script(2, {.body = {deepest, return_(g)}});
    check({"", {note(call_script(2))}, {33, 33, 33, 3}});
}

TEST_F(Interpreter, OddStatementsLeaveTheCallersValuesAlone) {
    // Each of these yields 0 to the caller. A value too many or too few taken from the stack would
    // spoil the waiting 100 or the empty stack that check requires.
    const Exprs statements = {
        continue_(),
        flow(FlowId::switch_statement, {1}),
        flow(FlowId::switch_statement, {}),
        switch_(break_(), {{{1}, {}}}),
        switch_(do_({inc_var(g), if_(g < 2, {continue_()})}), {{{1}, {}}}),
        flow(FlowId::if_statement, {0, note(-1)}),
        flow(FlowId::exit_script, {1, 2}),
        flow(FlowId::set_return, {1, 0}),
    };
    for (const Expr& statement : statements) {
        put_script(2, {.body = {statement}});
        check({"", {note(100 + call_script(2))}, {100}});
    }
}

TEST_F(Interpreter, CallsPassArgumentsAndReturnValues) {
    put_script(2, {.args = 2, .body = {return_(i - j), note(local_var(2)), set_var(i, 0)}});
    put_script(3, {.body = {while_(1, {exit_returning(5)}), return_(-1)}, .version = 0});
    put_script(
        4, {.args = 1, .body = {return_(1), if_(i > 1, {return_(i * call_script(4, {i - 1}))})}});
    // Script 2 gets i = 9 and j = 4 and sets its result to 5, yet goes on to its own note, which
    // is 0 since 77 was dropped. Its set_var(i, 0) changes its own local, so the caller still has
    // 9.
    check({"return goes on; a third argument is not taken",
           {set_var(i, 9), note(call_script(2, {i, 4, 77})), note(i)},
           {0, 5, 9}});
    check({"exitreturn", {note(1 + call_script(3))}, {6}});
    check({"recursion", {note(call_script(4, {10}))}, {3628800}});
    check({"by id", {note(1 + cmd::run_script_by_id(2, 8, 3))}, {0, 6}});
}

TEST_F(Interpreter, WaitsInTheMiddleOfAnExpressionWhileATriggerRuns) {
    put_script(2, {.args = 1, .body = {note(i), return_(50)}});
    // The 100 stays on the stack during the wait and the trigger's whole run.
    run_alone({.body = {note(100 + cmd::wait(6))}});
    EXPECT_EQ(running_script().awaited_command(), CommandId::wait_ticks);
    EXPECT_EQ(running_script().waitarg, 6);

    ASSERT_TRUE(start_trigger(2, "NPC", {7}));
    EXPECT_FALSE(script_insts[0].awaited_command());
    run();
    EXPECT_EQ(wantimmediate, WantImmediate::yes);
    // This becomes the value of the wait. The trigger's 50 plays no part, so the note is 100 + 3 =
    // 103.
    script_result = 3;
    resume();
    EXPECT_THAT(notes, ElementsAre(7, 103));
}

TEST_F(Interpreter, ACommandThatStartsATriggerRunsOnceAndKeepsItsValue) {
    put_script(2, {.name = "inn", .body = {exit_returning(note(2))}});
    EXPECT_EQ(run_alone({.name = "main", .body = {note(10 + trigger_from_command(2))}}), Texts{});
    // The trigger runs first and notes 2. The command's own value is 1, for having started it, so
    // the sum is 10 + 1 = 11 and not 10 + 2.
    EXPECT_THAT(notes, ElementsAre(2, 11));
    EXPECT_EQ(wantimmediate, WantImmediate::not_waiting);
    EXPECT_THAT(log_lines(),
                ElementsAre("WANTIMMEDIATE BUG", "inn terminated, setting wantimmediate on main"));
}

TEST_F(Interpreter, StringLiterals) {
    run_alone({.body = {cmd::set_string(0, literal("first")), cmd::set_string(1, literal("other")),
                        cmd::set_string(2, INT_MAX), cmd::set_string(3, -9999)}});
    // This script has no literals, so the lookup gives nothing and store_literal writes its
    // substitute text. The strings set by the first run are still there to be read.
    run_alone({.body = {cmd::set_string(4, 0)}});
    Texts texts;
    for (int n = 0; n < 5; ++n) texts.push_back(plot_strings[n].text);
    EXPECT_THAT(texts, ElementsAre("first", "other", "", "", "no table"));
}

TEST_F(Interpreter, ClosingTheWindowEndsAScriptThatNeverWaits) {
    // Condition and body are both plain numbers, so the script never ends, never waits and runs no
    // command.
    put_script(1, {.body = {flow(FlowId::while_loop, {1, 1})}});
    Driver player([] {
        try {
            wait_for_key();
        } catch (const ProgramExit&) {  // the request stands, and now the script must see it
            start_trigger(1, "map");
            run_interpreter();
        }
    });
    player.close_window();
    EXPECT_EQ(player.exit_code(), 0);
    // The exit left the interpreter with the script still in place as instance 0.
    EXPECT_EQ(nowscript, 0);
}

}  // namespace
}  // namespace keldrave::test
