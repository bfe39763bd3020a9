// Changes to every record of a lump. A folder game is upgraded in place, so neither of these ever
// deletes or shortens a lump before its replacement is complete.
#pragma once

#include <functional>
#include <span>

#include "core/base/path.h"
#include "data/record_sizes.h"

namespace keldrave {

// A lump's records 0..last. Those that it lacks are zeros.
struct RecordRange {
    Path file;
    int words = 0;  // in each record
    int last = 0;
};

RecordRange attack_records();
RecordRange attack_extension_records();
RecordRange enemy_records();
RecordRange formation_records();
RecordRange hero_records();

// Passes each record to `edit` and writes it back.
void edit_records(const RecordRange& records, const std::function<void(std::span<int>)>& edit);

// Sets words `first` to `last` of each record to 0.
void clear_record_words(const RecordRange& records, int first, int last);

// Pads the records with zeros to their current size, when the game stores a smaller one.
void resize_lump_records(const Path& file, BinSize id);

}  // namespace keldrave
