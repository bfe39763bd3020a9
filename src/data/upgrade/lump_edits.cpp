#include "data/upgrade/lump_edits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <fmt/core.h>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/attacks.h"
#include "data/enemies.h"
#include "data/formations.h"
#include "data/general_data.h"
#include "data/heroes.h"
#include "data/upgrade/progress.h"

namespace keldrave {
namespace {

// Far more than any lump has. Only a damaged record size or count can ask for as much.
constexpr std::int64_t max_lump_bytes = 64 << 20;

bool check_lump_size(const Path& file, std::int64_t count, int record_size) {
    if (count * record_size <= max_lump_bytes) return true;
    debug_log("rpgfix: impossible size of {} records of {} bytes in {}", count, record_size,
              file.string());
    return false;
}

// Returns whether the lump now has records of the new size.
bool widen_records(const Path& file, int old_size, int new_size) {
    BinaryFile old_lump = open_for_reading(file);
    if (!old_lump) return true;
    const int count = round_half_even(static_cast<double>(old_lump.size()) / old_size);
    if (!check_lump_size(file, count, new_size)) return false;
    std::vector<std::uint8_t> widened(static_cast<std::size_t>(count) * new_size);
    for (std::size_t start = 0; start < widened.size(); start += new_size) {
        old_lump.read(std::span(widened).subspan(start, old_size));
    }
    return replace_file(file, widened);
}

}  // namespace

RecordRange attack_records() {
    return {attack_file(), attack_record_words, gen[Gen::last_attack]};
}

RecordRange attack_extension_records() {
    return {attack_extension_file(), get_binsize(BinSize::attack_extension) / bytes_per_word,
            gen[Gen::last_attack]};
}

RecordRange enemy_records() {
    return {enemy_file(EnemySource::lump), enemy_record_words, gen[Gen::last_enemy]};
}

RecordRange formation_records() {
    return {game_lump(".for"), formation_record_words, gen[Gen::last_formation]};
}

RecordRange hero_records() {
    return {hero_file(), hero_record_words, gen[Gen::last_hero]};
}

void edit_records(const RecordRange& records, const std::function<void(std::span<int>)>& edit) {
    if (!check_lump_size(records.file, records.last + 1, records.words * bytes_per_word)) return;
    for (int n = 0; n <= records.last; ++n) {
        std::vector<int> record(records.words);
        if (!loadrecord_by_name(record, records.file, records.words, n)) {
            read_record(records.file, n, record);  // a record cut short keeps what it has
        }
        edit(record);
        storerecord_by_name(record, records.file, records.words, n);
    }
}

void clear_record_words(const RecordRange& records, int first, int last) {
    if (last >= records.words) return;
    edit_records(records, [&](std::span<int> record) {
        std::ranges::fill(record.subspan(first, last - first + 1), 0);
    });
}

void resize_lump_records(const Path& file, BinSize id) {
    const int stored = get_binsize(id);
    const int current = get_current_binsize(id);
    if (stored >= current) return;
    upgrade_log(fmt::format("{} record size = {}", name_part(file), current));
    if (stored == 0 || widen_records(file, stored, current)) set_binsize(id, current);
}

}  // namespace keldrave
