// What a battle keeps for the player's sake: the heroes' menus, the target cursor and the victory
// display.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "battle/state/combatant.h"
#include "data/combat/attacks.h"
#include "data/party/party_tables.h"

namespace keldrave {

struct BattleHero {
    HeroDef definition;
    std::array<std::string, battle_menu_size> menu_captions;
    int items_entry_pos = 0;  // the menu ends there
    int hp_bar_width = 0;
};

enum class BattleMenuMode { main, spells, items };

// Of the spell menu and the item menu.
constexpr int battle_menu_columns = 3;
constexpr int battle_caption_length = 10;

struct BattleMainMenu {
    int cursor = 0;
    std::bitset<battle_menu_size> disabled;
};

struct BattleSpell {
    std::optional<int> attack;
    std::optional<int> spell_level;  // in a list that is paid with level MP
    std::string name;
    std::string description;
    std::string cost;
    bool usable = false;  // when the menu opened
};

struct BattleSpellMenu {
    static constexpr int cancel_entry = spells_per_list;

    int cursor = 0;
    std::array<BattleSpell, spells_per_list> spells;
    std::string cancel_caption;
};

struct BattleItemMenu {
    static constexpr int slots_shown = 27;

    int cursor = 0;
    int first_shown = 0;
    std::string description;
};

enum class TargetingPhase { off, starting, choosing };
enum class TargetSpread { single, allowed, all };

struct TargetCursor {
    CombatantId position = 0;
    CombatantSet valid;
    CombatantSet selected;  // besides the one under the cursor
    TargetSetting setting{};
    TargetSpread spread = TargetSpread::single;
    bool keeps_dead = false;
};

// After `finished` one more frame is drawn, and the battle is left when that has become `over`.
enum class VictoryState { fighting, rewards, level_ups, spells, items, finished, over };

struct VictoryLine {
    std::string text;
    int y = 0;
};

struct VictoryDisplay {
    bool has_box = false;
    std::vector<VictoryLine> lines;  // on show until a key is pressed
    int shown = 0;                   // how many spells, or items, this stage has told of
};

}  // namespace keldrave
