/*
 * Turns one tick of controls into cursor movement, a cancel or an item's action on the top menu.
 * An action reports what remains to be done as an Outcome, and activate_item then carries it out
 * in a fixed order: tags and closing, party changes, submenu, text box. Actions may remove menus,
 * so the item is passed on as a copy and its menu is found again by handle. A text box is not
 * shown here but returned to the caller.
 */
#include "party/menus/menu_input.h"

#include "core/audio/music.h"
#include "core/base/numbers.h"
#include "core/input/controls.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "data/text/global_texts.h"
#include "party/menu_sounds.h"
#include "party/menus/menu_handles.h"
#include "party/menus/menu_stack.h"
#include "party/roster.h"
#include "party/rules/automatic_tags.h"
#include "party/screens/equip_screen.h"
#include "party/screens/hero_picker.h"
#include "party/screens/item_screen.h"
#include "party/screens/menu_screen.h"
#include "party/screens/order_screen.h"
#include "party/screens/save_slot_screen.h"
#include "party/screens/spells_screen.h"
#include "party/screens/status_screen.h"
#include "script/instances.h"

namespace keldrave {
namespace {

// What an item's action leaves to be done.
struct Outcome {
    bool counts_as_chosen = true;  // the item's tags and its closing flag take effect
    bool party_changed = false;
    std::optional<int> text_box{};
    std::optional<int> submenu{};
};

// The tags are brought up to date first, so that the NPC update runs with those of the changed
// party.
void follow_party_changes(const WorldServices& world) {
    update_party_tags();
    world.update_npc_visibility();
}

// There must be an open menu, which handle_top_menu has checked. Removing it makes the menu
// beneath active again.
void cancel_top_menu(const WorldServices& world) {
    spend_press(Control::cancel);
    remove_menu(top_menu());
    play_menu_sound(MenuSound::cancel);
    world.set_game_over(party_all_dead());
    follow_party_changes(world);
}

// When using an item calls for a text box, the menu closes at once. The choice then doesn't count,
// as its closing flag would look for a menu that is gone.
Outcome run_item_screen() {
    const std::optional<int> text_box = item_menu();
    if (!text_box) return {};
    remove_menu(top_menu());
    return {.counts_as_chosen = false, .text_box = text_box};
}

// Backing out of the hero picker skips the screen and the party update, but the item still counts
// as chosen.
Outcome run_hero_screen(const GlobalText& question, void (&screen)(PartySlot)) {
    const std::optional<PartySlot> slot = pick_party_hero(read_global_string(question));
    if (slot) screen(*slot);
    return {.party_changed = slot.has_value()};
}

Outcome run_order_screen(PartyOrderMode mode) {
    party_order_screen(mode);
    return {.party_changed = true};
}

// A negative slot means that the player backed out. The NPC sprites are loaded again either way.
Outcome run_save_screen(const WorldServices& world) {
    const int slot = save_slot_menu(SaveSlotMode::save);
    if (slot >= 0) world.save_game(slot);
    world.load_npc_sprites();
    return {};
}

// Backing out still counts as choosing the item. A load does not: the menus are closed here, and
// the item's tags are left alone.
Outcome run_load_screen(const WorldServices& world) {
    const int slot = save_slot_menu(SaveSlotMode::load);
    world.load_npc_sprites();
    if (slot < 0) return {};
    world.request_load(slot);
    close_all_menus();
    return {.counts_as_chosen = false};
}

Outcome run_special_screen(SpecialScreen screen, const WorldServices& world) {
    switch (screen) {
        case SpecialScreen::items: return run_item_screen();
        case SpecialScreen::spells: return run_hero_screen(texts::whose_spells, spells_menu);
        case SpecialScreen::status: return run_hero_screen(texts::whose_status, status_menu);
        case SpecialScreen::equip: return run_hero_screen(texts::equip_whom, equip_menu);
        case SpecialScreen::order: return run_order_screen(PartyOrderMode::order);
        case SpecialScreen::team: return run_order_screen(PartyOrderMode::team);
        case SpecialScreen::team_or_order:
            return run_order_screen(has_option(GameOption::team_instead_of_order)
                                        ? PartyOrderMode::team
                                        : PartyOrderMode::order);
        // The "if allowed" kinds need no check here. refresh_menu_items disables them where the
        // map forbids them, and handle_top_menu stops at a disabled item.
        case SpecialScreen::map_if_allowed:
        case SpecialScreen::map: world.show_minimap(); return {};
        case SpecialScreen::save_if_allowed:
        case SpecialScreen::save: return run_save_screen(world);
        case SpecialScreen::load: return run_load_screen(world);
        case SpecialScreen::quit:
            play_menu_sound(MenuSound::accept);
            world.quit_prompt();
            return {};
        // The use key does nothing on this item; handle_top_menu changes the volume with left and
        // right.
        case SpecialScreen::volume: return {.counts_as_chosen = false};
    }
    // Reached by a subtype that names no screen. The item still counts as chosen, so its tags and
    // closing flag work.
    return {};
}

Outcome run_action(const MenuDefItem& item, const WorldServices& world) {
    switch (item.type) {
        case MenuItemType::caption:
            return {.counts_as_chosen = item.subtype != caption_subtype_disabled};
        case MenuItemType::special:
            return run_special_screen(static_cast<SpecialScreen>(item.subtype), world);
        case MenuItemType::menu:
            // Takes the highlight off this menu while the submenu is open. remove_menu gives it
            // back once this menu is on top again.
            menu_states.back().active = false;
            return {.submenu = item.subtype};
        case MenuItemType::text_box:
            return item.subtype > 0 ? Outcome{.text_box = item.subtype} : Outcome{};
        case MenuItemType::script:
            start_trigger(item.subtype, "menuitem", {item.handle});
            return {};
    }
    return {};
}

// The toggle comes second and so works on what the setting left behind, should both name one tag.
// The menu is looked up by handle because the action may have changed the stack; if it is gone,
// remove_menu gets -1 and just logs it.
void apply_choice(const MenuDefItem& item, int menu_handle) {
    apply_tag_setting(item.set_tag);
    toggle_named_tag(item.toggle_tag);
    if (item.close_when_selected) {
        remove_menu(find_menu_handle(menu_handle).value_or(-1));
        spend_press(Control::use);
    }
}

void open_submenu(int record) {
    add_menu(record);
    // One that was open already may have lost its cursor to a submenu of its own.
    menu_states.back().active = true;
}

// Returns the text box to show. The item must be a copy, since its menu may close.
std::optional<int> activate_item(const MenuDefItem& item, const WorldServices& world) {
    // Read before the action, after which the top may be another menu or the stack may be empty.
    const int menu_handle = menu_stack.back().handle;
    const Outcome outcome = run_action(item, world);
    if (outcome.counts_as_chosen) apply_choice(item, menu_handle);
    if (outcome.party_changed) follow_party_changes(world);
    // Comes after apply_choice, so that an item that closes its own menu does so before the
    // submenu goes on top.
    if (outcome.submenu) open_submenu(*outcome.submenu);
    return outcome.text_box;
}

void change_music_volume(int step) {
    music_volume = clamp(music_volume + step, 0, max_music_volume);
    set_music_volume(music_volume);
}

}  // namespace

// The cursor moves first, so a use press in the same tick acts on the newly reached item. Cancel
// comes before use and ends the tick, unless the menu forbids it.
std::optional<int> handle_top_menu(const WorldServices& world) {
    if (menu_stack.empty() || menu_stack.back().flags.ignore_input) return std::nullopt;
    const MenuDef& menu = menu_stack.back();
    MenuState& state = menu_states.back();

    if (menu_cursor(state)) play_menu_sound(MenuSound::cursor);
    if (control_pressed(Control::cancel) && !menu.flags.no_cancel) {
        cancel_top_menu(world);
        return std::nullopt;
    }

    // The cursor is -1 in a menu without rows, and the entry then stands for an absent item, which
    // the next line turns away.
    const MenuDefItem item = entry_or(menu.items, state.list.cursor);
    if (!item.present || item.disabled) return std::nullopt;
    if (item.opens(SpecialScreen::volume)) on_left_or_right(change_music_volume);
    return control_pressed(Control::use) ? activate_item(item, world) : std::nullopt;
}

}  // namespace keldrave
