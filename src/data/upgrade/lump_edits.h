// Changes to every record of a lump. A folder game is upgraded in place, so each of these replaces
// its lump in one step.
//
// An edit may be made twice without harm. A conversion may not, and the word that says it was made
// lies in another file. Until that word is written, a copy of the result therefore stays beside
// the lump, and a lump that equals its copy is not converted again.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "core/base/path.h"
#include "data/encoding/record_sizes.h"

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

// Whether a lump could have so many records. If not, that is logged.
bool check_lump_size(const Path& file, std::int64_t count, int record_size);

using RecordEdit = std::function<void(std::span<int>)>;

// Passes each record to `edit` and writes it back.
void edit_records(const RecordRange& records, const RecordEdit& edit);

// The same as a conversion. `mark_done` writes down that it was made, and returns whether it could.
void convert_records(const RecordRange& records, const RecordEdit& edit,
                     const std::function<bool()>& mark_done);

// Sets words `first` to `last` of each record to 0.
void clear_record_words(const RecordRange& records, int first, int last);

// Pads the records with zeros to their current size, when the game stores a smaller one.
void resize_lump_records(const Path& file, BinSize id);

}  // namespace keldrave
