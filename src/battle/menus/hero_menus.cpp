/*
 * Turns this tick's key presses into one queued attack for the hero whose menu is open.
 * build_hero_menu prepares the entries and their captions, and the three menu functions at the end
 * move a cursor kept in the battle state or act on what lies under it. Plain attacks, spells and
 * items all end in choose_attack, which writes the attack and its extra payment to the combatant
 * and hands over to the targeting. Nothing is paid here: the item slot and the spell level wait on
 * the combatant until pay_for_attack reads them.
 */
#include "battle/menus/hero_menus.h"

#include <fmt/core.h>

#include "battle/rules/costs.h"
#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/base/random.h"
#include "core/base/text.h"
#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "data/party/items.h"
#include "data/text/global_texts.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "party/rules/spells.h"

namespace keldrave {
namespace {

constexpr int columns = battle_menu_columns;

std::string as_caption(const std::string& text) {
    return pad_string(text, battle_caption_length);
}

// A positive entry is an attack number plus 1, so entry 5 takes its name from attack 4. An entry
// that is neither an attack, the items nor a spell list gets an empty name.
std::string entry_name(BattleState& battle, const HeroDef& hero, int entry) {
    if (entry > 0) return attack_record(battle, entry - 1).name;
    if (entry == battle_menu_items) return read_global_string(texts::battle_item);
    const std::optional<int> list = spell_list_of_menu_entry(entry);
    return list ? hero.list_names[*list] : "";
}

// The controls are cleared so that the key that closed the submenu is not acted on a second time
// by whatever reads the controls next.
void leave_submenu(BattleState& battle) {
    battle.menu_mode = BattleMenuMode::main;
    clear_controls();
}

// What a choice takes besides the attack's own costs.
struct Payment {
    std::optional<int> item_used;
    std::optional<int> spell_level;
};

// A delay does not run down while the menu is open, so one tick of it keeps the attack from
// starting before it has been aimed.
void choose_attack(BattleState& battle, CombatantId id, int attack, Payment payment = {}) {
    Combatant& hero = battle.combatants[id];
    hero.queued_attack = attack;
    hero.attack_delay = larger(attack_record(battle, attack).delay, 1);
    // Both fields are overwritten even when the payment is empty. A slot or level left over from
    // an earlier choice would otherwise be charged to this attack.
    hero.item_used = payment.item_used;
    hero.spell_level = payment.spell_level;
    battle.targeting = TargetingPhase::starting;
    leave_submenu(battle);
}

// Spells

void choose_random_spell(BattleState& battle, CombatantId hero, int list) {
    const int count = count_spells_in_list(hero, list);
    // With no spell in the list, the loop below would never meet an entry that counts down its
    // moves.
    if (count == 0) return;

    const SpellList& spells = spell_lists[hero][list];
    int entry = random_below(spells_per_list);
    // Walks on from a random entry, wrapping at the end, and counts only the filled ones. With
    // entries 0 and 2 filled and a start at 1, one move ends on 2 and two moves on 0. The start
    // may be empty, but the walk always stops on a spell.
    for (int moves = random_below(count) + 1; moves > 0;) {
        entry = (entry + 1) % spells_per_list;
        if (spells[entry] > 0) --moves;
    }
    choose_attack(battle, hero, spells[entry] - 1);
}

std::string mp_cost_text(const AttackData& attack, const BattleStats& stats) {
    return fmt::format(
        "{} {} {}/{}", int_str(focus_mp_cost(attack.mp_cost, stats.current[Stat::focus])),
        read_global_string(texts::mp), stats.current[Stat::mp], stats.maximum[Stat::mp]);
}

std::string charges_text(CombatantId hero, int spell_level) {
    // Spell levels count from 0 in the code and from 1 on the screen.
    return fmt::format("Level{}:  {}", double_str(spell_level + 1),
                       int_str(level_mp[hero][spell_level]));
}

BattleSpell describe_spell(BattleState& battle, CombatantId hero, int attack_plus_1,
                           std::optional<int> spell_level) {
    // Empty entries hold 0 or less. They become a default BattleSpell, which battle_spell_menu
    // tells from a real one by its missing attack.
    if (attack_plus_1 <= 0) return {};
    const AttackData& attack = attack_record(battle, attack_plus_1 - 1);
    return {.attack = attack_plus_1 - 1,
            .spell_level = spell_level,
            .name = as_caption(attack.name),
            .description = attack.description,
            .cost = spell_level ? charges_text(hero, *spell_level)
                                : mp_cost_text(attack, battle.combatants[hero].stats),
            .usable = can_afford(battle, attack, hero, spell_level)};
}

void open_spell_list(BattleState& battle, CombatantId hero, int list) {
    const SpellListType type = battle.heroes[hero].definition.list_types[list];
    if (type == SpellListType::random) choose_random_spell(battle, hero, list);
    // A random list has queued its attack by now and must not open a menu on top of that, so only
    // the two types that show their spells go on.
    if (type != SpellListType::mp && type != SpellListType::level_mp) return;

    battle.menu_mode = BattleMenuMode::spells;
    battle.spell_menu = {.cancel_caption = read_global_string(texts::cancel_spell)};
    // Empty entries are filled in as well, so that a position in the menu is the same position in
    // the hero's list.
    for (int entry = 0; entry < spells_per_list; ++entry) {
        std::optional<int> spell_level;
        // Left unset for an MP list. That is what makes describe_spell show the MP cost instead of
        // the charges, and can_afford skip the test for charges.
        if (type == SpellListType::level_mp) spell_level = spell_level_of_entry(entry);
        battle.spell_menu.spells[entry] =
            describe_spell(battle, hero, spell_lists[hero][list][entry], spell_level);
    }
}

void move_spell_cursor(int& cursor) {
    constexpr int cancel = BattleSpellMenu::cancel_entry;
    // The spells form a grid, and the cancel entry follows the last of them. Up from the top row
    // leads to cancel, and up from cancel goes back by one row's length into the grid.
    if (control_pressed(Control::up)) cursor = cursor < columns ? cancel : cursor - columns;
    if (control_pressed(Control::down)) {
        // Down from the last row would overshoot and is cut back to cancel. From there it wraps to
        // the first spell.
        cursor = cursor == cancel ? 0 : smaller(cursor + columns, cancel);
    }
    // Left does nothing on the first spell or on cancel, while right steps from the last spell
    // onto cancel.
    if (control_pressed(Control::left) && in_range(cursor, 1, cancel - 1)) --cursor;
    if (control_pressed(Control::right) && cursor < cancel) ++cursor;
}

// Items

void describe_item(BattleItemMenu& menu) {
    const InventSlot& slot = inventory[menu.cursor];
    menu.description = slot.used ? loaditemdata(slot.item).description : "";
}

void open_item_menu(BattleState& battle) {
    battle.menu_mode = BattleMenuMode::items;
    battle.item_menu = {};
    // battle_item_menu fetches a description only after the cursor has moved, so the first one has
    // to be fetched here.
    describe_item(battle.item_menu);
}

// The cursor keeps its column at either end of the inventory.
void turn_item_page(BattleItemMenu& menu, int direction) {
    const int distance = direction * BattleItemMenu::slots_shown;
    const int column = menu.cursor % columns;
    // The column is part of both bounds. If rows had 3 slots and the inventory 99, a cursor in
    // column 1 would be held between 1 and 97, which are both in column 1.
    menu.cursor = clamp(menu.cursor + distance, column, inventory_size - columns + column);
    menu.first_shown =
        clamp(menu.first_shown + distance, 0, inventory_size - BattleItemMenu::slots_shown);
}

void move_item_cursor(BattleItemMenu& menu) {
    // A step that would leave the inventory is dropped, not shortened, so up and down cannot
    // change the column at either end.
    const auto step = [&](Control control, int distance) {
        if (control_pressed(control) && is_index(menu.cursor + distance, inventory)) {
            menu.cursor += distance;
        }
    };
    step(Control::up, -columns);
    step(Control::down, columns);
    if (key_pressed(Key::page_up)) turn_item_page(menu, -1);
    if (key_pressed(Key::page_down)) turn_item_page(menu, 1);
    step(Control::left, -1);
    step(Control::right, 1);

    // The window follows the cursor by a row, not by a slot, which keeps the columns aligned.
    if (menu.cursor < menu.first_shown) menu.first_shown -= columns;
    if (menu.cursor >= menu.first_shown + BattleItemMenu::slots_shown) menu.first_shown += columns;
}

void choose_item(BattleState& battle, CombatantId hero, int slot) {
    const ItemData item = loaditemdata(inventory[slot].item);
    Payment payment;
    // Only a consumed item is noted for payment. With any other use type the attack is queued and
    // the slot keeps its item.
    if (item.use_type == ItemUseType::consumed) payment.item_used = slot;
    // The item counts its attack from 1. The slot must be marked in `usable_slots`, since
    // mark_usable_items admits only items whose number is above 0.
    choose_attack(battle, hero, item.battle_attack - 1, payment);
}

// The main menu

bool is_entry_disabled(BattleState& battle, CombatantId hero, int entry) {
    // Only plain attacks can be disabled, and only if they carry the flag. One without it can be
    // chosen even when it is too dear, since choose_entry does not look at costs.
    if (entry <= 0) return false;
    const AttackData& attack = attack_record(battle, entry - 1);
    return attack.has(AttackFlag::disabled_when_unaffordable) && !can_afford(battle, attack, hero);
}

void choose_entry(BattleState& battle, CombatantId hero, int entry) {
    if (entry > 0) {
        choose_attack(battle, hero, entry - 1);
    } else if (entry == battle_menu_items) {
        open_item_menu(battle);
    } else if (const std::optional<int> list = spell_list_of_menu_entry(entry)) {
        open_spell_list(battle, hero, *list);
    }
}

// The hero stays ready, but the others are asked first.
void pass_over(BattleState& battle, CombatantId hero) {
    battle.menu_hero.reset();
    battle.hero_cursor = hero;
    clear_controls();
}

}  // namespace

void build_hero_menu(BattleState& battle, CombatantId hero) {
    BattleHero& owner = battle.heroes[hero];
    BattleMenu& entries = battle.battle_menus[hero];
    // Hidden spell lists are skipped and later entries move up, so attack, hidden list, items is
    // stored as attack, items. Rows after the last kept entry are not written and keep what they
    // held before.
    int kept = 0;
    for (const int entry : battle_menu[hero]) {
        const std::optional<int> list = spell_list_of_menu_entry(entry);
        if (list && is_spell_list_hidden(hero, owner.definition, *list)) continue;
        entries[kept++] = entry;
    }
    for (int row = 0; row < battle_menu_size; ++row) {
        const int entry = entries[row];
        owner.menu_captions[row] = as_caption(entry_name(battle, owner.definition, entry));
        // This row is also the lowest that the cursor reaches in battle_main_menu, so entries
        // below it cannot be chosen.
        if (entry == battle_menu_items) owner.items_entry_pos = row;
    }
}

void open_hero_menu(BattleState& battle, CombatantId hero) {
    battle.menu_hero = hero;
    battle.menu_mode = BattleMenuMode::main;
    // The spell and item menus need no reset here, as opening either of them builds it anew.
    battle.main_menu = {};
}

void battle_main_menu(BattleState& battle, CombatantId hero) {
    const BattleMenu& entries = battle.battle_menus[hero];
    BattleMainMenu& menu = battle.main_menu;
    for (int row = 0; row < battle_menu_size; ++row) {
        // Worked out on every call, so the test at the use key goes by the MP and items of this
        // tick, not by those from when the menu was opened.
        menu.disabled[row] = is_entry_disabled(battle, hero, entries[row]);
    }
    if (control_pressed(Control::cancel)) return pass_over(battle, hero);

    const int last = battle.heroes[hero].items_entry_pos;
    if (control_pressed(Control::up)) menu.cursor = wrap_step(menu.cursor, 0, last, -1);
    if (control_pressed(Control::down)) menu.cursor = wrap_step(menu.cursor, 0, last, 1);
    if (control_pressed(Control::use) && !menu.disabled[menu.cursor]) {
        choose_entry(battle, hero, entries[menu.cursor]);
    }
}

void battle_spell_menu(BattleState& battle, CombatantId hero) {
    if (control_pressed(Control::cancel)) return leave_submenu(battle);

    BattleSpellMenu& menu = battle.spell_menu;
    move_spell_cursor(menu.cursor);
    if (!control_pressed(Control::use)) return;
    // Has to come before the lookup below, because the cancel entry is not the position of a
    // spell.
    if (menu.cursor == BattleSpellMenu::cancel_entry) return leave_submenu(battle);

    const BattleSpell& spell = menu.spells[menu.cursor];
    // The cost is tested again because `usable` dates from the moment the list was opened.
    if (spell.attack &&
        can_afford(battle, attack_record(battle, *spell.attack), hero, spell.spell_level)) {
        choose_attack(battle, hero, *spell.attack, {.spell_level = spell.spell_level});
    }
}

void battle_item_menu(BattleState& battle, CombatantId hero) {
    if (control_pressed(Control::cancel)) return leave_submenu(battle);

    BattleItemMenu& menu = battle.item_menu;
    const int slot_before = menu.cursor;
    move_item_cursor(menu);
    if (menu.cursor != slot_before) describe_item(menu);
    // The cursor may rest on empty slots and on items without a battle attack, so the mark alone
    // decides whether use does anything.
    if (control_pressed(Control::use) && battle.usable_slots[menu.cursor]) {
        choose_item(battle, hero, menu.cursor);
    }
}

}  // namespace keldrave
