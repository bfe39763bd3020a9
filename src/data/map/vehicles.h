// Vehicles as the ".veh" lump defines them, and the state of the one being ridden.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/base/enum_array.h"
#include "core/base/path.h"

namespace keldrave {

enum class VehicleOption {
    passes_walls = 0,
    activates_step_on_npcs = 2,
    uses_doors = 3,
    shows_leader_only = 4,
    shows_party = 5,
    steps_off_forward = 6,
    lands_ahead = 7,  // only together with steps_off_forward
    no_shadow = 8,
};

// A test of a tile's two vehicle bits. A value not listed acts as `unset`, which leaves the answer
// to the caller's default.
enum class VehicleRule {
    unset,
    a,
    b,
    a_and_b,
    a_or_b,
    not_a,
    not_b,
    neither,
    always,
};

// The values of `random_battles`; one above 0 is a formation set.
constexpr int vehicle_no_battles = -1;
constexpr int vehicle_map_battles = 0;

// The values of `use_control` and `cancel_control`; one above 0 is a script.
constexpr int vehicle_control_nothing = -2;
constexpr int vehicle_control_menu = -1;
constexpr int vehicle_control_leave = 0;

struct VehicleData {
    int speed = 0;  // as stored; see decoded_speed()
    int option_bits = 0;
    int spare = 0;  // only carried into saved games
    int random_battles = 0;
    int use_control = 0;
    int cancel_control = 0;
    int riding_tag = 0;
    int on_boarding = 0;  // a text box, a script's trigger negated, or 0
    int on_leaving = 0;
    VehicleRule lifts_walls_on = VehicleRule::unset;
    VehicleRule blocked_by = VehicleRule::unset;
    VehicleRule boards_from = VehicleRule::unset;
    VehicleRule leaves_onto = VehicleRule::unset;
    int height = 0;  // in pixels; 0 stays on the ground

    bool has(VehicleOption option) const { return (option_bits >> to_int(option) & 1) != 0; }

    bool operator==(const VehicleData&) const = default;
};

// The steps between walking and riding. Several can be under way at once.
struct VehicleTransitions {
    bool boarding = false;
    bool rising = false;
    bool landing = false;
    bool landing_check_due = false;
    bool leaving_due = false;
    bool walking_off = false;

    bool any() const { return *this != VehicleTransitions{}; }

    bool operator==(const VehicleTransitions&) const = default;
};

// All zero while the party is on foot.
struct VehicleState {
    bool riding = false;
    int npc = 0;  // the instance that is the vehicle
    VehicleTransitions transitions;
    int speed_on_foot = 0;
    VehicleData vehicle;

    bool operator==(const VehicleState&) const = default;
};

Path vehicle_file();

// A vehicle that the game lacks is all zero.
VehicleData load_vehicle(int n);

// Up to 15 characters.
std::string read_vehicle_name(int n);
void write_vehicle_name(int n, std::string_view name);

// The state as a saved game holds it. Decoding brings `npc` within the map's instances.
constexpr int vehicle_state_size = 22;

std::array<int, vehicle_state_size> encode_vehicle_state(const VehicleState& state);
VehicleState decode_vehicle_state(std::span<const int, vehicle_state_size> words);

}  // namespace keldrave
