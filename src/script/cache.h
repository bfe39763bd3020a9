// The scripts held in memory. Any of them may be evicted to make room, even one that is running:
// positions in a script are word indexes, so its instance carries on once it has been read again,
// as long as they are nodes of the code that was read (interpreter/positions.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "script/code.h"
#include "script/script_file.h"

namespace keldrave {

constexpr int script_cache_slots = 128;
constexpr int max_script_cache_words = max_script_words;

// Its size is a power of two, so that finding an entry by its slot takes one shift: a call does
// that several times.
struct alignas(128) ScriptCacheEntry {
    int id = no_script;
    int refcount = 0;  // running instances that use it
    std::int64_t uses = 0;
    std::int64_t last_use = 0;
    // Every node inside (every_node_inside) and a known stack need (script_stack_need): the
    // stepper runs the script without its checks on entering a node.
    bool checked_whole = false;
    int stack_need = 0;                        // if checked_whole
    std::vector<std::uint8_t> operator_steps;  // operator_tree_steps(script.code), if checked_whole
    std::vector<NodeMove> moves;               // node_moves(script.code)
    CompiledScript script;

    bool in_use() const { return id != no_script; }
};

extern std::array<ScriptCacheEntry, script_cache_slots> script_cache;

// Rises by one whenever a script is started or resumed.
extern std::int64_t script_use_stamp;

int script_cache_count();
int script_cache_words();

// Where each script was last found, by the low bits of its id. It is only a guess, checked before
// it is taken, so that a call need not search the whole cache. An id is in one slot at most.
extern std::array<std::uint8_t, script_cache_slots> script_slot_hints;

inline std::uint8_t& script_slot_hint(int id) {
    return script_slot_hints[static_cast<unsigned>(id) % script_cache_slots];
}

// What load_script_file does when the guess is wrong.
std::optional<int> read_script_into_cache(int id);

// The script's slot, after loading it if need be. Reports a script error when it gives nothing.
// The id must not be no_script.
inline std::optional<int> load_script_file(int id) {
    const int hint = script_slot_hint(id);
    if (script_cache[hint].id == id) return hint;
    return read_script_into_cache(id);
}

// Makes the entry the most recently used one.
inline void stamp_script_use(ScriptCacheEntry& entry) {
    entry.last_use = ++script_use_stamp;
}

// Evicts the least useful scripts, at least one, until no more than `target` words are left. A
// target above half the cache is lowered, so that the next load finds room as well.
void evict_scripts(int target);

}  // namespace keldrave
