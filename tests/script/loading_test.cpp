// Script files, the cache and the starting of instances.

#include "data/general/general_data.h"
#include "script/cache.h"
#include "script/engine.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

namespace dsl = builder::dsl;
using testing::ElementsAre;

using ScriptFiles = Engine;
using ScriptCache = Engine;
using Instances = Engine;

// An empty "do" block, padded to this many words.
Script script_of_size(int size) {
    // The zeros do the work here: words 1 and 2 of the head are the flow id, 0 for "do", and the
    // count of statements, 0. A size below 3 would cut that head short.
    Ints code(size);
    code[0] = to_int(NodeKind::flow);
    return {.raw_code = code};
}

// The ids come in slot order, not in order of loading or use, and free slots are left out.
Ints cached_ids() {
    Ints ids;
    for (const ScriptCacheEntry& entry : script_cache) {
        if (entry.in_use()) ids.push_back(entry.id);
    }
    return ids;
}

// The first word is the header's length in bytes, itself included, and the code starts right
// there, even at an odd byte such as 11. Fields that the length leaves no room for take defaults:
// with 4 bytes there is no count of arguments, and it reads as 999.
TEST_F(ScriptFiles, HeaderHoldsWhatItsLengthAllows) {
    struct Case {
        std::string file;
        Ints code;
        int locals, args, strtable;
    };
    // The fourth word, where the header reaches it, gives the width of the code: -1 and 0 mean
    // 16-bit words, 1 and 2 mean 32-bit words, low half first, so -2, 7 becomes 0x7fffe. What is
    // left over at the end and fills no word is dropped. The string table is given in bytes from
    // the start of the file but kept in words from the start of the code: (14 - 10) / 2 = 2, and
    // (65536 + 18 - 14) / 4 = 16385.
    const Case cases[] = {
        {words({4, -3, -2, 7}) + bytes({9}), {-2, 7}, 0, 999, 0},
        {words({6, 3, 1, -2, 7}), {-2, 7}, 3, 1, 0},
        {words({8, 3, 1, -1, -2, 7}), {-2, 7}, 3, 1, 0},
        {words({8, 3, 1, 1, -2, 7, 5}), {0x7fffe}, 3, 1, 0},
        {words({10, 3, 1, 0, 14, 5, 6, 7}), {5, 6, 7}, 3, 1, 2},
        {words({11, 3, 1, 0, 14}) + bytes({0}) + words({5}), {5}, 3, 1, 0},
        {words({14, 3, 1, 2, 18, 1, 0, -2, -1}), {-2}, 3, 1, 16385},
    };
    for (const Case& c : cases) {
        put_file("5.ksx", c.file);
        const CompiledScript script = read_script_file(5).value();
        EXPECT_EQ(std::tie(script.code, script.locals, script.args, script.strtable),
                  std::tie(c.code, c.locals, c.args, c.strtable));
    }

    // The last 5.ksx is still in place, so getting 42 also shows that a .ksz file is preferred to
    // a .ksx of the same number.
    put_file("5.ksz", words({4, 0, 42}));
    EXPECT_THAT(read_script_file(5).value().code, ElementsAre(42));
}

// The length must be there, must not be negative and must not pass the end of the file: 12 is
// refused in a file of 8 bytes. The start then adds its own error, naming the kind of trigger, to
// the one from the reader.
TEST_F(ScriptFiles, BadFilesAreRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Script 5 has a bad header length"},
        {words({-8, 0, 0, 0}), "Script 5 has a bad header length"},
        {words({12, 0, 0, 0}), "Script 5 has a bad header length"},
        {words({8, 0, 0, 3}), "script 5 is in an unsupported format"},
        {builder::assemble(script_of_size(65537)), "Script 5 exceeds maximum size"},
    };
    for (const auto& [file, message] : cases) {
        put_file("5.ksz", file);
        EXPECT_THAT(errors_of([] { EXPECT_FALSE(start_trigger(5, "map")); }),
                    ElementsAre(message, "Failed to load map script 5"));
    }
    // 65,536 words is the limit itself and still loads; the case above is one word over.
    put_script(5, script_of_size(65536));
    EXPECT_TRUE(load_script_file(5));
}

