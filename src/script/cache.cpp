/*
 * Looks scripts up by id in a fixed table of slots, reads in the ones it lacks and evicts others
 * when words or slots run out. What the stepper needs to know about the code is worked out once,
 * on loading, and kept in the entry. Eviction also detaches the running instances from the slot.
 */
#include "script/cache.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/base/numbers.h"
#include "script/instances.h"
#include "script/value_stack.h"

namespace keldrave {

std::array<ScriptCacheEntry, script_cache_slots> script_cache;
std::array<std::uint8_t, script_cache_slots> script_slot_hints{};
std::int64_t script_use_stamp = 0;

namespace {

// Asked for `no_script`, it gives the first free slot.
std::optional<int> slot_with_id(int id) {
    const auto entry = std::ranges::find(script_cache, id, &ScriptCacheEntry::id);
    if (entry == script_cache.end()) return std::nullopt;
    return entry - script_cache.begin();
}

std::optional<int> searched_slot(int id) {
    const std::optional<int> slot = slot_with_id(id);
    // Ids 128 apart, such as 5 and 133, share a hint, and the last one found here holds it.
    if (slot) script_slot_hint(id) = static_cast<std::uint8_t>(*slot);
    return slot;
}

// Small scripts that were used lately and often are worth the most.
std::int64_t worth(const ScriptCacheEntry& entry) {
    constexpr std::int64_t max_uses_counted = 200;
    constexpr int words_per_point = 256;
    // 50 uses, last use 1000 and 2560 words give 50 + 1000 - 10 = 1040. Uses past 200 add nothing,
    // so newer stamps can outweigh a long history.
    return std::min(entry.uses, max_uses_counted) + entry.last_use -
           entry.script.size() / words_per_point;
}

std::vector<int> slots_by_rising_worth() {
    std::vector<int> slots;
    for (int slot = 0; slot < script_cache_slots; ++slot) {
        if (script_cache[slot].in_use()) slots.push_back(slot);
    }
    std::ranges::stable_sort(slots, {}, [](int slot) { return worth(script_cache[slot]); });
    return slots;
}

// By up to a quarter, when the whole cache is asked for.
int lowered_target(int target) {
    constexpr int half = max_script_cache_words / 2;
    if (target <= half) return target;
    // If the cache held 1000 words, a target of 600 would become 600 * (1 - 100 * 0.5 / 1000) =
    // 570.
    return round_half_even(target * (1 - (target - half) * 0.5 / max_script_cache_words));
}

void evict(int slot) {
    script_cache[slot] = {};
    for (ScriptInst& inst : running_instances()) {
        if (inst.cache_slot != slot) continue;
        // These fields describe the entry just emptied, so they are cleared together. The instance
        // itself stays, to go on after a reload.
        inst.cache_slot.reset();
        inst.code = {};
        inst.checked_whole = false;
        inst.stack_need = 0;
        inst.operator_steps = nullptr;
        inst.moves = nullptr;
    }
}

}  // namespace

int script_cache_count() {
    return static_cast<int>(std::ranges::count_if(script_cache, &ScriptCacheEntry::in_use));
}

int script_cache_words() {
    int words = 0;
    for (const ScriptCacheEntry& entry : script_cache) words += entry.script.size();
    return words;
}

std::optional<int> read_script_into_cache(int id) {
    if (const std::optional<int> slot = searched_slot(id)) return slot;
    std::optional<CompiledScript> script = read_script_file(id);
    if (!script) return std::nullopt;

    // A script as large as the whole cache leaves 0 here, and no words of others can stay.
    const int room_for_others = max_script_cache_words - script->size();
    if (script_cache_words() > room_for_others || script_cache_count() == script_cache_slots) {
        evict_scripts(room_for_others);
    }
    const std::optional<int> free_slot = slot_with_id(no_script);
    if (free_slot) {
        std::optional<int> stack_need;
        // The later steps build on the earlier ones: without a stack need, `checked_whole` stays
        // false and the operator table empty.
        if (every_node_inside(script->code)) stack_need = script_stack_need(script->code);
        std::vector<std::uint8_t> operator_steps;
        if (stack_need) operator_steps = operator_tree_steps(script->code);
        // Initializers run in the order written, so `node_moves` must come before the script is
        // moved from. Use counts and stamp start at 0, which ranks the entry low until it is
        // stamped.
        script_cache[*free_slot] = {.id = id,
                                    .checked_whole = stack_need.has_value(),
                                    .stack_need = stack_need.value_or(0),
                                    .operator_steps = std::move(operator_steps),
                                    .moves = node_moves(script->code),
                                    .script = std::move(*script)};
    }
    return free_slot;
}

void evict_scripts(int target) {
    const int words_to_keep = lowered_target(target);
    for (const int slot : slots_by_rising_worth()) {
        evict(slot);
        // Tested after evicting, because a full table needs a slot freed even when the words
        // already fit.
        if (script_cache_words() <= words_to_keep) break;
    }
}

}  // namespace keldrave
