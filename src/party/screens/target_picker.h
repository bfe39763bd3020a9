// The panel in which the player aims an item or a spell at one of the active heroes, or at all.
#pragma once

#include <optional>

#include "data/combat/attacks.h"
#include "party/rules/outside_battle.h"
#include "party/screens/menu_screen.h"

namespace keldrave {

struct TargetPicker {
    int attack = no_attack;
    TargetSetting setting = TargetSetting::one;
    std::optional<PartySlot> target;
    int spread = 0;  // as in outside_battle_cure
};

// Up and down go round the valid targets. Left and right switch between one and all of them, where
// the attack leaves that to the player.
void aim_by_controls(TargetPicker& picker);

void draw_target_picker(const TargetPicker& picker, int center_x, Beat beat);

}  // namespace keldrave
