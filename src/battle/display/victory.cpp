/*
 * Leads the player through the spoils of a won battle, one stage after another. start_victory pays
 * the rewards and sets the first stage; after that each tick asks the stage for lines if none are
 * on show, draws them, and waits for a key to clear them. Rewards and level-ups are told on one
 * screen each, while spells and items come singly, counted by a shared index. A stage that yields
 * no lines passes control to the next.
 */
#include "battle/display/victory.h"

#include <fmt/core.h>

#include "battle/rules/loot.h"
#include "battle/rules/running.h"
#include "core/audio/music.h"
#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/input/controls.h"
#include "core/video/boxes.h"
#include "core/video/text.h"
#include "data/general/general_data.h"
#include "data/text/global_texts.h"
#include "data/text/names.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "party/rules/levels.h"

namespace keldrave {
namespace {

using Lines = std::vector<VictoryLine>;

constexpr int single_line_y = 22;

std::string reward_text(const GlobalText& verb, int amount, const GlobalText& unit) {
    return fmt::format("{} {} {}!", read_global_string(verb), amount, read_global_string(unit));
}

Lines reward_lines(const BattleState& battle) {
    Lines lines;
    if (battle.gold_reward > 0) {
        lines.push_back({reward_text(texts::found_gold, battle.gold_reward, texts::gold), 16});
    }
    if (battle.exp_reward > 0) {
        lines.push_back({reward_text(texts::gained, battle.exp_reward, texts::exp), 28});
    }
    return lines;
}

Lines level_up_lines(const BattleState& battle) {
    Lines lines;
    for (const CombatantId hero : hero_ids) {
        const int levels = party_stats[hero][HeroValue::levels_gained];
        if (levels <= 0) continue;
        const std::string lead =
            levels == 1 ? read_global_string(texts::level_up_for)
                        : fmt::format("{} {}", levels, read_global_string(texts::levels_for));
        // The row follows the hero's place in the party, so heroes without a new level leave a
        // gap.
        lines.push_back({lead + " " + battle.combatants[hero].name, hero * 10 + 12});
    }
    return lines;
}

// Counted through all the heroes.
Lines learned_spell_line(const BattleState& battle, int index) {
    // The index is used up while walking over the spells. If the first hero learned two and the
    // third learned one, index 2 skips both of the first hero's and stops at the third hero's.
    // Past the last spell the result is empty, which ends the stage.
    for (const CombatantId hero : hero_ids) {
        for (const int attack : learned_spells(hero)) {
            if (index-- > 0) continue;
            return {{fmt::format("{} {} {}", battle.combatants[hero].name,
                                 read_global_string(texts::learned), read_attack_name(attack)),
                     single_line_y}};
        }
    }
    return {};
}

Lines hand_over_item(const BattleState& battle, int index) {
    if (!is_index(index, battle.found_items)) return {};
    const FoundItem& found = battle.found_items[index];
    // The item enters the inventory here, as its line is made, and not when the rewards are paid.
    // The function must therefore run once per find. add_items counts items from 1 and
    // read_item_name from 0, so item 4 is added as 5.
    add_items(found.item + 1, found.count);
    const std::string lead = found.count == 1
                                 ? read_global_string(texts::found_one_item)
                                 : read_global_string(texts::found_items) + int_str(found.count);
    return {{lead + " " + read_item_name(found.item), single_line_y}};
}

// Empty when the stage has nothing more to tell.
Lines next_lines(BattleState& battle) {
    switch (battle.victory_state) {
        case VictoryState::rewards: return reward_lines(battle);
        case VictoryState::level_ups: return level_up_lines(battle);
        // The index moves on with every request, so lines may be asked for only when the last ones
        // have been cleared.
        case VictoryState::spells: return learned_spell_line(battle, battle.victory.shown++);
        default: return hand_over_item(battle, battle.victory.shown++);
    }
}

void draw_victory(const VictoryDisplay& display) {
    if (display.has_box) centerbox_dithered(160, 30, 280, 50, main_box_style);
    for (const VictoryLine& line : display.lines) {
        print_caption(line.text, 160, line.y);
    }
}

void next_stage(BattleState& battle) {
    // Stages follow each other by number, so the order of the enum's values is the order of the
    // display.
    battle.victory_state = static_cast<VictoryState>(to_int(battle.victory_state) + 1);
    // Spells and items share this index, and the items have to start from 0 again.
    battle.victory.shown = 0;
}

}  // namespace

void start_victory(BattleState& battle) {
    // The setting counts songs from 1, with 0 for none: 3 plays song 2.
    if (gen[Gen::victory_song] > 0) change_song(gen[Gen::victory_song] - 1);
    stop_running(battle);
    pay_rewards(battle);
    battle.victory_state = VictoryState::rewards;
}

void victory_display(BattleState& battle) {
    VictoryDisplay& display = battle.victory;
    if (display.lines.empty()) display.lines = next_lines(battle);
    // The box stays up while a stage turns out to be empty, so it does not flicker between two
    // screens. Among the items it goes as soon as there is no line left.
    const bool box_stays = display.has_box && battle.victory_state != VictoryState::items;
    display.has_box = box_stays || !display.lines.empty();
    draw_victory(display);

    if (display.lines.empty()) return next_stage(battle);
    if (!control_pressed(Control::use) && !control_pressed(Control::cancel)) return;
    display.lines.clear();
    const bool tells_all_at_once = battle.victory_state < VictoryState::spells;
    // Spells and items stay in their stage, and the next tick fetches the next line. With two
    // items the requests are 0, 1 and 2, and the empty answer to 2 ends the stage.
    if (tells_all_at_once) next_stage(battle);
}

}  // namespace keldrave