// Ids from 16384 up are places in the table: 16384 is entry 0 and gives script 8. Lower ids, ids
// past the end of the table, and all ids while there is no table file stay as they are.
TEST_F(ScriptFiles, TriggersGoThroughTheirTable) {
    EXPECT_EQ(resolve_trigger(16384, 1), 16384);
    put_file("lookup1.bin", builder::script_name_table({{8, "door"}, {0, "lost"}}));
    EXPECT_EQ(resolve_trigger(16383, 1), 16383);
    EXPECT_EQ(resolve_trigger(16384, 1), 8);
    EXPECT_EQ(resolve_trigger(16386, 1), 16386);
    EXPECT_EQ(log_lines(), Texts{});
    // Entry 1 has a name but script id 0, so there is nothing to start, and the error gives the
    // name instead of a number.
    EXPECT_THAT(errors_of([] {
                    EXPECT_EQ(start_script(16385, StartMode::suspend, "map", 1),
                              StartResult::nothing_to_run);
                }),
                ElementsAre("Script lost is not imported"));
}

TEST_F(ScriptCache, EvictsTheLeastUsefulDownToALoweredTarget) {
    // Room for 10,000 words means a target of 55,536, which is lowered to 45,889.
    for (const auto& [large, left] : {std::pair{45886, Ints{3, 4, 5}}, {45887, {3, 5}}}) {
        // The cache must be empty on each round, since the lines below take it that script n lies
        // in slot n - 1.
        unload_all_scripts();
        const int sizes[] = {7000, 7000, large, 3, 10000};
        for (int id = 1; id <= 5; ++id) put_script(id, script_of_size(sizes[id - 1]));
        for (int id = 1; id <= 4; ++id) load_script_file(id);
        // The values are set after the four loads, which would change them, and before the fifth,
        // which evicts. A script loses one point for every 256 words, so the worths are 163, 173,
        // 221 and 180, and scripts 1, 2 and 4 go in that order. Without 1 and 2, large + 3 words
        // are left: 45,889 meets the target and script 4 stays, while 45,890 is one too many and
        // it goes as well.
        script_cache[0].last_use = 190;  // worth 190 - 27
        script_cache[1].uses = 1000;     // worth 200 - 27
        script_cache[2].last_use = 400;  // worth 400 - 179
        script_cache[3].last_use = 180;
        load_script_file(5);
        EXPECT_THAT(cached_ids(), testing::UnorderedElementsAreArray(left));
    }
}

TEST_F(ScriptCache, The129thScriptEvictsTheOneUsedLongestAgo) {
    for (int id = 1; id <= 129; ++id) {
        put_script(id, {});
        // Just before the cache is full, script 1 is started again, which leaves script 2 as the
        // one used longest ago; its slot 1 then goes to script 129. For other ids the second start
        // repeats the script right below and is refused.
        start_trigger(id == 128 ? 1 : id, "map");
        start_trigger(id, "map");
        // Nothing may still run when the next script comes, so that the number of instances stays
        // low and the references go back to 0.
        release_all_scripts();
    }
    EXPECT_EQ(script_cache_count(), 128);
    EXPECT_EQ(script_cache[0].id, 1);
    EXPECT_EQ(script_cache[1].id, 129);
    EXPECT_EQ(script_cache[1].refcount, 0);
}

// The script runs twice, up to the wait and on from it, but going on after a wait is not a start,
// so uses stays at 1.
TEST_F(ScriptCache, AStartIsAUseAndEveryRunKeepsAScriptRecent) {
    run_alone({.body = {dsl::cmd::wait(1)}});
    resume();
    EXPECT_EQ(script_cache[0].uses, 1);
    EXPECT_EQ(script_cache[0].last_use, 3);
}

