/*
 * Converts the doors and door links between tables of structs and files that store one field of
 * every entry before the next field begins. to_runs and from_runs serve both tables, guided by
 * lists of member pointers. The doors of a map are one record of a lump, while the links fill a
 * file of their own.
 */
#include "data/map/doors.h"

#include <cstddef>
#include <span>
#include <vector>

#include "core/base/debug_log.h"
#include "core/base/word_arrays.h"
#include "core/files/array_file.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

constexpr int first_format_with_doors = 2;

// Both files hold a run of words for each field in turn.
constexpr std::array door_fields = {&Door::x, &Door::y, &Door::bits};
// The order of these lists is the file's layout: with 200 links, words 0 to 199 are the sources
// and word 200 is the first dest_door.
constexpr std::array link_fields = {&DoorLink::source, &DoorLink::dest_door, &DoorLink::dest_map,
                                    &DoorLink::tag1, &DoorLink::tag2};

std::vector<int> to_runs(const auto& table, const auto& fields) {
    std::vector<int> words;
    for (const auto field : fields) {
        for (const auto& entry : table) words.push_back(entry.*field);
    }
    return words;
}

// `words` must hold one word for each field of each entry: 300 for doors, 1000 for links.
void from_runs(std::span<const int> words, auto& table, const auto& fields) {
    std::size_t next = 0;
    for (const auto field : fields) {
        for (auto& entry : table) entry.*field = words[next++];
    }
}

}  // namespace

Path door_file() {
    return game_lump(".dox");
}

void LoadDoors(const Path& file, Doors& doors, int map) {
    std::array<int, door_count * door_fields.size()> words{};
    // The record goes to a local buffer first, so a failed read leaves `doors` untouched.
    if (read_record(file, map, words)) from_runs(words, doors, door_fields);
}

bool LoadDoorLinks(const Path& file, DoorLinks& links) {
    BinaryFile lump = open_for_reading(file);
    if (!lump) {
        log_unloadable_door_links(file);
        return false;
    }
    std::array<int, door_link_count * link_fields.size()> words{};
    // The header is passed over unread, so the words are expected right behind it.
    lump.seek(array_file_header_size);
    read_words(lump, words);
    from_runs(words, links, link_fields);
    return true;
}

void log_unloadable_door_links(const Path& file) {
    debug_log("couldn't load {}", file.string());
}

void SaveDoors(const Path& file, const Doors& doors, int map) {
    write_record(file, map, to_runs(doors, door_fields));
}

void SaveDoorLinks(const Path& file, const DoorLinks& links, bool with_header) {
    const std::vector<int> words = to_runs(links, link_fields);
    if (with_header) {
        save_bsave(file, words, static_cast<int>(words.size()) * bytes_per_word);
    } else {
        replace_file(file, words_to_bytes(words));
    }
}

void load_map_doors(int map, Doors& doors) {
    if (gen[Gen::data_format] >= first_format_with_doors) LoadDoors(door_file(), doors, map);
}

void clear_doors(Doors& doors) {
    doors.fill({});
}

void clear_door_links(DoorLinks& links) {
    // A default link has source -1; plain zeros would instead tie every link to door 0.
    links.fill({});
}

}  // namespace keldrave
