// The stack of running scripts. Starting a script only puts an instance on top; it runs when the
// interpreter is next called, and the instances below it stand still until it has ended.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/numbers.h"
#include "script/cache.h"
#include "script/code.h"
#include "script/command_id.h"
#include "script/script_file.h"
#include "script/value_stack.h"

namespace keldrave {

constexpr int max_script_insts = 128;
constexpr int max_heap_values = 2048;

enum class ScriptState {
    none = 0,
    wait = 1,       // for the command `value`; the script driver ends the wait
    read = 2,       // just started: the root node is to be read
    returning = 3,  // the current node has its value in script_result
    next = 4,       // the current node decides what it does next
    doarg = 5,      // the current node's next argument is to be evaluated
    done = 6,
    error = 7,  // every script is to be ended
};

std::string script_state_name(ScriptState state);

// A new field needs a value in push_instance too, which sets each one for a new instance. Its size
// is a power of two, so that finding an instance by its index takes one shift: the interpreter
// does that several times for each call.
struct alignas(128) ScriptInst {
    int id = 0;
    std::optional<int> cache_slot;  // none, and no code, while the script is evicted
    ScriptCode code;
    bool checked_whole = false;  // of the cache's entry
    // Its script was read again after an eviction, from a file that may have changed meanwhile:
    // its positions are checked against that code before it is stepped on (positions.h).
    bool read_again = false;
    int stack_need = 0;                            // of the cache's entry, while checked_whole
    const std::uint8_t* operator_steps = nullptr;  // of the cache's entry, while checked_whole
    const NodeMove* moves = nullptr;               // of the cache's entry
    int heap_base = 0;                             // where its local 0 is in the heap
    int heap_end = 0;    // where the locals of the instance above it begin
    int stack_base = 0;  // where its values begin on the value stack

    ScriptState state = ScriptState::none;
    bool suspended = false;  // a triggered script runs above it; the state is kept meanwhile
    int ptr = 0;             // word index of the current node
    int argn = 0;            // arguments of that node evaluated so far
    int depth = 0;           // enclosing nodes whose positions are on the value stack
    int retval = 0;
    int waitarg = 0;      // first argument of the command it waits on
    int held_result = 0;  // the value of a command that set off a trigger, until that has run

    // Of the node at which the instance last stopped.
    NodeKind kind = NodeKind::noop;
    int value = 0;
    int argc = 0;

