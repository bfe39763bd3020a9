/*
 * Turns the number of a script or trigger into a name to show. get_script_name answers from a
 * small cache; on a miss, look_up_name tries the trigger table, if one was given, and otherwise
 * searches the list of scripts from its start. The cache belongs to one game path and is emptied
 * when `game_base` changes.
 */
#include "data/general/script_names.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/core.h>

#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/encoding/buffer_strings.h"

namespace keldrave {
namespace {

// A trigger table and the list of scripts have the same records: an id, then a byte string.
constexpr int record_words = 20;
constexpr int max_name_length = 36;

// The debugger and the menus ask for the same few names every frame.
struct NameCache {
    static constexpr std::size_t capacity = 25;

    Path game;
    std::vector<TriggerRecord> entries;
};

NameCache cache;

// Without `n` each call reads the record after the last one, which lets listed_name walk the list
// until nothing comes back.
std::optional<TriggerRecord> read_named_script(BinaryFile& file, int n = next_record) {
    std::array<int, record_words> words{};
    if (!loadrecord(words, file, record_words, n)) return std::nullopt;
    return TriggerRecord{words[0], read_buffer_byte_string(words, 1, max_name_length)};
}

std::string listed_name(int id) {
    if (id == 0) return "[none]";
    BinaryFile list(work_file("plotscr.lst"));
    while (const auto record = read_named_script(list)) {
        if (record->script == id) return record->name;
    }
    return fmt::format("[id {}]", id);
}

std::string look_up_name(int id, int table) {
    const auto trigger = table > 0 ? read_trigger_record(id, table) : std::nullopt;
    if (!trigger) return listed_name(id);
    // A trigger whose script is 0 keeps its name but gets the brackets that mark a missing script.
    return trigger->script == 0 ? fmt::format("[{}]", trigger->name) : trigger->name;
}

}  // namespace

Path trigger_table_file(int table) {
    return work_file(fmt::format("lookup{}.bin", table));
}

std::optional<TriggerRecord> read_trigger_record(int trigger, int table) {
    if (trigger < first_trigger_number) return std::nullopt;
    BinaryFile file(trigger_table_file(table));
    // Trigger 16384 is record 0 of the table, and 16386 is record 2.
    return read_named_script(file, trigger - first_trigger_number);
}

std::string get_script_name(int id, int trigger_table) {
    if (cache.game != game_base) cache = {.game = game_base};
    const auto known = std::ranges::find(cache.entries, id, &TriggerRecord::script);
    if (known != cache.entries.end()) return known->name;

    // A full cache is dropped whole, so the names still in use are looked up once more.
    if (cache.entries.size() == NameCache::capacity) cache.entries.clear();
    // Here the `script` field holds the number that was asked for, even if it is a trigger's.
    cache.entries.push_back({id, look_up_name(id, trigger_table)});
    return cache.entries.back().name;
}

void clear_script_name_cache() {
    cache = {};
}

}  // namespace keldrave
