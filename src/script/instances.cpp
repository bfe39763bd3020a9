/*
 * Puts script instances on a stack, takes them off and keeps what they share: nowscript is the
 * index of the top one, heap holds their locals and script_stack their values. A start resolves
 * its trigger, turns down a full stack and notes the node below; start_noted then loads, counts
 * and pushes. The interpreter's calls join there when their quick path cannot be taken.
 */
#include "script/instances.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "data/general/general_data.h"
#include "data/general/script_names.h"
#include "script/cache.h"
#include "script/errors.h"
#include "script/value_stack.h"

namespace keldrave {

std::array<ScriptInst, max_script_insts> script_insts;
int nowscript = -1;
// The extra element serves a script without locals that starts at base 2048: its first argument
// still has a place.
std::array<int, max_heap_values + 1> heap;
IntList script_stack;

namespace {

[[gnu::cold, gnu::noinline]] StartResult refuse_start(std::string_view cause,
                                                      std::string_view kind_text, int id) {
    Scripterr(cause);
    Scripterr("failed to load {} script {}", kind_text, id);
    return StartResult::failed;
}

// Compares with the top instance alone, so a script further down the stack can be triggered again.
// Calls skip this test, which leaves recursion possible.
bool would_trigger_itself(int id) {
    return any_script_runs() && running_script().id == id &&
           !has_option(GameOption::allow_double_triggers);
}

}  // namespace

std::string script_state_name(ScriptState state) {
    constexpr std::array names = {"none", "wait",  "read", "return",
                                  "next", "doarg", "done", "error"};
    const int number = to_int(state);
    return is_index(number, names) ? names[number] : fmt::format("illegal: {}", number);
}

int heap_in_use() {
    return any_script_runs() ? running_script().heap_end : 0;
}

namespace {

[[gnu::cold, gnu::noinline]] StartResult refuse_load(std::string_view kind_text, int id) {
    Scripterr("Failed to load {} script {}", kind_text, id);
    return StartResult::failed;
}

// What a start does once the instance below has noted its current node: it loads the script,
// counts the use and, if the locals fit in the heap, puts the instance on the stack.
StartResult start_noted(int id, StartMode mode, std::string_view kind_text,
                        std::span<const int> args) {
    const std::optional<int> slot = load_script_file(id);
    if (!slot) return refuse_load(kind_text, id);
    ScriptCacheEntry& entry = script_cache[*slot];
    ++entry.uses;
    stamp_script_use(entry);
    const int base = heap_in_use();
    // Ending exactly at the limit is allowed: from base 2000, 48 locals fit and 49 are refused. By
    // now the use is counted, and the load may have evicted the running script.
    if (base + entry.script.locals > max_heap_values) {
        return refuse_start("Script heap overflow", kind_text, id);
    }
    // Set before the push, after which running_script() is the new instance, and after the last
    // refusal, so that a failed start leaves nothing suspended.
    if (any_script_runs() && mode == StartMode::suspend) running_script().suspended = true;
    push_instance(*slot, base, args);
    return StartResult::started;
}

StartResult start(int trigger, StartMode mode, std::string_view kind_text, std::optional<int> table,
                  std::span<const int> args) {
    const int id = table ? resolve_trigger(trigger, *table) : trigger;
    // Comes before the test for room, so an empty trigger is no error even with 128 instances
    // running.
    if (id == no_script) return StartResult::nothing_to_run;
    if (nowscript + 1 == max_script_insts) {
        return refuse_start("interpreter overloaded", kind_text, id);
    }
    if (mode == StartMode::suspend && would_trigger_itself(id)) {
        return StartResult::nothing_to_run;
    }
    // Must come before the load, which may evict the running script: without its code the node
    // cannot be read.
    note_current_node();
    return start_noted(id, mode, kind_text, args);
}

}  // namespace

StartResult start_script(int trigger, StartMode mode, std::string_view kind_text,
                         std::optional<int> table) {
    return start(trigger, mode, kind_text, table, {});
}

void set_script_argument(int n, int value) {
    if (!any_script_runs()) return;
    const ScriptInst& inst = running_script();
    if (!inst.cache_slot || n < 0 || n >= script_cache[*inst.cache_slot].script.args) return;
    if (is_index(inst.heap_base + n, heap)) heap[inst.heap_base + n] = value;
}

bool start_trigger(int trigger, std::string_view kind_text, std::initializer_list<int> args) {
    return start(trigger, StartMode::suspend, kind_text, game_trigger_table, args) ==
           StartResult::started;
}

bool call_script(int id, std::span<const int> args) {
    return start(id, StartMode::call, "indirect", std::nullopt, args) == StartResult::started;
}

// Makes the same checks as start in the same order, but takes the node from `call` instead of
// reading it again.
bool call_script_from_other_node(NodeHead call, std::span<const int> args) {
    const int id = call.value;
    if (id == no_script) return false;
    if (nowscript + 1 == max_script_insts) {
        refuse_start("interpreter overloaded", "indirect", id);
        return false;
    }
    note_call_node(call);
    return start_noted(id, StartMode::call, "indirect", args) == StartResult::started;
}

const CompiledScript* reload_evicted_script(ScriptInst& inst, CountUse count) {
    const std::optional<int> slot = load_script_file(inst.id);
    if (!slot) {
        // This ends `inst` along with the others, so on null the caller must not go on with it.
        release_all_scripts();
        return nullptr;
    }
    ScriptCacheEntry& entry = script_cache[*slot];
    attach_code(inst, *slot);
    // Positions reached in the old code may not fit the new, so run_statements checks them before
    // the next step.
    inst.read_again = true;
    if (count == CountUse::yes) {
        ++entry.uses;
        stamp_script_use(entry);
    }
    return &entry.script;
}

void release_all_scripts() {
    while (any_script_runs()) release_running_script();
    // Drops the values of all instances at once; the list must be usable again, as the next
    // push_instance reads its size.
    int_list_free(script_stack);
    int_list_init(script_stack);
}

void unload_all_scripts() {
    release_all_scripts();
    // Once is not enough for scripts without any code, which free no words.
    while (script_cache_count() > 0) evict_scripts(0);
}

void note_current_node() {
    // An evicted instance has no code to read, so it keeps the node noted last.
    if (!any_script_runs() || !running_script().cache_slot) return;
    ScriptInst& inst = running_script();
    const NodeHead head = read_node_head(inst.code, inst.ptr);
    inst.kind = head.kind;
    inst.value = head.value;
    inst.argc = head.argc;
}

void dump_script_state(std::string_view label) {
    if (!any_script_runs()) return;
    const ScriptInst& inst = running_script();
    // A depth of 3 puts three spaces before the label, and -2 puts "<<" there.
    debug_log("{}[{}]", std::string(std::abs(inst.depth), inst.depth < 0 ? '<' : ' '), label);
    debug_log("script = {}", nowscript);
    debug_log("id     = {} {}", inst.id, get_script_name(inst.id));
    debug_log("ptr    = {}", inst.ptr);
    debug_log("state  = {}", script_state_name(inst.state));
    debug_log("kind   = {}", to_int(inst.kind));
    debug_log("value  = {}", inst.value);
    debug_log("argn   = {}", inst.argn);
    debug_log("argc   = {}", inst.argc);
}

}  // namespace keldrave
