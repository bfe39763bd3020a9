// Everything that one battle knows. It lives for the length of `run_battle`.
#pragma once

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/state/combatant.h"
#include "battle/state/player_state.h"
#include "battle/state/sprite.h"
#include "core/video/blink.h"
#include "data/combat/attacks.h"
#include "data/combat/formations.h"
#include "data/party/inventory_slot.h"

namespace keldrave {

enum class AnimPhase { to_build, playing };

// As `anim_wait`: until no sprite is moving. Positive values count ticks.
constexpr int wait_for_moves = -1;

// Entry 0 says that an attack has no element, and entry k + 1 that it has element k.
using ElementSet = std::bitset<1 + element_count>;
constexpr int no_element = 0;

enum class BattleOutcome { undecided, won, lost };

struct FoundItem {
    int item = 0;
    int count = 0;
};

struct BattleCaption {
    std::string text;
    int ticks = 0;
    int wait_ticks = 0;  // the first of those, in which it does not show yet
};

struct BattleState {
    FormationData formation;  // its slots are emptied and filled as enemies die and spawn
    std::array<Combatant, combatant_count> combatants;
    std::array<BattleSprite, battle_sprite_count> sprites;
    std::array<BattleHero, active_party_size> heroes;
    std::array<TargetList, combatant_count> target_lists;  // of the attacks queued or under way
    std::map<int, AttackData> attacks_read;

    // The attack being performed. All but the first stay as they are once it has ended.
    std::optional<int> current_attack;
    std::optional<CombatantId> attacker;
    AttackData attack;
    ElementSet elements;
    int target_count = 0;  // when it started
    bool costs_pending = false;
    AnimPhase anim_phase = AnimPhase::to_build;
    int anim_wait = 0;
    int bstack_mark = 0;  // its script lies above this

    // Each goes round by one combatant a tick: to start an attack, and to let one be chosen.
    CombatantId attack_cursor = 0;
    CombatantId hero_cursor = 0;
    CombatantId enemy_cursor = first_enemy;
    std::optional<CombatantId> menu_hero;
    std::optional<CombatantId> choosing_enemy;
    double status_clock = 0;  // when stun and mute last wore off, in seconds

    // The party's, without the entries that are hidden.
    std::array<BattleMenu, active_party_size> battle_menus{};
    BattleMenuMode menu_mode = BattleMenuMode::main;
    BattleMainMenu main_menu;
    BattleSpellMenu spell_menu;
    BattleItemMenu item_menu;
    std::bitset<inventory_size> usable_slots;
    TargetingPhase targeting = TargetingPhase::off;
    TargetCursor target_cursor;

    int run_counter = 0;  // for how long the player has been asking to run
    int flee_timer = 0;   // counts up from 1 once the party has got away

    BattleOutcome battle_outcome = BattleOutcome::undecided;
    int gold_reward = 0;
    int exp_reward = 0;
    std::vector<FoundItem> found_items;
    VictoryState victory_state = VictoryState::fighting;
    VictoryDisplay victory;

    Blink blink = Blink::off;
    BattleCaption attack_caption;
    BattleCaption battle_caption;  // the small one, for a refused escape
    int backdrop_frame = 0;
    int backdrop_ticks = 0;
    bool debug_overlay = false;
    int saved_song = 0;

    bool is_fighting() const { return victory_state == VictoryState::fighting; }
    bool is_celebrating() const { return !is_fighting() && victory_state < VictoryState::finished; }

    FormationSlot& slot_of(CombatantId enemy) { return formation.slots[enemy - first_enemy]; }
    const FormationSlot& slot_of(CombatantId enemy) const {
        return formation.slots[enemy - first_enemy];
    }
};

// Read once for each battle. The reference stays valid.
const AttackData& attack_record(BattleState& battle, int attack);

// Those that are alive, on the screen and not hidden from the heroes.
int count_present_enemies(const BattleState& battle);

int count_living_enemies(const BattleState& battle);
int count_living_heroes(const BattleState& battle);
int count_dissolving_enemies(const BattleState& battle);

void show_damage_text(BattleState& battle, CombatantId id, std::string text);
void set_battle_caption(BattleState& battle, std::string text, int ticks, int wait_ticks = 0);

// Puts a weak hero into the pose for that, except after a victory.
void show_weakness(BattleState& battle, CombatantId hero);

// Goes back from the target cursor to the hero's menu, without the attack that was being aimed.
void cancel_targeting(BattleState& battle);

// If this combatant is in the middle of choosing an attack, that comes to nothing.
void interrupt_choice(BattleState& battle, CombatantId id);

}  // namespace keldrave
