/*
 * Converts NPC definitions and placed NPCs between the structs that the game works with and the
 * rows of words that files, scripts and saved games use. Definitions go through one ordered field
 * list, so loading and access by field number agree on which word is which. Placed NPCs are
 * handled as one run of words for each field. Those that come from a file or a saved game pass
 * through make_npc_valid once all their runs have been read.
 */
#include "data/map/npcs.h"

#include <algorithm>
#include <cstddef>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/files/array_file.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/video/tile_map.h"
#include "data/encoding/record_fields.h"

namespace keldrave {
namespace {

constexpr int one_time_tag_base = 1000;

using NpcWords = std::array<int, npc_field_count>;

// The place of a member in this list is its field number, both in the file and for scripts, so the
// order must not change. The same list serves reading and writing; the way given in `fields`
// decides which side is filled.
void move_npc(RecordFields fields, NPCDef& npc) {
    fields.move(npc.picture, npc.palette, npc.movement, npc.speed, npc.text_box, npc.facing,
                npc.item, npc.push, npc.activation, npc.appear_condition1, npc.appear_condition2,
                npc.one_time_use, npc.script, npc.script_argument, npc.vehicle);
}

// Takes a copy because move_npc needs a definition that it may change, even when it only writes
// the words.
NpcWords words_of(NPCDef npc) {
    NpcWords words{};
    move_npc({words, RecordFields::Way::write}, npc);
    return words;
}

bool is_field(int field) {
    return in_range(field, 0, npc_field_count - 1);
}

BinaryFile open_past_header(const Path& file) {
    BinaryFile opened = open_for_reading(file);
    opened.seek(array_file_header_size);
    return opened;
}

}  // namespace

int one_time_tag(const NPCDef& npc) {
    // A `one_time_use` of 5 gives tag 1005. The sum saturates, so a huge value cannot overflow.
    return saturating_add(one_time_tag_base, npc.one_time_use);
}

int get_npc_data(const NPCDef& npc, int field) {
    if (!is_field(field)) debug_log("Attempt to read NPC data out-of-range. offset={}", field);
    return entry_or(words_of(npc), field);
}

void set_npc_data(NPCDef& npc, int field, int value) {
    if (!is_field(field)) {
        debug_log("Attempt to write NPC data out-of-range. offset={} value={}", field, value);
        return;
    }
    // The definition goes out to words and back as a whole, which spares a switch over the fields.
    // The other 14 words return unchanged.
    NpcWords words = words_of(npc);
    words[field] = value;
    move_npc({words, RecordFields::Way::read}, npc);
}

// Checks the number before get_npc_data would, so that a wrong one is logged once and in this
// function's wording.
int read_npc_int(const NPCDef& npc, int field) {
    if (is_field(field)) return get_npc_data(npc, field);
    debug_log("read_npc_int: {} is an invalid integer offset", field);
    return 0;
}

void write_npc_int(NPCDef& npc, int field, int value) {
    if (is_field(field)) {
        set_npc_data(npc, field, value);
    } else {
        debug_log("write_npc_int: {} is an invalid integer offset", field);
    }
}

NPCDefs load_npc_definitions(const Path& file) {
    BinaryFile lump = open_past_header(file);
    NPCDefs npcs;
    // Definitions lie one whole record after another, unlike the locations below.
    for (NPCDef& npc : npcs) {
        NpcWords words{};
        read_words(lump, words);
        move_npc({words, RecordFields::Way::read}, npc);
        // From here on memory holds the real speed: a stored 3 is seen by scripts as 10.
        npc.speed = decoded_speed(npc.speed);
    }
    return npcs;
}

NPCInsts load_npc_locations(const Path& file) {
    BinaryFile lump = open_past_header(file);
    NPCInsts npcs;
    // The file has the x of every instance, then every y, and so on. These loops consume it in
    // sequence, so they can be neither merged nor reordered.
    for (NPCInst& npc : npcs) npc.x = read_word(lump) * tile_size;
    for (NPCInst& npc : npcs) npc.y = (read_word(lump) - 1) * tile_size;  // stored as row + 1
    for (NPCInst& npc : npcs) npc.id = read_word(lump);
    for (NPCInst& npc : npcs) npc.direction = to_direction(read_word(lump));
    for (NPCInst& npc : npcs) npc.walk_frame = read_word(lump);
    std::ranges::for_each(npcs, make_npc_valid);
    return npcs;
}

void make_npc_valid(NPCInst& npc) {
    // Ids run from -36 to 36, where a negative one is a hidden NPC; 37 would name no definition
    // and becomes 0.
    if (!in_range(npc.id, -npc_def_count, npc_def_count)) npc.id = 0;
    npc.direction = to_direction(to_int(npc.direction));
    // The floored remainder takes a frame of -1 to 3, not to a negative frame.
    npc.walk_frame = floor_mod(npc.walk_frame, walk_frame_count);
}

void clear_npc_definitions(NPCDefs& npcs) {
    npcs.fill({});
}

void clear_npc_locations(std::span<NPCInst> npcs) {
    // The new value is built in full before it is assigned, so the extras are read before they are
    // overwritten.
    for (NPCInst& npc : npcs) npc = {.extra1 = npc.extra1, .extra2 = npc.extra2};
}

void SerNPCLocations(std::span<const NPCInst> npcs, std::span<int> buffer, Point offset) {
    // With 300 NPCs, the x of NPC i is at word i, its y at 300 + i and its id at 600 + i.
    // DeSerNPCLocations must read the runs in this same order.
    std::size_t next = 0;
    for (const NPCInst& npc : npcs) buffer[next++] = wrapping_sub(npc.x, offset.x);
    for (const NPCInst& npc : npcs) buffer[next++] = wrapping_sub(npc.y, offset.y);
    for (const NPCInst& npc : npcs) buffer[next++] = npc.id;
    for (const NPCInst& npc : npcs) buffer[next++] = to_int(npc.direction);
    for (const NPCInst& npc : npcs) buffer[next++] = npc.walk_frame;
    for (const NPCInst& npc : npcs) buffer[next++] = npc.xgo;
    for (const NPCInst& npc : npcs) buffer[next++] = npc.ygo;
}

void DeSerNPCLocations(std::span<NPCInst> npcs, std::span<const int> buffer, Point offset) {
    std::size_t next = 0;
    // Undoes the wrapping subtraction exactly if the offset is the same: x 500 saved with offset
    // 200 is stored as 300 and comes back as 500.
    for (NPCInst& npc : npcs) npc.x = wrapping_add(buffer[next++], offset.x);
    for (NPCInst& npc : npcs) npc.y = wrapping_add(buffer[next++], offset.y);
    for (NPCInst& npc : npcs) npc.id = buffer[next++];
    for (NPCInst& npc : npcs) npc.direction = to_direction(buffer[next++]);
    for (NPCInst& npc : npcs) npc.walk_frame = buffer[next++];
    for (NPCInst& npc : npcs) npc.xgo = buffer[next++];
    for (NPCInst& npc : npcs) npc.ygo = buffer[next++];
    std::ranges::for_each(npcs, make_npc_valid);
}

}  // namespace keldrave
