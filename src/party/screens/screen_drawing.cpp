/*
 * Turns party tables into short texts and finds which walking picture belongs to a slot.
 */
#include "party/screens/screen_drawing.h"

#include <cstdint>
#include <cstdlib>

#include <fmt/core.h>

#include "party/roster.h"
#include "party/walking_pictures.h"

namespace keldrave {

std::string points_text(PartySlot slot, Stat stat) {
    const StatBlock& stats = party_stats[slot];
    // Widened before abs, because the lowest int has no positive counterpart in an int.
    return fmt::format("{}/{}", std::abs(std::int64_t{stats.current[stat]}),
                       std::abs(std::int64_t{stats.maximum[stat]}));
}

std::string money_text(int amount, const BasicNames& names) {
    return fmt::format("{} {}", amount, names.money());
}

void draw_active_hero(PartySlot slot, int step, int x, int y) {
    // Walking pictures skip empty slots: with only slot 1 empty, slot 2 is walker 1.
    int walker = 0;
    for (PartySlot ahead = 0; ahead < slot; ++ahead) {
        if (holds_hero(ahead)) ++walker;
    }
    draw_walking_picture(walker, walking_frame(Direction::down, step), x, y);
}

}  // namespace keldrave
