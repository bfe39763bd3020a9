/*
 * Rewrites whole lumps of records: each new content is built in memory first and then replaces the
 * file. Edits pass every record from 0 to the last through a callback; resizing copies the records
 * into wider slots. A plain edit replaces the file directly, while a conversion goes through
 * convert_lump, which keeps a second copy until the work is marked as done. Impossible sizes are
 * refused before the large buffers are made.
 */
#include "data/upgrade/lump_edits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/records.h"
#include "data/combat/attacks.h"
#include "data/combat/enemies.h"
#include "data/combat/formations.h"
#include "data/general/general_data.h"
#include "data/party/heroes.h"
#include "data/upgrade/progress.h"

namespace keldrave {
namespace {

// Nothing when the lump must be left as it is.
using NewContent = std::optional<std::vector<std::uint8_t>>;

NewContent widened_lump(const Path& file, int old_size, int new_size) {
    BinaryFile old_lump = open_for_reading(file);
    // A ragged end is rounded to whole records: 1060 bytes in records of 100 count as 11.
    const int count = round_half_even(static_cast<double>(old_lump.size()) / old_size);
    if (!check_lump_size(file, count, new_size)) return std::nullopt;
    std::vector<std::uint8_t> widened(static_cast<std::size_t>(count) * new_size);
    for (std::size_t start = 0; start < widened.size(); start += new_size) {
        // Each read goes on where the last one stopped, while the target moves by the new size.
        // From 80 to 100 bytes, record 2 moves from byte 160 to 200 and its last 20 bytes stay
        // zero.
        old_lump.read(std::span(widened).subspan(start, old_size));
    }
    return widened;
}

NewContent edited_lump(const RecordRange& records, const RecordEdit& edit) {
    const auto& [file, words, last] = records;
    if (last < 0 || !check_lump_size(file, last + 1, words * bytes_per_word)) return std::nullopt;
    std::vector<int> record(words);
    loadrecord_by_name(record, file, words, 0);  // only for its report of a missing lump

    BinaryFile lump(file);
    if (!check_lump_length(file, lump.size())) return std::nullopt;
    // Starting from the whole file keeps what lies after the last record. If it cannot be read,
    // the loop does not run and nothing is replaced.
    NewContent content = lump ? read_file(file) : std::vector<std::uint8_t>{};
    for (int n = 0; content && n <= last; ++n) {
        read_words(lump, record);
        edit(record);
        put_words(*content, std::int64_t{n} * words, record);
    }
    return content;
}

void convert_lump(const Path& file, const std::function<NewContent()>& convert,
                  const std::function<bool()>& mark_done) {
    const Path copy = file.string() + ".converted.tmp";
    const std::int64_t length = file_length(file);
    // If the copy equals the file, an earlier run replaced the file but did not get to mark it,
    // and converting again would apply the change twice. Comparing the lengths first avoids most
    // needless reading.
    const bool converted = file_exists(copy) && file_length(copy) == length &&
                           check_lump_length(file, length) && read_file(copy) == read_file(file);
    if (!converted) {
        const NewContent content = convert();
        // The copy is written before the file. A run cut short between the two leaves the old file
        // intact, and the next run converts it afresh. On a failure nothing is marked as done.
        if (!content || !replace_file(copy, *content) || !replace_file(file, *content)) return;
    }
    // The copy goes only after the mark is stored, as until then it is the sole evidence of the
    // conversion.
    if (mark_done()) delete_if_exists(copy);
}

}  // namespace

RecordRange attack_records() {
    // The third value is the last record's number, so a range covers one record more than it says.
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
    return {formation_file(), formation_record_words, gen[Gen::last_formation]};
}

RecordRange hero_records() {
    return {hero_file(), hero_record_words, gen[Gen::last_hero]};
}

bool check_lump_size(const Path& file, std::int64_t count, int record_size) {
    if (count * record_size <= max_lump_bytes) return true;
    debug_log("rpgfix: impossible size of {} records of {} bytes in {}", count, record_size,
              file.string());
    return false;
}

void edit_records(const RecordRange& records, const RecordEdit& edit) {
    // No copy is kept here, so this suits edits that give the same result when repeated, such as
    // clearing words.
    if (const NewContent content = edited_lump(records, edit)) replace_file(records.file, *content);
}

void convert_records(const RecordRange& records, const RecordEdit& edit,
                     const std::function<bool()>& mark_done) {
    const auto convert = [&] { return edited_lump(records, edit); };
    convert_lump(records.file, convert, mark_done);
}

void clear_record_words(const RecordRange& records, int first, int last) {
    // Records too short to have these words are left alone.
    if (last >= records.words) return;
    edit_records(records, [&](std::span<int> record) {
        std::ranges::fill(record.subspan(first, last - first + 1), 0);
    });
}

void resize_lump_records(const Path& file, BinSize id) {
    // Taken before store_size changes it, as the widening needs the old size to find the records.
    const int stored = get_binsize(id);
    const int current = get_current_binsize(id);
    // Records are only ever widened, which widened_lump relies on when it fits an old record into
    // a new slot.
    if (stored >= current) return;
    upgrade_log(fmt::format("{} record size = {}", name_part(file), current));

    const auto widen = [&] { return widened_lump(file, stored, current); };
    // Stored only once the file is widened; a new size with the old file would put every record
    // after the first in the wrong place.
    const auto store_size = [&] { return set_binsize(id, current); };
    // A stored size of 0 would be a division by zero in the widening. Without a size or a file
    // there is nothing to move, and only the size is recorded.
    if (stored > 0 && file_exists(file)) {
        convert_lump(file, widen, store_size);
    } else {
        store_size();
    }
}

}  // namespace keldrave
