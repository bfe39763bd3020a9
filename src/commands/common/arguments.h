// What the families share in reading their arguments. Every argument may be any number at all.
#pragma once

#include <optional>

#include "core/base/numbers.h"
#include "data/map/direction.h"
#include "party/roster.h"
#include "script/command_table.h"

namespace keldrave::commands {

// What commands yield for "there is none" where 0 would be an answer.
constexpr int none = -1;

// What the few commands yield that tell when they have refused their arguments.
constexpr int refused = -1;

// In place of the n of "the n-th": the command yields how many there are.
constexpr int how_many = -1;

// Records and tables name a hero, an item or an attack by its number + 1.
constexpr int plus_1(int number) {
    return saturating_add(number, 1);
}

constexpr int minus_1(int number) {
    return saturating_sub(number, 1);
}

constexpr int clamp_byte(int value) {
    return clamp(value, 0, 255);
}

// The index of the table's entry that is closest to `index`.
template <typename Table>
constexpr int nearest_index(int index, const Table& table) {
    return clamp(index, 0, static_cast<int>(std::size(table)) - 1);
}

inline bool is_party_slot(int slot) {
    return is_index(slot, party);
}

inline PartySlot nearest_party_slot(int slot) {
    return nearest_index(slot, party);
}

// The four who walk the map.
constexpr bool is_walker(int hero) {
    return in_range(hero, 0, active_party_size - 1);
}

constexpr int nearest_walker(int hero) {
    return clamp(hero, 0, active_party_size - 1);
}

// None outside 0..3.
constexpr std::optional<Direction> exact_direction(int number) {
    if (!in_range(number, 0, direction_count - 1)) return std::nullopt;
    return to_direction(number);
}

// The sign is dropped, so -1 means right and not left.
constexpr Direction unsigned_direction(int number) {
    const int remainder = number % direction_count;
    return to_direction(remainder < 0 ? -remainder : remainder);
}

// A walker's four frames show each of its two pictures twice, and scripts count the pictures.
constexpr int walk_frame_of_picture(int picture) {
    return clamp(picture, 0, 1) * 2;
}

constexpr int picture_of_walk_frame(int frame) {
    return frame / 2;
}

}  // namespace keldrave::commands
