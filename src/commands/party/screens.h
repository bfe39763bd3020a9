// Commands that run one of the game's screens. The script goes on when the player has left it.
#pragma once

#include <array>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "data/general/general_data.h"
#include "data/text/global_texts.h"
#include "party/screens/equip_screen.h"
#include "party/screens/hero_picker.h"
#include "party/screens/item_screen.h"
#include "party/screens/naming_screen.h"
#include "party/screens/order_screen.h"
#include "party/screens/spells_screen.h"
#include "party/screens/status_screen.h"
#include "script/errors.h"
#include "world/events/services.h"
#include "world/state/requests.h"

namespace keldrave::commands {

// Shop numbers run from 0 to gen[Gen::last_shop], both included; another number is passed over and
// the script goes on.
inline void open_shop(int shop) {
    if (in_range(shop, 0, gen[Gen::last_shop])) visit_shop(shop);
}

// This also withdraws a text box that was asked for earlier in the tick.
inline void open_item_screen() {
    // item_menu() runs to its end first, and only then does its result replace the request.
    textbox_request = item_menu();
}

// The screen is a template argument, so that each one yields a plain function of a slot that fits
// in the command table. Empty slots and heroes in reserve are ignored, which spares the screens
// that test.
template <void (*screen)(PartySlot)>
void open_for_active_hero(int slot) {
    if (holds_hero(slot) && is_active_slot(slot)) screen(slot);
}

// The mode is fixed at compile time, which leaves the command with no argument for the script to
// pass.
template <PartyOrderMode mode>
void open_order_screen() {
    party_order_screen(mode);
}

// When the picker returns no slot, the script gets `none`, which it can tell from slot 0.
inline int pick_hero() {
    return pick_party_hero(read_global_string(texts::which_hero), AlwaysAsk::yes).value_or(none);
}

// Unlike the screens for active heroes, this also accepts a hero in reserve. The range is checked
// first, because holds_hero is asked about the slot next.
inline void rename_hero_by_slot(int slot) {
    if (valid_hero_party(slot, "rename hero by slot") && holds_hero(slot)) name_hero_screen(slot);
}

constexpr std::array screen_commands = {
    entry<CommandId::open_shop, open_shop>,
    entry<CommandId::item_screen, open_item_screen>,
    entry<CommandId::minimap_screen, show_minimap>,
    entry<CommandId::status_screen, open_for_active_hero<status_menu>>,
    entry<CommandId::spells_screen, open_for_active_hero<spells_menu>>,
    entry<CommandId::equip_screen, open_for_active_hero<equip_menu>>,
    entry<CommandId::order_screen, open_order_screen<PartyOrderMode::order>>,
    entry<CommandId::team_screen, open_order_screen<PartyOrderMode::team>>,
    entry<CommandId::pick_hero, pick_hero>,
    entry<CommandId::rename_hero_by_slot, rename_hero_by_slot>,
};

}  // namespace keldrave::commands
