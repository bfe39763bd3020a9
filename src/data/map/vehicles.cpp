/*
 * Reads vehicle definitions and names from their lump, and turns the state of a ride into words
 * for a saved game and back. Both forms keep the vehicle's own fields at the same word positions,
 * so one field list and one decoder serve the two. Only the words in front of those fields are
 * handled separately.
 */
#include "data/map/vehicles.h"

#include <algorithm>
#include <cstdint>

#include "core/base/numbers.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/encoding/flag_words.h"
#include "data/encoding/record_fields.h"
#include "data/map/npcs.h"

namespace keldrave {
namespace {

constexpr int record_size = 80;
constexpr int max_name_length = 15;

// A record and a state differ in their first eight words only: a name in one, these in the other.
constexpr int riding_word = 0;
constexpr int npc_word = 5;
constexpr int transitions_word = 6;
constexpr int speed_on_foot_word = 7;
// The name's 16 bytes fill exactly the eight words before this one. The 14 fields that follow take
// words 8 to 21, which makes the 22 of a state.
constexpr int first_vehicle_word = 8;

using VehicleWords = std::array<int, vehicle_state_size>;

// A length byte and the characters.
using StoredName = std::array<std::uint8_t, 1 + max_name_length>;

// The order ties each flag to its bit in saved games, so moving an entry would change what
// existing saves mean.
constexpr std::array transition_bits = {
    &VehicleTransitions::boarding,    &VehicleTransitions::rising,
    &VehicleTransitions::landing,     &VehicleTransitions::landing_check_due,
    &VehicleTransitions::leaving_due, &VehicleTransitions::walking_off,
};

void move_vehicle(RecordFields fields, VehicleData& vehicle) {
    fields.at(first_vehicle_word);
    fields.move(vehicle.speed, vehicle.option_bits, vehicle.spare, vehicle.random_battles,
                vehicle.use_control, vehicle.cancel_control, vehicle.riding_tag,
                vehicle.on_boarding, vehicle.on_leaving, vehicle.lifts_walls_on, vehicle.blocked_by,
                vehicle.boards_from, vehicle.leaves_onto, vehicle.height);
}

// Works on a copy, since the input is const and RecordFields takes words that it could also write.
// The first eight words are ignored here.
VehicleData decode_vehicle(std::span<const int, vehicle_state_size> stored) {
    VehicleWords words{};
    std::ranges::copy(stored, words.begin());
    VehicleData vehicle;
    move_vehicle({words, RecordFields::Way::read}, vehicle);
    return vehicle;
}

}  // namespace

Path vehicle_file() {
    return game_lump(".veh");
}

VehicleData load_vehicle(int n) {
    VehicleWords words{};
    // The record size is given separately because the words cover only the front of a record;
    // without it, records after the first would be looked for in the wrong place.
    read_record(vehicle_file(), n, words, record_size);
    return decode_vehicle(words);
}

std::string read_vehicle_name(int n) {
    StoredName stored{};
    read_record(vehicle_file(), n, stored, record_size);
    // A length byte of 200 is held to 15, which keeps the span inside the array.
    const auto characters = std::span(stored).subspan(1, smaller(stored[0], max_name_length));
    return {characters.begin(), characters.end()};
}

void write_vehicle_name(int n, std::string_view name) {
    name = name.substr(0, max_name_length);
    // The rest of the array is zero, so "Boat" is stored as 4, its four characters and 11 zeros.
    StoredName stored = {static_cast<std::uint8_t>(name.size())};
    std::ranges::copy(name, stored.begin() + 1);
    write_record(vehicle_file(), n, stored, record_size);
}

VehicleWords encode_vehicle_state(const VehicleState& state) {
    // Words 1 to 4 are not assigned below and stay 0.
    VehicleWords words{};
    words[riding_word] = truth_value(state.riding);
    words[npc_word] = state.npc;
    words[transitions_word] = pack_flags(state.transitions, transition_bits);
    words[speed_on_foot_word] = state.speed_on_foot;
    // A copy, because move_vehicle takes a vehicle that it may change.
    VehicleData vehicle = state.vehicle;
    move_vehicle({words, RecordFields::Way::write}, vehicle);
    return words;
}

VehicleState decode_vehicle_state(std::span<const int, vehicle_state_size> words) {
    VehicleState state;
    state.riding = words[riding_word] != 0;
    // The result can index the map's instances: 350 becomes 299 and -1 becomes 0.
    state.npc = clamp(words[npc_word], 0, npc_inst_count - 1);
    unpack_flags(state.transitions, transition_bits, words[transitions_word]);
    state.speed_on_foot = words[speed_on_foot_word];
    state.vehicle = decode_vehicle(words);
    return state;
}

}  // namespace keldrave