TEST_F(ScriptCache, EvictedScriptsResumeAfterAWaitAndAfterACall) {
    const dsl::Expr i = dsl::local_var(0);
    // At 65,536 words this script fills the cache alone, so loading it evicts the caller, and
    // reading the caller again evicts it in turn.
    put_script(2, script_of_size(65536));
    run_alone(
        {.body = {dsl::for_(
             i, 1, 2, {note(10 * i + dsl::cmd::wait(1)), note(100 * i + dsl::call_script(2))})}});
    start_trigger(2, "map");
    EXPECT_FALSE(script_insts[0].cache_slot);
    run();
    resume();
    // Script 1 has been read again after the wait and after the call, and must hold one reference,
    // not one for each reading.
    EXPECT_EQ(script_cache[running_script().cache_slot.value()].refcount, 1);
    resume();
    EXPECT_THAT(notes, ElementsAre(10, 100, 20, 200));
}

TEST_F(ScriptCache, ACallerEvictedByAStartThatFailsGoesOn) {
    Script greedy = script_of_size(65536);
    // The heap holds 2,048 words, so the start fails for want of room, but only after loading the
    // code has evicted the caller. The call then gives 0, and the caller, read again, notes 1 + 0.
    greedy.locals = 2049;
    put_script(2, greedy);
    EXPECT_THAT(run_alone({.body = {note(1 + dsl::call_script(2))}}),
                ElementsAre("Script heap overflow", "failed to load indirect script 2"));
    EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(ScriptCache, AFailedReloadEndsEveryScript) {
    put_script(2, {.body = {dsl::cmd::wait(1)}});
    run_alone({.body = {dsl::call_script(2), note(-1)}});
    // Both scripts lose their code. Script 2 can be read again and finishes its wait; the error
    // comes when control returns to script 1, whose file is gone, so the note of -1 is never
    // reached.
    evict_scripts(0);
    std::filesystem::remove("1.ksz");
    EXPECT_THAT(resume(), ElementsAre("script id 1 does not exist"));
    EXPECT_EQ(nowscript, -1);
    EXPECT_EQ(notes, Ints{});
}

// Code laid out by hand. `at` says where each run of words begins; the words between are 0.
Script laid_out(const std::vector<std::pair<int, Ints>>& at) {
    Ints code;
    for (const auto& [start, words] : at) {
        // The runs must be given in rising order without overlapping, because a start below the
        // present size would cut off words already laid out.
        code.resize(start);
        code.insert(code.end(), words.begin(), words.end());
    }
    return {.raw_code = code};
}

// While a called script waits, both scripts are evicted and the called one's file is replaced. The
// scripts go on in the code read again wherever the stack still leads to nodes of that code, in
// their places and with the values that they keep.
TEST_F(ScriptCache, AScriptReadAgainGoesOnOnlyFromNodesOfItsCode) {
    const dsl::Expr i = dsl::local_var(0);
    constexpr int block = to_int(NodeKind::flow);
    constexpr int switch_id = to_int(FlowId::switch_statement);
    constexpr int command = to_int(NodeKind::command);
    constexpr int number = to_int(NodeKind::number);
    const int wait = builder::cmd::wait.id;
    const int shown = note.id;

    // The two waits lie at different depths, the first one inside an additional "if", so each
    // leaves a different chain of positions on the stack to be found again.
    const Script nested = {
        .body = {dsl::for_(i, 1, 2,
                           {dsl::switch_(i, {{{1}, {dsl::if_(1, {note(10 + dsl::cmd::wait(1))})}},
                                             {{2}, {note(20 + dsl::cmd::wait(1))}}})})}};
    // Waits at 12, in the root's second statement.
    const Script waits_at_12 = {.body = {note(1), dsl::cmd::wait(1), note(2)}};
    // Waits at 4, in a block at 20 that the root holds and that goes on to show 2.
    const Script waits_before_its_block = laid_out({
        {0, {block, 0, 1, 20}},
        {4, {command, wait, 1, 8, number, 1}},
        {20, {block, 0, 2, 4, 25, command, shown, 1, 29, number, 2}},
    });
    // The same wait at 4 and a block at 20 whose first statement it is, but which the root does not
    // hold. Its other 599 statements are a number.
    Ints long_block = {block, 0, 600, 4};
    // The head and 600 arguments take 603 words, so in a block at 20 the number that follows lies
    // at 20 + 603 = 623, the place that the other 599 arguments name.
    long_block.resize(603, 623);
    long_block.insert(long_block.end(), {number, 5});
    const Script block_that_is_not_held = laid_out({
        {0, {block, 0, 1, 4}},
        {4, {command, wait, 1, 8, number, 1}},
        {20, long_block},
    });
    // switch (1) with the cases 2 and 1, whose block waits: the switch keeps its value and its
    // case state while the block runs, where a "do" in its place would keep three values.
    const auto switch_or_block = [&](int flow_id) {
        // The two forms differ in word 1 alone. The wait at 17 and the block at 13 are therefore
        // still good places, and the mismatch shows only when position 0 is popped.
        return laid_out({{0, {block, flow_id, 4, 7, 9, 11, 13, number, 1, number, 2, number, 1}},
                         {13, {block, 0, 1, 17, command, wait, 1, 21, number, 1}}});
    };
    // Waits at 6000 in the root's only statement, and read again with the same wait in a root of
    // 5,000 statements, too many to be checked whole: after the wait it shows 7 and then takes the
    // value of a number 4,998 times.
    const Script waits_at_6000 =
        laid_out({{0, {block, 0, 1, 6000}}, {6000, {command, wait, 1, 6004, number, 1}}});
    Ints wide_root = {block, 0, 5000, 6000, 5003};
    // The show command lies at 3 + 5,000 = 5003 and takes 4 words, which puts its number at 5007.
    // The wait stays the root's first statement, so the root goes on with its second one, the
    // command.
    wide_root.resize(5003, 5007);
    wide_root.insert(wide_root.end(), {command, shown, 1, 5007, number, 7});
    const Script wide = laid_out({{0, wide_root}, {6000, {command, wait, 1, 5007}}});

    struct Case {
        std::string what;
        Script first, again;
        Texts errors;
        Ints notes;
    };
    const Case cases[] = {
        {"the same code, at each wait", nested, nested, {}, {10, 20, 100}},
        {"the same code, laid out children first",
         waits_before_its_block,
         waits_before_its_block,
         {},
         {2, 100}},
        {"its own position is outside",
         waits_at_12,
         {},
         {"statement 12 is outside the script"},
         {1}},
        {"a popped position is outside",
         waits_before_its_block,
         {.body = {dsl::cmd::wait(1)}},
         {"statement 20 is outside the script"},
         {}},
        {"a popped position is a node in no place",
         waits_before_its_block,
         block_that_is_not_held,
         {"statement 20 is outside the script"},
         {}},
        {"a popped position's node keeps other values",
         switch_or_block(switch_id),
         switch_or_block(0),
         {"statement 0 is outside the script"},
         {}},
        {"a node in its place, with more statements", waits_at_6000, wide, {}, {7, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put_script(2, c.first);
        // The caller's 100 is noted only if the called script returns, so it is missing from each
        // case with an error, which ends the caller too.
        EXPECT_EQ(run_alone({.body = {note(100 + dsl::call_script(2, {5}))}}), Texts{});
        Texts errors;
        // A script may wait more than once, as the nested one does, and is evicted and replaced at
        // each wait. Errors are gathered over all rounds.
        while (any_script_runs() && running_script().awaited_command()) {
            evict_scripts(0);
            put_script(2, c.again);
            const Texts more = resume();
            errors.insert(errors.end(), more.begin(), more.end());
        }
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(nowscript, -1);
    }
}

// The script calls itself until 128 instances are running. The refused call fails only in the
// topmost one, which goes on to its note, and then each caller below does the same: 128 notes.
TEST_F(Instances, The129thIsRefusedAndTheOthersGoOn) {
    EXPECT_THAT(run_alone({.body = {dsl::call_script(1), note(0)}}),
                ElementsAre("interpreter overloaded", "failed to load indirect script 1"));
    EXPECT_EQ(notes.size(), 128);
}

TEST_F(Instances, LocalsMayFillTheHeapExactly) {
    put_script(1, {.locals = 2047});
    put_script(2, {.locals = 1, .header_length = 4});
    put_script(3, {.locals = 1});
    // A heap full of 5 shows that a start clears its locals. Script 2's short header sets no limit
    // on arguments that would matter here, but it has a single local, so only the 7 is kept, in
    // the last word of the heap.
    heap.fill(5);
    EXPECT_TRUE(start_trigger(1, "map"));
    EXPECT_EQ(heap[2046], 0);
    EXPECT_TRUE(start_trigger(2, "NPC", {7, 8, 9}));
    EXPECT_EQ(heap[2047], 7);
    EXPECT_THAT(errors_of([] { EXPECT_FALSE(start_trigger(3, "inn")); }),
                ElementsAre("Script heap overflow", "failed to load inn script 3"));
    // The start that failed leaves script 2 on top and does not suspend it.
    EXPECT_EQ(nowscript, 1);
    EXPECT_FALSE(running_script().suspended);
}

TEST_F(Instances, EachCallHasItsArgumentsAndFreshLocalsUntilTheHeapIsFull) {
    const dsl::Expr i = dsl::local_var(0);
    const dsl::Expr spare = dsl::local_var(1);
    put_script(2, {.args = 1,
                   .body = {note(spare), dsl::set_var(spare, 9), dsl::return_(i * 10)},
                   .locals = 2});
    // With 2,047 locals, script 3 leaves at most one word of the heap free, too little for the two
    // locals of script 2. Its call gives 0, and it notes 1.
    put_script(3, {.body = {note(1 + dsl::call_script(2, {5}))}, .locals = 2047});
    EXPECT_THAT(run_alone({.body = {dsl::for_(i, 1, 2, {note(dsl::call_script(2, {i}))}),
                                    dsl::call_script(3)}}),
                ElementsAre("Script heap overflow", "failed to load indirect script 2"));
    EXPECT_THAT(notes, ElementsAre(0, 10, 0, 20, 1));
}

TEST_F(Instances, ATriggerDoesNotStartTheScriptRightBelowIt) {
    put_script(1, {});
    put_script(2, {});
    EXPECT_TRUE(start_trigger(1, "map"));
    EXPECT_FALSE(start_trigger(1, "map"));
    EXPECT_TRUE(start_trigger(2, "map"));
    // Script 1 is still running further down, but only the instance right below counts, and that
    // is now script 2.
    EXPECT_TRUE(start_trigger(1, "map"));
    set_option(GameOption::allow_double_triggers, true);
    EXPECT_TRUE(start_trigger(1, "map"));
}

TEST_F(Instances, StateDump) {
    // The wait lies at 4, after the block's head of 3 words and its one argument. argn equals argc
    // because the argument is worked out before the command starts to wait.
    run_alone({.name = "main", .body = {dsl::cmd::wait(5)}});
    dump_script_state("here");
    EXPECT_THAT(log_lines(), ElementsAre(" [here]", "script = 0", "id     = 1 main", "ptr    = 4",
                                         "state  = wait", "kind   = 6", "value  = 1", "argn   = 1",
                                         "argc   = 1"));
}

}  // namespace
}  // namespace keldrave::test
