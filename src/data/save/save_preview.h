// What the save and load screen shows of a slot.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/party/party_tables.h"

namespace keldrave {

struct SavePreview {
    struct Leader {
        std::string name;
        int level = 0;
    };

    struct BattleLook {
        int picture = 0;
        int palette = 0;
    };

    std::optional<Leader> leader;  // nothing when the active party is empty
    std::array<std::optional<BattleLook>, active_party_size> heroes;
    std::string play_time;
    std::string map_name;
};

// Nothing unless the slot holds a game of the current version.
std::optional<SavePreview> read_save_preview(int slot);

}  // namespace keldrave
