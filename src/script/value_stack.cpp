#include "script/value_stack.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace keldrave {

namespace {

using Mark = NodeMark;

// Each node is looked at once; `budget` is what the nodes around it have left of the greatest need,
// so that the look goes no deeper than that allows.
struct NeedFinder {
    ScriptCode code;
    std::vector<Mark> marks;
    std::vector<int> needs;

    std::optional<int> need_of(int index, int budget) {
        const auto at = static_cast<std::size_t>(index);
        if (marks[at] == Mark::known) {
            if (needs[at] > budget) return std::nullopt;
            return needs[at];
        }
        if (marks[at] == Mark::looking) return std::nullopt;  // it contains itself

        const StatementNode node = node_at(code, index);
        constexpr int switch_values = 3;
        const int own = saved_position_values + std::max(node.argc(), switch_values);
        if (own > budget) return std::nullopt;
        marks[at] = Mark::looking;
        int deepest_argument = 0;
        for (int n = 0; n < node.argc(); ++n) {
            const int argument = node.argument_index(n);
            if (!is_entered(node_at(code, argument).kind())) continue;
            const std::optional<int> need = need_of(argument, budget - own);
            if (!need) return std::nullopt;
            deepest_argument = std::max(deepest_argument, *need);
        }
        marks[at] = Mark::known;
        needs[at] = own + deepest_argument;
        return needs[at];
    }
};

}  // namespace

std::optional<int> script_stack_need(ScriptCode code) {
    // A root of another kind stops the script before anything is pushed.
    if (!is_entered(node_at(code, 0).kind())) return spare_stack_values;
    NeedFinder finder{.code = code,
                      .marks = std::vector(code.size(), Mark::unknown),
                      .needs = std::vector<int>(code.size())};
    const std::optional<int> need = finder.need_of(0, max_script_stack_need - spare_stack_values);
    if (!need) return std::nullopt;
    return *need + spare_stack_values;
}

}  // namespace keldrave
