// Scripts of every layout that the format allows, each run twice: once as a script that was found
// whole when it was read (the stepper without its checks, with operator trees in one move) and once
// with the checks on every node and no trees. Both must do the same: the same values noted, the
// same variables written, the same errors at the same moments, the same random draws, and the same
// pauses, where the interpreter looks at the close button.
//
// The input chooses the nodes of two scripts and how they lie in the code: parents before their
// operands, as our own tools write them, operands first, or in the order they were made; operands
// that several nodes share; long chains of operators; trees whose two operands are one node, as
// high as 40; and now and then a word changed at random.

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <fmt/format.h>

#include "core/backend/raw_input.h"
#include "core/base/program_exit.h"
#include "core/base/random.h"
#include "core/files/game_paths.h"
#include "core/input/video_and_input.h"
#include "gamebuilder/archive.h"
#include "gamebuilder/script.h"
#include "script/cache.h"
#include "script/code.h"
#include "script/command_table.h"
#include "script/instances.h"
#include "script/interpreter/interpreter.h"
#include "script/value_stack.h"
#include "script/variables.h"
#include "support/backend/scripted_clock.h"
#include "support/backend/scripted_window.h"
#include "support/fresh_start.h"
#include "support/sandbox.h"

using namespace keldrave;
using namespace keldrave::fuzz;

namespace {

namespace fs = std::filesystem;

// The input's bytes, read as choices; once they run out every choice is the first.
class Choices {
public:
    explicit Choices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    int below(int n) {
        if (n <= 1) return 0;
        int value = next();
        if (n > 256) value = value << 8 | next();
        return value % n;
    }
    bool one_in(int n) { return !used_up() && below(n) == 0; }
    bool used_up() const { return at_ >= bytes_.size(); }

private:
    int next() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

struct Node {
    NodeKind kind = NodeKind::noop;
    int value = 0;
    std::vector<int> args;  // by their place in the list of nodes
};

constexpr int show_value = to_int(CommandId::show_debug_number);
constexpr int wait_ticks = to_int(CommandId::wait_ticks);

// Each script stays well below half of the cache, so that neither is evicted while they run: the
// second way's entries would come back found whole.
constexpr int most_words = 24'000;

class ScriptMaker {
public:
    ScriptMaker(Choices& choices, int locals) : choices_(choices), locals_(locals) {}

    // The root comes first in the code; the others lie as the input chooses.
    std::vector<int> code() {
        nodes_.push_back({NodeKind::flow, to_int(FlowId::do_block), {}});
        const int statements = 1 + choices_.below(8);
        for (int n = 0; n < statements && !full(); ++n) {
            const int statement = make_statement(0);
            nodes_[0].args.push_back(statement);
        }
        return lay_out();
    }

private:
    bool full() const { return words_ > most_words; }

    int add(Node node) {
        words_ += is_leaf(node.kind) ? 2 : 3 + static_cast<int>(node.args.size());
        nodes_.push_back(std::move(node));
        return static_cast<int>(nodes_.size()) - 1;
    }

    int number(int value) { return add({NodeKind::number, value, {}}); }

    int some_number() {
        constexpr int values[] = {0,
                                  1,
                                  2,
                                  3,
                                  -1,
                                  7,
                                  100,
                                  std::numeric_limits<int>::max(),
                                  std::numeric_limits<int>::min()};
        if (choices_.one_in(3)) return number(choices_.below(256) - 128);
        return number(values[choices_.below(std::ssize(values))]);
    }

