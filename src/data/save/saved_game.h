// Everything that a save slot remembers of a game.
//
// A slot is outside input: apart from what the NPC and vehicle decoders check, and the directions,
// any number in a game that was read may be anything.
#pragma once

#include <array>

#include "core/base/geometry.h"
#include "data/general/general_data.h"
#include "data/general/script_globals.h"
#include "data/general/tags.h"
#include "data/map/direction.h"
#include "data/map/npcs.h"
#include "data/map/vehicles.h"
#include "data/party/inventory_slot.h"
#include "data/party/party_tables.h"
#include "data/party/shops.h"

namespace keldrave {

// A slot with another version holds no game. The older one can be loaded, but is never offered.
constexpr int current_save_version = 3;
constexpr int oldest_save_version = 2;

struct SavedWalker {
    Point position;  // in map pixels
    Direction direction = Direction::up;

    bool operator==(const SavedWalker&) const = default;
};

struct SavedGame {
    int version = current_save_version;

    int map = 0;
    std::array<SavedWalker, active_party_size> walkers{};  // trail points 0, 5, 10 and 15
    Point camera;
    int battle_countdown = 0;
    NPCInsts npcs{};  // without their extras
    VehicleState vehicle_state;

    EnumArray<Gen, int, gen_public_size> gen{};
    std::array<int, saved_tag_words> tags{};
    ScriptGlobals globals{};

    Roster party{};
    PartyStats party_stats{};
    HeroNames hero_names;  // up to 17 characters of each
    PartyEquipment equipment{};
    PartySpellLists spell_lists{};
    PartyLevelMp level_mp{};
    PartyBattleMenus battle_menu{};
    PartyExperience experience{};
    PartyHeroBits hero_bits{};
    PartyLockBits party_lock_bits{};

    int gold = 0;
    Inventory inventory;  // the captions come back blank
    ShopStock shop_stock{};

    bool operator==(const SavedGame&) const = default;
};

// Copies the live `gen` and `tags` into the game.
void capture_gen_and_tags(SavedGame& game);

// The way back. Of `gen` it touches only the words that change in play, so reload the rest first.
void restore_gen_and_tags(const SavedGame& game);

}  // namespace keldrave
