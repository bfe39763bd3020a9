#include "script/value_stack.h"

#include <algorithm>

namespace keldrave {

namespace {

// Each node is looked at once; `budget` is what the nodes around it have left of the greatest need,
// so that the look goes no deeper than that allows.
struct NeedFinder {
    ScriptCode code;
    NodeAnswers<int> needs;

    std::optional<int> need_of(int index, int budget) {
        if (const int* known = needs.known(index)) {
            if (*known > budget) return std::nullopt;
            return *known;
        }
        if (needs.is_being_looked_at(index)) return std::nullopt;  // it contains itself

        const StatementNode node = node_at(code, index);
        constexpr int switch_values = 3;
        const int own = saved_position_values + std::max(node.argc(), switch_values);
        if (own > budget) return std::nullopt;
        needs.look_at(index);
        int deepest_argument = 0;
        for (int n = 0; n < node.argc(); ++n) {
            const int argument = node.argument_index(n);
            if (!is_entered(node_at(code, argument).kind())) continue;
            const std::optional<int> need = need_of(argument, budget - own);
            if (!need) return std::nullopt;
            deepest_argument = std::max(deepest_argument, *need);
        }
        return needs.note(index, own + deepest_argument);
    }
};

}  // namespace

std::optional<int> script_stack_need(ScriptCode code) {
    // A root of another kind stops the script before anything is pushed.
    if (!is_entered(node_at(code, 0).kind())) return spare_stack_values;
    NeedFinder finder{.code = code, .needs = NodeAnswers<int>(code)};
    const std::optional<int> need = finder.need_of(0, max_script_stack_need - spare_stack_values);
    if (!need) return std::nullopt;
    return *need + spare_stack_values;
}

}  // namespace keldrave
