/*
 * Draws the menus of the hero whose turn it is, reading the battle state without changing it. The
 * main menu is painted first, a spell or item list over it, and the target marks last, so the
 * newest choice lies on top. The blink flag is passed down to the entries and arrows, which keeps
 * them flashing in step.
 */
#include "battle/display/menu_drawing.h"

#include <string_view>

#include "core/video/boxes.h"
#include "core/video/draw.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/general/general_data.h"
#include "party/rules/inventory.h"

namespace keldrave {
namespace {

void draw_entry(std::string_view text, Point at, bool selected, bool enabled, Blink blink) {
    // Only the selected entry gets a highlight as its second ink; the others pass 0.
    print_with_ink(
        text, at.x, at.y,
        {entry_color(selected, blink, enabled), selected ? ui_colors[UiColor::highlight] : 0});
}

// Entries run left to right, then down: the entry numbered battle_menu_columns is back at the left
// edge, one row lower at y 16.
Point grid_cell(int index, int left, int column_width) {
    return {left + index % battle_menu_columns * column_width, 8 + index / battle_menu_columns * 8};
}

void draw_description(std::string_view text, int x, int y) {
    print_with_ink(text, x, y, {ui_colors[UiColor::description]});
}

void draw_arrow(const BattleSprite& sprite, int rise, Blink blink) {
    print_text_outlined(pointer_symbol, sprite.center().x - 4, sprite.position.y - rise,
                        blinking_color(UiColor::selected, blink));
}

void draw_main_menu(const BattleHero& hero, const BattleMainMenu& menu, Blink blink) {
    // The item entry is the last row, and the box grows with it. With a last row of 2 the box is
    // 32 high around y 21, from 5 to 37, and the rows lie at 9, 17 and 25.
    const int last = hero.items_entry_pos;
    centerbox(268, last * 4 + 13, 88, last * 8 + 16, main_box_style);
    for (int row = 0; row <= last; ++row) {
        draw_entry(hero.menu_captions[row], {228, row * 8 + 9}, row == menu.cursor,
                   !menu.disabled[row], blink);
    }
}

void draw_spell_menu(const BattleSpellMenu& menu, Blink blink) {
    const bool on_cancel = menu.cursor == BattleSpellMenu::cancel_entry;
    const int line_color = ui_colors[UiColor::box1_edge];
    centerbox(160, 52, 310, 94, main_box_style);
    fill_rect(5, 87, 310, 1, line_color);
    for (int entry = 0; entry < spells_per_list; ++entry) {
        const BattleSpell& spell = menu.spells[entry];
        draw_entry(spell.name, grid_cell(entry, 16, 104), entry == menu.cursor, spell.usable,
                   blink);
    }
    draw_entry(menu.cancel_caption, {9, 90}, on_cancel, true, blink);
    // The cancel entry is not a place in the spell list, so the lookup below must not be reached
    // with it.
    if (on_cancel) return;

    const BattleSpell& spell = menu.spells[menu.cursor];
    if (!spell.description.empty()) fill_rect(5, 74, 311, 1, line_color);
    draw_description(spell.description, 9, 77);
    // The start is moved left by the text's width, so that costs of different lengths all end at x
    // 308.
    draw_description(spell.cost, 308 - text_width(spell.cost), 90);
}

void draw_item_menu(const BattleState& battle) {
    const BattleItemMenu& menu = battle.item_menu;
    centerbox(160, 43, 304, 78, main_box_style);
    for (int shown = 0; shown < BattleItemMenu::slots_shown; ++shown) {
        // The window scrolls over the inventory, and the cursor and usable_slots count in
        // inventory slots, not in cells. With first_shown at 6, the third cell shows slot 8.
        const int slot = menu.first_shown + shown;
        draw_entry(inventory[slot].caption, grid_cell(shown, 20, 96), slot == menu.cursor,
                   battle.usable_slots[slot], battle.blink);
    }
    centerbox(160, 88, 304, 12, main_box_style);
    draw_description(menu.description, 12, 85);
}

void draw_target_marks(const BattleState& battle) {
    // The cursor's own target is added to a copy of the selection. It is marked even when not
    // selected, and a target that is both is still drawn once.
    CombatantSet marked = battle.target_cursor.selected;
    marked.set(battle.target_cursor.position);
    for (const CombatantId id : list_of(marked)) {
        const BattleSprite& sprite = battle.sprites[id];
        draw_arrow(sprite, 6, battle.blink);
        print_text_centered(battle.combatants[id].name, sprite.center().x, sprite.position.y - 16,
                            blinking_color(UiColor::selected, battle.blink));
    }
}

}  // namespace

void draw_battle_menus(const BattleState& battle, CombatantId hero) {
    const bool is_aiming = battle.targeting != TargetingPhase::off;
    draw_main_menu(battle.heroes[hero], battle.main_menu, battle.blink);
    if (!is_aiming && !has_option(GameOption::no_hero_pointer)) {
        // The rise switches between 5 and 3 pixels with the blink, so the arrow bobs. While aiming
        // it gives way to the target marks.
        draw_arrow(battle.sprites[hero], 5 - 2 * to_int(battle.blink), battle.blink);
    }
    if (battle.menu_mode == BattleMenuMode::spells) {
        draw_spell_menu(battle.spell_menu, battle.blink);
    }
    if (battle.menu_mode == BattleMenuMode::items) draw_item_menu(battle);
    if (is_aiming) draw_target_marks(battle);
}

}  // namespace keldrave