    // Mostly a few globals and the locals; now and then one that names nothing.
    int variable_id() {
        if (choices_.one_in(24))
            return std::array{4096, -locals_ - 1, -3000, 70'000}[choices_.below(4)];
        return choices_.one_in(2) ? choices_.below(6) : -1 - choices_.below(locals_);
    }

    int leaf() {
        switch (choices_.below(4)) {
            case 0: {
                const int id = variable_id();
                if (id >= 0) return add({NodeKind::global, id, {}});
                return add({NodeKind::local, local_index_of(id), {}});
            }
            case 1:
                if (!expressions_.empty()) return expressions_[choices_.below(expressions_.size())];
                [[fallthrough]];
            default: return some_number();
        }
    }

    int operator_of(int op, int a, int b) {
        const int node = add({NodeKind::math, op, {a, b}});
        expressions_.push_back(node);
        return node;
    }

    int some_operator() {
        // "&&" and "||" choose their operands, 23 is no operator at all.
        constexpr int ops = to_int(MathOp::logical_xor) + 2;
        return choices_.below(ops);
    }

    // Operators that write take a variable id first.
    int first_operand(int op, int depth) {
        const bool writes = op >= to_int(MathOp::set_variable) && op <= to_int(MathOp::decrease);
        if (writes && !choices_.one_in(8)) return number(variable_id());
        return make_expression(depth + 1);
    }

    // Each link adds an operator over the one before; the links' other operands are leaves, or one
    // leaf that all of them share.
    int chain(int depth) {
        const int length = 1 + (choices_.one_in(3) ? choices_.below(4000) : choices_.below(300));
        const bool operand_first = choices_.one_in(2);
        const int shared = choices_.one_in(2) ? leaf() : -1;
        int below = make_expression(depth + 1);
        const int op = choices_.one_in(2) ? to_int(MathOp::add) : some_operator();
        for (int n = 0; n < length && !full(); ++n) {
            const int other = shared >= 0 ? shared : some_number();
            below = operand_first ? operator_of(op, below, other) : operator_of(op, other, below);
        }
        return below;
    }

    // A tree whose two operands are one node at every level: 2^height operators to run.
    int doubling(int depth) {
        const int height = choices_.below(41);
        const int op = choices_.one_in(2) ? to_int(MathOp::add) : some_operator();
        int below = depth < 4 ? make_expression(depth + 1) : leaf();
        for (int n = 0; n < height; ++n) below = operator_of(op, below, below);
        return below;
    }

    int make_expression(int depth) {
        if (full() || depth > 8) return leaf();
        switch (choices_.below(16)) {
            case 0:
            case 1:
            case 2:
            case 3: return leaf();
            case 4:
            case 5:
            case 6:
            case 7:
            case 8: {
                const int op = some_operator();
                const int a = first_operand(op, depth);
                const int b = choices_.one_in(4) ? a : make_expression(depth + 1);
                return operator_of(op, a, b);
            }
            case 9:
            case 10:
                if (!expressions_.empty()) return expressions_[choices_.below(expressions_.size())];
                return leaf();
            case 11: return chain(depth);
            case 12: return doubling(depth);
            case 13: return add({NodeKind::command, show_value, {make_expression(depth + 1)}});
            case 14: {
                Node call = {NodeKind::script_call, 2 + choices_.below(2), {}};
                for (int n = choices_.below(3); n > 0; --n)
                    call.args.push_back(make_expression(depth + 1));
                return add(std::move(call));
            }
            default: return raw_node(depth);
        }
    }

    // Any kind, any value and a few arguments: mostly faults, which both ways must meet alike.
    int raw_node(int depth) {
        Node node = {static_cast<NodeKind>(choices_.below(9)), choices_.below(24) - 1, {}};
        if (is_leaf(node.kind)) return add(std::move(node));
        for (int n = choices_.below(4); n > 0; --n) node.args.push_back(make_expression(depth + 1));
        return add(std::move(node));
    }

    int block(FlowId id, int depth) {
        Node node = {NodeKind::flow, to_int(id), {}};
        for (int n = choices_.below(4); n > 0 && !full(); --n)
            node.args.push_back(make_statement(depth + 1));
        return add(std::move(node));
    }

    int flow(FlowId id, std::vector<int> args) {
        return add({NodeKind::flow, to_int(id), std::move(args)});
    }

    int make_statement(int depth) {
        if (full() || depth > 5) return add({NodeKind::command, show_value, {leaf()}});
        switch (choices_.below(13)) {
            case 0:
            case 1:
            case 2: return add({NodeKind::command, show_value, {make_expression(0)}});
            case 3:
            case 4: {
                const int id = number(variable_id());
                return operator_of(to_int(MathOp::set_variable), id, make_expression(0));
            }
            case 5: {
                const int condition = make_expression(0);
                return flow(FlowId::if_statement, {condition, block(FlowId::then_block, depth),
                                                   block(FlowId::else_block, depth)});
            }
            case 6: {
                const int condition = make_expression(0);
                return flow(FlowId::while_loop, {condition, block(FlowId::do_block, depth)});
            }
            case 7: {
                const int id = number(variable_id());
                const int start = make_expression(0);
                const int end = make_expression(0);
                const int step = choices_.one_in(4) ? make_expression(0) : number(1);
                return flow(FlowId::for_loop,
                            {id, start, end, step, block(FlowId::do_block, depth)});
            }
            case 8: return add({NodeKind::command, wait_ticks, {number(choices_.below(3))}});
            case 9: {
                constexpr FlowId ends[] = {FlowId::set_return, FlowId::exit_returning,
                                           FlowId::break_blocks, FlowId::continue_blocks,
                                           FlowId::exit_script};
                const FlowId id = ends[choices_.below(std::ssize(ends))];
                if (id == FlowId::exit_script) return flow(id, {});
                const int value = id == FlowId::set_return || id == FlowId::exit_returning
                                      ? make_expression(0)
                                      : number(choices_.below(3));
                return flow(id, {value});
            }
            case 10: return block(FlowId::do_block, depth);
            case 11: return raw_node(0);
            default: return make_expression(0);
        }
    }

    // Parents before their arguments, arguments before their parents, or in the order in which
    // the nodes were made, forwards or backwards; the root stays at word 0.
    std::vector<int> lay_out() {
        std::vector<int> order;
        const int layout = choices_.below(4);
        if (layout < 2) {
            order = walk(layout == 0);
        } else {
            for (int node = 1; node < std::ssize(nodes_); ++node) order.push_back(node);
            if (layout == 3) std::ranges::reverse(order);
        }
        order.insert(order.begin(), 0);
        // Nodes that the walk did not reach lie at the end.
        std::vector<bool> placed(nodes_.size());
        for (const int node : order) placed[node] = true;
        for (int node = 0; node < std::ssize(nodes_); ++node) {
            if (!placed[node]) order.push_back(node);
        }

        const bool short_leaves = !choices_.one_in(4);
        std::vector<int> index(nodes_.size());
        int words = 0;
        for (const int node : order) {
            index[node] = words;
            words += size_of(nodes_[node], short_leaves);
        }
        std::vector<int> code;
        code.reserve(words);
        for (const int node : order) {
            const Node& it = nodes_[node];
            code.push_back(to_int(it.kind));
            code.push_back(it.value);
            if (size_of(it, short_leaves) == 2) continue;
            code.push_back(static_cast<int>(it.args.size()));
            for (const int arg : it.args) code.push_back(index[arg]);
        }
        return code;
    }

    static int size_of(const Node& node, bool short_leaves) {
        if (is_leaf(node.kind) && short_leaves) return 2;
        return 3 + static_cast<int>(node.args.size());
    }

    // Every node below the root once, each before its arguments or after them.
    std::vector<int> walk(bool parents_first) {
        std::vector<int> order;
        std::vector<bool> seen(nodes_.size());
        seen[0] = true;
        // A node with the number of its arguments already walked.
        std::vector<std::pair<int, std::size_t>> path = {{0, 0}};
        while (!path.empty()) {
            auto& [node, walked] = path.back();
            if (walked == nodes_[node].args.size()) {
                if (!parents_first && node != 0) order.push_back(node);
                path.pop_back();
                continue;
            }
            const int arg = nodes_[node].args[walked++];
            if (seen[arg]) continue;
            seen[arg] = true;
            if (parents_first) order.push_back(arg);
            path.emplace_back(arg, 0);
        }
        return order;
    }

    Choices& choices_;
    int locals_;
    std::vector<Node> nodes_;
    std::vector<int> expressions_;
    int words_ = 0;
};

// Now and then a word is changed: an argument that points into another node, a count that runs
// past the end.
void damage(std::vector<int>& code, Choices& choices) {
    if (!choices.one_in(6)) return;
    for (int n = 1 + choices.below(3); n > 0; --n) {
        const int at = choices.below(static_cast<int>(code.size()));
        code[at] = choices.one_in(2) ? choices.below(static_cast<int>(code.size()) + 2) - 1
                                     : choices.below(12) - 2;
    }
}

enum class Way { found_whole, each_node_checked };

std::vector<int> notes;

int take_note(int value) {
    return notes.emplace_back(value);
}

constexpr int most_looks = 100;
constexpr int most_waits = 50;

std::int64_t hash_of(std::span<const int> values) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (const int value : values)
        hash = (hash ^ static_cast<std::uint32_t>(value)) * 1099511628211ULL;
    return static_cast<std::int64_t>(hash);
}

// What the log held when the run began.
std::int64_t log_base = 0;

std::int64_t log_size() {
    std::error_code error;
    const auto size = fs::file_size("g_debug.txt", error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

struct Outcome {
    std::vector<std::int64_t> looks;  // what the interpreter had done each time it looked
    std::vector<int> notes;
    std::string log;
    ScriptGlobals globals{};
    std::vector<int> heap;
    double next_draw = 0;
    bool closed = false;
};

// An error box looks at the close button while it waits for its key, in the middle of a move:
// then the running instance and the value stack are as the stepper last left them, which tells
// nothing, and only what the script has done so far is noted. A box begins with its line in the
// log, and its wait ends at the second look after its key has been pressed.
struct BoxWatch {
    bool open = false;
    std::int64_t log_seen = 0;
    int looks_left = 0;  // once the key has been pressed

    bool is_open(std::int64_t log) {
        if (std::exchange(log_seen, log) != log) open = true;
        const bool was_open = open;
        if (looks_left > 0 && --looks_left == 0) open = false;
        return was_open;
    }
};

BoxWatch box;

void note_look(Outcome& outcome) {
    std::vector<std::int64_t>& look = outcome.looks;
    if (box.is_open(log_size() - log_base)) {
        look.push_back(-2);
    } else {
        look.push_back(nowscript);
        if (any_script_runs()) {
            const ScriptInst& inst = running_script();
            look.insert(look.end(), {inst.id, inst.ptr, inst.argn, inst.depth, to_int(inst.state),
                                     inst.retval});
        }
        look.insert(look.end(),
                    {script_result, script_stack.size(), hash_of(script_stack.values())});
    }
    look.insert(look.end(), {command_args[0], command_args[1], hash_of(global), hash_of(heap),
                             std::ssize(notes), log_size() - log_base});
}

Outcome run(Way way, int looks_allowed) {
    test::start_as_new_process();
    CommandTable table{};
    table[CommandId::show_debug_number] = as_command<take_note>;
    table[CommandId::wait_ticks] = as_command<wait_on_command>;
    install_commands(table);
    work_dir = fs::current_path();
    temp_dir = work_dir / "temp";
    game_base = work_dir / "game";
    notes.clear();
    global = {};
    heap = {};

    Outcome outcome;
    log_base = log_size();
    box = {};
    const VideoAndInput video;
    // Every error box is answered with Enter at its first wait.
    test::on_pause = [](test::Pause) {
        box.looks_left = 2;
        test::scripted_window.input.key_changed(Key::enter, true);
        test::run_input_pass();
        test::scripted_window.input.key_changed(Key::enter, false);
    };
    int looks = 0;
    test::scripted_window.on_close_check = [&] {
        note_look(outcome);
        if (++looks > looks_allowed) test::scripted_window.close_requested = true;
    };
    seed_random(1);

    for (const int id : {1, 2}) {
        const std::optional<int> slot = read_script_into_cache(id);
        if (!slot || way == Way::found_whole) continue;
        script_cache[*slot].checked_whole = false;
        script_cache[*slot].stack_need = 0;
        script_cache[*slot].operator_steps.clear();
    }
    try {
        if (call_script(1, {})) {
            for (int waits = 0; waits < most_waits && any_script_runs(); ++waits) {
                run_interpreter();
                if (!any_script_runs() || running_script().state != ScriptState::wait) break;
                running_script().state = ScriptState::returning;  // as the driver ends a wait
            }
        }
    } catch (const ProgramExit&) {
        outcome.closed = true;
    }
    test::scripted_window.on_close_check = nullptr;
    test::on_pause = nullptr;

    outcome.notes = notes;
    outcome.globals = global;
    outcome.heap.assign(heap.begin(), heap.end());
    outcome.next_draw = random_fraction();
    std::ifstream file("g_debug.txt", std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(file), {}};
    outcome.log = log.substr(std::min<std::size_t>(log.size(), log_base));
    release_all_scripts();
    unload_all_scripts();
    return outcome;
}

void compare(const Outcome& whole, const Outcome& checked) {
    const auto differ = [](std::string_view what) {
        report_finding(fmt::format("the two ways of stepping differ in {}", what));
    };
    if (whole.notes != checked.notes) differ("the values noted");
    if (whole.log != checked.log) differ("the errors");
    if (whole.globals != checked.globals) differ("the globals");
    if (whole.heap != checked.heap) differ("the locals");
    if (whole.next_draw != checked.next_draw) differ("the random draws");
    if (whole.closed != checked.closed) differ("whether the close button ended them");
    if (whole.looks != checked.looks) {
        const auto [at, _] = std::ranges::mismatch(whole.looks, checked.looks);
        const auto place = at - whole.looks.begin();
        fmt::print(stderr, "found whole: {}\nchecked: {}\n", fmt::join(whole.looks, " "),
                   fmt::join(checked.looks, " "));
        differ(fmt::format("what they had done at each look, from number {} of the record", place));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choices choices({data, size});
    const int looks_allowed = 1 + choices.below(most_looks);
    std::vector<builder::Script> scripts;
    for (const int args : {0, 2}) {
        const int locals = args + 2;
        std::vector<int> code = ScriptMaker(choices, locals).code();
        damage(code, choices);
        scripts.push_back({.args = args, .locals = locals, .raw_code = std::move(code)});
    }

    const Sandbox sandbox;
    for (int id = 1; const builder::Script& script : scripts) {
        builder::write_file("temp/" + builder::script_file_name(id++, script),
                            builder::assemble(script));
    }
    const Outcome whole = run(Way::found_whole, looks_allowed);
    const Outcome checked = run(Way::each_node_checked, looks_allowed);
    compare(whole, checked);
    for (const auto& file : fs::directory_iterator("temp")) fs::remove_all(file.path());
    return 0;
}
