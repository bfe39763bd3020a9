// The kinds of NPC that a map defines, the NPCs placed on it, and how files hold both.
#pragma once

#include <array>
#include <span>

#include "core/base/geometry.h"
#include "core/base/path.h"
#include "data/map/direction.h"

namespace keldrave {

// A definition may hold other values than those listed in the next four enumerations.
enum class NpcMovement {
    stand_still,
    wander,
    pace,
    turn_right,  // walks ahead and turns when blocked, like the next two
    turn_left,
    turn_randomly,
    chase,
    avoid,
    walk_in_place,
};

// Greater values do not turn either.
enum class NpcFacing { face_leader, face_leader_and_turn_back, do_not_turn };

enum class NpcPush {
    none,
    any_way,
    vertically,
    horizontally,
    up_only,
    right_only,
    down_only,
    left_only,
};

enum class NpcActivation { use, touch, step_on };

// The fields in the order of their numbers. The loaded pictures are kept by whoever draws them.
struct NPCDef {
    int picture = 0;
    int palette = 0;
    NpcMovement movement = NpcMovement::stand_still;
    int speed = 0;     // pixels in three ticks
    int text_box = 0;  // 0 for none
    NpcFacing facing = NpcFacing::face_leader;
    int item = 0;  // item + 1
    NpcPush push = NpcPush::none;
    NpcActivation activation = NpcActivation::use;
    int appear_condition1 = 0;
    int appear_condition2 = 0;
    int one_time_use = 0;  // see one_time_tag()
    int script = 0;
    int script_argument = 0;
    int vehicle = 0;  // vehicle + 1

    bool operator==(const NPCDef&) const = default;
};

// The numbers of the fields that need more than storing when a script changes them.
constexpr int npc_picture_field = 0;
constexpr int npc_palette_field = 1;
constexpr int npc_field_count = 15;

struct NPCInst {
    int x = 0;  // in map pixels
    int y = 0;
    int xgo = 0;  // pixels still to walk; positive is left and up
    int ygo = 0;
    int id = 0;  // definition + 1, negated while the NPC is hidden; 0 for no NPC
    Direction direction = Direction::up;
    int walk_frame = 0;  // 0..3
    int extra1 = 0;      // for scripts
    int extra2 = 0;

    bool operator==(const NPCInst&) const = default;
};

constexpr int npc_def_count = 36;
constexpr int npc_inst_count = 300;
constexpr int walk_frame_count = 4;

using NPCDefs = std::array<NPCDef, npc_def_count>;
using NPCInsts = std::array<NPCInst, npc_inst_count>;

// The editor stores its fastest walking speed, 10, as 3.
constexpr int decoded_speed(int stored) {
    return stored == 3 ? 10 : stored;
}

// The tag that hides the NPC while it is on. Using the NPC sets it if `one_time_use` is above 0.
int one_time_tag(const NPCDef& npc);

// Fields by number, for scripts. A number that names no field is logged; it reads as 0.
int get_npc_data(const NPCDef& npc, int field);
void set_npc_data(NPCDef& npc, int field, int value);

// The same with another wording in the log.
int read_npc_int(const NPCDef& npc, int field);
void write_npc_int(NPCDef& npc, int field, int value);

// Bytes that a file lacks read as zeros.
NPCDefs load_npc_definitions(const Path& file);

// Here and in DeSerNPCLocations, directions and walk frames are brought into 0..3, and an id that
// names no definition becomes 0.
NPCInsts load_npc_locations(const Path& file);

// The same checks for an instance from anywhere else.
void make_npc_valid(NPCInst& npc);

void clear_npc_definitions(NPCDefs& npcs);

// Keeps the extras.
void clear_npc_locations(std::span<NPCInst> npcs);

// A saved game holds one run of words for each field but the extras, with positions counted from
// `offset`. `buffer` must have this many words for each NPC.
constexpr int saved_words_per_npc = 7;

void SerNPCLocations(std::span<const NPCInst> npcs, std::span<int> buffer, Point offset);
void DeSerNPCLocations(std::span<NPCInst> npcs, std::span<const int> buffer, Point offset);

}  // namespace keldrave
