/*
 * Checks NPC definitions and NPC locations, both as lumps and as words in a buffer. Definitions
 * can also be reached field by field through an index from 0 to 14, with bad indexes logged and
 * ignored. Locations are corrected on loading, and the buffer form is relative to a map offset.
 */
#include "data/map/npcs.h"

#include <gmock/gmock.h>

#include "support/files.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

TEST(NpcDefinitions, OnlyTheLoaderTurnsSpeed3Into10) {
    put_file("n",
             "header!" + zeros(30) + words({1, -1, 6, 3, 5, 1, 7, 4, 2, 10, -11, 12, 13, 14, 15}));
    NPCDefs npcs = load_npc_definitions("n");
    EXPECT_EQ(npcs[1],
              (NPCDef{1, -1, NpcMovement::chase, 10, 5, NpcFacing::face_leader_and_turn_back, 7,
                      NpcPush::up_only, NpcActivation::step_on, 10, -11, 12, 13, 14, 15}));
    EXPECT_EQ(npcs[2], NPCDef{});
    // 1000 is added to the 12 in word 11 of the definition.
    EXPECT_EQ(one_time_tag(npcs[1]), 1012);

    set_npc_data(npcs[1], 3, 3);
    EXPECT_EQ(npcs[1].speed, 3);
    EXPECT_EQ(get_npc_data(npcs[1], 14), 15);
}

TEST(NpcDefinitions, RefuseFieldsThatDoNotExist) {
    NPCDef npc;
    set_npc_data(npc, 15, 9);
    write_npc_int(npc, -1, 9);
    EXPECT_EQ(npc, NPCDef{});
    // The two calls may run in either order within the sum, so the log is compared without regard
    // to order.
    EXPECT_EQ(get_npc_data(npc, -1) + read_npc_int(npc, 15), 0);
    EXPECT_THAT(log_lines(), testing::UnorderedElementsAre(
                                 "Attempt to write NPC data out-of-range. offset=15 value=9",
                                 "write_npc_int: -1 is an invalid integer offset",
                                 "Attempt to read NPC data out-of-range. offset=-1",
                                 "read_npc_int: 15 is an invalid integer offset"));
}

// One field of all 300 NPCs: two words and 596 zero bytes make 600 bytes.
std::string run_of(int first, int second) {
    return words({first, second}) + zeros(596);
}

TEST(NpcLocations, AreCheckedAsTheyAreLoaded) {
    put_file("l", "header!" + run_of(3, 0) + run_of(5, 0) + run_of(-36, 37) + run_of(3, -3) +
                      run_of(2, 7));
    const NPCInsts npcs = load_npc_locations("l");
    // Tiles become pixels, with y one row up: 3 gives 60 and 5 gives (5 - 1) * 20 = 80. In the
    // second NPC, 37 is beyond the highest ID and becomes 0, -3 becomes right and frame 7 becomes
    // 3.
    EXPECT_EQ(npcs[0], (NPCInst{60, 80, 0, 0, -36, Direction::left, 2}));
    EXPECT_EQ(npcs[1], (NPCInst{0, -20, 0, 0, 0, Direction::right, 3}));
}

TEST(NpcLocations, TheSavedFormAndClearingLeaveOutTheExtras) {
    std::array npcs = {NPCInst{60, 80, 20, 0, 1, Direction::down, 3, 8, 9},
                       NPCInst{0, 20, 0, -4, -2, Direction::left, 0}};
    const std::array before = npcs;
    std::array<int, 14> buffer{};
    SerNPCLocations(npcs, buffer, {1, 2});
    // Seven runs of two words: x and y less the offset, as in 60 - 1 = 59 and 80 - 2 = 78, then
    // ID, direction, frame and the two speeds. The extras have no place here, so the round trip
    // below works only because clearing keeps them.
    EXPECT_THAT(buffer, ElementsAre(59, -1, 78, 18, 1, -2, 2, 3, 3, 0, 20, 0, 0, -4));

    clear_npc_locations(npcs);
    EXPECT_EQ(npcs[0], (NPCInst{.extra1 = 8, .extra2 = 9}));
    DeSerNPCLocations(npcs, buffer, {1, 2});
    EXPECT_EQ(npcs, before);
}

}  // namespace
}  // namespace keldrave::test
