// The check of a whole script's code when it is read, which lets the interpreter leave out its own
// checks on each node.

#include "script/code.h"

#include "script/cache.h"
#include "script/engine.h"

namespace keldrave::test {
namespace {

using ScriptCode = Engine;

// Many nodes inside the code whose argument lists, taken together, are far longer than it: the
// root names `nodes` of them, and each of those names `argc` times the node at `argc`.
Ints overlapping_lists(int nodes, int argc) {
    Ints code(3 + 2 * nodes + 2 * argc + 3, argc);
    code[0] = to_int(NodeKind::flow);
    code[1] = 0;
    code[2] = nodes;
    for (int n = 0; n < nodes; ++n) code[3 + n] = 3 + nodes + n;
    return code;
}

TEST(EveryNodeInside, HoldsOnlyWhenEachReachableNodeFitsInTheCode) {
    const std::pair<Ints, bool> cases[] = {
        {{}, false},
        {{2, 0, 0}, true},
        {{2, 0, 2, 0}, false},                // the list runs past the end
        {{2, 0, 1, 4, 2, 0, -1}, false},      // a list of negative length
        {{2, 0, 1, 3}, false},                // an argument at the end
        {{2, 0, 1, -1}, false},               // and before the start
        {{2, 0, 2, 5, 5, 1, 7}, true},        // one leaf named twice
        {{2, 0, 1, 6, 0, 0, 1}, false},       // a leaf that is cut off
        {{2, 0, 1, 4, 0, 8}, true},           // a noop ends the walk, as it ends the script
        {{2, 0, 1, 4, 6, 1, 1, 9}, false},    // a command whose argument lies outside
        {{2, 0, 1, 0}, true},                 // a node that contains itself still fits
        {{2, 15, 3, 6, 6, 99, 1, 0}, false},  // a switch's case outside
        {overlapping_lists(4, 20), true},
        {overlapping_lists(100, 200), false},  // too long to look through: the checks stay
    };
    for (const auto& [code, inside] : cases) {
        EXPECT_EQ(every_node_inside(code), inside) << testing::PrintToString(code);
    }
}

TEST_F(ScriptCode, IsCheckedWholeWhenItIsRead) {
    const Ints whole = {2, 0, 1, 3, 1, 5};
    const Ints cut_off = {2, 0, 1, 4, 1};
    put_script(1, {.raw_code = whole});
    put_script(2, {.raw_code = cut_off});
    for (const int id : {1, 2}) {
        const std::optional<int> slot = load_script_file(id);
        ASSERT_TRUE(slot);
        EXPECT_EQ(script_cache[*slot].nodes_inside, id == 1);
    }
}

}  // namespace
}  // namespace keldrave::test