    // The command it waits on, if it waits and is not suspended.
    std::optional<CommandId> awaited_command() const {
        if (state != ScriptState::wait || suspended) return std::nullopt;
        return static_cast<CommandId>(value);
    }
};

extern std::array<ScriptInst, max_script_insts> script_insts;

// Index of the top instance, -1 when no script runs.
extern int nowscript;

// The locals of all instances, each script's arguments first.
extern std::array<int, max_heap_values + 1> heap;

inline bool any_script_runs() {
    return nowscript >= 0;
}

// The top instance. A script must be running.
inline ScriptInst& running_script() {
    return script_insts[nowscript];
}

inline std::span<ScriptInst> running_instances() {
    return std::span(script_insts).first(nowscript + 1);
}

// Where the top instance's locals end.
int heap_in_use();

enum class StartResult { failed, started, nothing_to_run };

enum class StartMode {
    call,     // the script below takes the new one's return value when it ends
    suspend,  // the script below carries on as it was
};

// Puts an instance on the stack. `trigger` is a script id, or a trigger number when a trigger
// table is given. `kind_text` names the occasion in the script error that a failure gives.
StartResult start_script(int trigger, StartMode mode, std::string_view kind_text,
                         std::optional<int> table = std::nullopt);

// Sets an argument of the script just started, if the script takes that many.
void set_script_argument(int n, int value);

// Starts a script that the game's data names for some occasion ("map", "NPC", ...), suspending the
// running one, and passes its arguments. Tells whether it started.
bool start_trigger(int trigger, std::string_view kind_text, std::initializer_list<int> args = {});

// Starts a script on behalf of the running one, which then gets its return value. Tells whether it
// started.
bool call_script(int id, std::span<const int> args);

// Gives the instance the code of the script in the cache's `slot`, which it then uses.
inline void attach_code(ScriptInst& inst, int slot) {
    inst.cache_slot = slot;
    inst.code = script_cache[slot].script.code;
    inst.checked_whole = script_cache[slot].checked_whole;
    inst.stack_need = script_cache[slot].stack_need;
    inst.operator_steps = script_cache[slot].operator_steps.data();
    inst.moves = script_cache[slot].moves.data();
    ++script_cache[slot].refcount;
}

// The first locals take the arguments, as many as the script takes, and the rest are 0. An
// argument past the script's locals still goes to the heap, where the script can read it. The
// locals must fit in the heap.
inline void fill_locals(int base, const CompiledScript& script, std::span<const int> args) {
    const int given =
        larger(0, static_cast<int>(std::min<std::int64_t>(std::ssize(args), script.args)));
    const int in_heap = smaller(given, static_cast<int>(heap.size()) - base);
    for (int n = 0; n < in_heap; ++n) heap[base + n] = args[n];
    if (in_heap < script.locals) {
        std::fill(heap.begin() + base + in_heap, heap.begin() + base + script.locals, 0);
    }
}

// Puts an instance of the script in the cache's `slot` on top of the stack, with its locals from
// `base` on and its values from the top of the value stack on.
inline void push_instance(int slot, int base, std::span<const int> args) {
    const ScriptCacheEntry& entry = script_cache[slot];
    fill_locals(base, entry.script, args);

    ++nowscript;
    // Field by field, as a new instance would have them: building a whole instance and copying it
    // over took a good share of a call's time.
    ScriptInst& inst = running_script();
    inst.id = entry.id;
    inst.heap_base = base;
    inst.heap_end = base + entry.script.locals;
    inst.stack_base = script_stack.size();
    inst.read_again = false;
    inst.state = ScriptState::read;
    inst.suspended = false;
    inst.ptr = 0;
    inst.argn = 0;
    inst.depth = 0;
    inst.retval = 0;
    inst.waitarg = 0;
    inst.held_result = 0;
    inst.kind = NodeKind::noop;
    inst.value = 0;
    inst.argc = 0;
    attach_code(inst, slot);
}

// What note_current_node gives when the current node is `call`.
inline void note_call_node(NodeHead call) {
    ScriptInst& caller = running_script();
    caller.kind = call.kind;
    caller.value = call.value;
    caller.argc = call.argc;
}

// What call_script_from_node does when the script is not where its guess says, or cannot start.
bool call_script_from_other_node(NodeHead call, std::span<const int> args);

// The cache slot of the script that the script call `call` names, when that script can start at
// once: it is where its guess says, and its instance and its locals have room. -1 otherwise.
inline int slot_ready_to_call(NodeHead call) {
    const int id = call.value;
    const int slot = script_slot_hint(id);
    const ScriptCacheEntry& entry = script_cache[slot];
    const int base = running_script().heap_end;
    if (id == no_script || entry.id != id || nowscript + 1 == max_script_insts ||
        base + entry.script.locals > max_heap_values) {
        return -1;
    }
    return slot;
}

// Starts the script in `slot`, which slot_ready_to_call gave for `call`, in the order that
// start_script would take.
inline void start_ready_script(int slot, NodeHead call, std::span<const int> args) {
    ScriptCacheEntry& entry = script_cache[slot];
    note_call_node(call);
    ++entry.uses;
    stamp_script_use(entry);
    push_instance(slot, running_script().heap_end, args);
}

// call_script for the interpreter, whose running instance stands on `call`, a script call with
// `args` as its values. Inline, as this is most of what a call costs outside the statements: when
// the script can start at once, it does so without reading the node again.
inline bool call_script_from_node(NodeHead call, std::span<const int> args) {
    const int slot = slot_ready_to_call(call);
    if (slot < 0) return call_script_from_other_node(call, args);
    start_ready_script(slot, call, args);
    return true;
}

enum class CountUse : bool { no, yes };

// Reads an evicted instance's script again; see below.
const CompiledScript* reload_evicted_script(ScriptInst& inst, CountUse count);

// Makes sure that the instance's script is in memory, and gives it; it stays there until the next
// load. When it cannot be read again, every script is ended and the result is null. Inline, as
// each call of one script by another comes here when it returns.
inline const CompiledScript* reload_script_if_evicted(ScriptInst& inst, CountUse count) {
    if (!inst.cache_slot) return reload_evicted_script(inst, count);
    ScriptCacheEntry& entry = script_cache[*inst.cache_slot];
    if (count == CountUse::yes) stamp_script_use(entry);
    return &entry.script;
}

// Takes the top instance off the stack.
inline void release_running_script() {
    if (const std::optional<int> slot = running_script().cache_slot) --script_cache[*slot].refcount;
    --nowscript;
}

// Ends every instance at once. The scripts stay cached.
void release_all_scripts();

// Ends every instance and empties the cache, as when a game is opened or closed.
void unload_all_scripts();

// Copies the kind, value and argument count of the top instance's current node into the instance.
void note_current_node();

// Writes the top instance to the debug log.
void dump_script_state(std::string_view label);

}  // namespace keldrave
