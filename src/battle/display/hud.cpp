/*
 * Draws the status display over the battlefield and ages it on the way: each drawing moves the HP
 * bars and captions on by one tick, so drawing twice in a tick would run them at double speed. The
 * heroes' rows come first, then the attack's caption, then the menus, so a later one covers an
 * earlier. Bar widths and caption counters live in the battle state, while status characters and
 * options come from the general data.
 */
#include "battle/display/hud.h"

#include <cmath>

#include <fmt/core.h>

#include "battle/display/menu_drawing.h"
#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/input/keyboard.h"
#include "core/video/boxes.h"
#include "core/video/draw.h"
#include "core/video/present.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/general/general_data.h"
#include "data/text/global_texts.h"
#include "party/roster.h"
#include "script/timers.h"

namespace keldrave {
namespace {

constexpr int bar_height = 9;
constexpr int hp_box_width = 88;
constexpr int full_hp_bar = hp_box_width - 1;

struct StatusMark {
    Stat status;
    Gen character;
    int usual_character;
    int x;
};

constexpr std::array status_marks{
    StatusMark{Stat::poison, Gen::poison_mark, 161, 209},
    StatusMark{Stat::stun, Gen::stun_mark, 159, 217},
    StatusMark{Stat::mute, Gen::mute_mark, 163, 217},
};

// A maximum of 0 counts as 1, which avoids a division by zero. With 50 of 200 HP and a full width
// of 87 the result is 21.75.
double hp_as_width(const BattleStats& stats, double full_width) {
    return full_width / larger(stats.maximum[Stat::hp], 1) * stats.current[Stat::hp];
}

void draw_ready_bar(const BattleState& battle, CombatantId id, int y) {
    const Combatant& hero = battle.combatants[id];
    centerbox_dithered(66, y + 4, 131, 10, main_box_style);
    // A fallen hero keeps the empty box but gets no bar.
    if (!hero.is_alive()) return;

    // From the choice of an attack until it has been played the bar is drawn full, whatever the
    // meter says, and in the filling colour rather than the waiting one.
    const bool is_busy = hero.attack_delay > 0 || hero.queued_attack ||
                         (battle.current_attack && battle.attacker == id);
    // A meter of 770 gives a bar of 100 pixels.
    const int width = round_half_even((is_busy ? full_ready_meter : hero.ready_meter) / 7.7);
    const bool is_waiting = hero.ready_flag && !is_busy;
    fill_rect(2, y, width, bar_height,
              ui_colors[is_waiting ? UiColor::ready_meter_full : UiColor::ready_meter]);
}

// It slides by a pixel a tick, and blinks while the HP are above their maximum.
void draw_hp_bar(int& width, const BattleStats& stats, int y, Blink blink) {
    // Rounded down, so 21.75 aims at 21 pixels; the outer rounding only turns the whole number
    // into an int.
    const int goal = round_half_even(std::floor(hp_as_width(stats, full_hp_bar)));
    width += sign_of(saturating_sub(goal, width));
    // With HP above the maximum the goal lies past 87, so each tick steps the width to 88 and cuts
    // it back to 87. That repeated overshoot is what keeps the bar blinking.
    const bool overflows = width > full_hp_bar;
    if (overflows) width = full_hp_bar;

    centerbox_dithered(180, y + 4, hp_box_width, 10, main_box_style);
    fill_rect(137, y, width, bar_height,
              blinking_color(UiColor::health_meter, overflows ? blink : Blink::off));
}

void draw_hero_row(BattleState& battle, CombatantId id) {
    const Combatant& hero = battle.combatants[id];
    const int y = id * 10 + 5;
    if (!has_option(GameOption::no_ready_bars)) draw_ready_bar(battle, id, y);
    if (!has_option(GameOption::no_hp_bars)) {
        draw_hp_bar(battle.heroes[id].hp_bar_width, hero.stats, y, battle.blink);
    }

    const int color = entry_color(battle.menu_hero == id, battle.blink);
    print_right_aligned(hero.name, 128, y, color);
    print_text_outlined(fmt::format("{}/{}", hero.hp(), hero.stats.maximum[Stat::hp]), 136, y,
                        color);
    for (const StatusMark& mark : status_marks) {
        if (!hero.stats.has_status(mark.status)) continue;
        // The general data holds a character code, which becomes a text of one character.
        print_text_outlined(std::string(1, static_cast<char>(gen[mark.character])), mark.x, y,
                            color);
    }
}

void draw_attack_caption(BattleCaption& caption) {
    if (caption.ticks <= 0) return;
    --caption.ticks;
    // The wait is part of the caption's life: with 10 ticks and a wait of 3, nothing is drawn for
    // three ticks and the text then shows for seven.
    if (caption.wait_ticks > 0) {
        --caption.wait_ticks;
        return;
    }
    centerbox(160, 186, 310, 14, main_box_style);
    print_caption(caption.text, 160, 182);
}

}  // namespace

// The fallback is written into the general data itself, where draw_hero_row reads it, so this has
// to run before a hero with a status is drawn.
void choose_status_marks() {
    for (const StatusMark& mark : status_marks) {
        if (gen[mark.character] < 1) gen[mark.character] = mark.usual_character;
    }
}

// Measured against 88 pixels, not the 87 of draw_hp_bar. With 200 of 200 HP the bar starts at 88
// and its first step brings it to 87 before the overflow test, so it does not blink.
int initial_hp_bar_width(const BattleStats& stats) {
    return round_half_even(hp_as_width(stats, hp_box_width));
}

void draw_battle_hud(BattleState& battle) {
    if (!battle.is_fighting()) return;
    for (const CombatantId hero : hero_ids) {
        if (holds_hero(hero)) draw_hero_row(battle, hero);
    }
    draw_attack_caption(battle.attack_caption);
    if (battle.menu_hero) draw_battle_menus(battle, *battle.menu_hero);
}

void draw_battle_caption(BattleState& battle) {
    BattleCaption& caption = battle.battle_caption;
    // Unlike the attack's caption, this one has no delay, and it is drawn during the victory
    // display too.
    if (caption.ticks <= 0) return;
    --caption.ticks;
    centerbox_dithered(160, 190, 100, 16, alert_box_style);
    print_text_outlined(caption.text, 160 - text_width(caption.text) / 2, 185,
                        blinking_color(UiColor::selected, battle.blink));
}

void draw_battle_timer() {
    for (const PlotTimer& timer : plot_timers) {
        const std::string* text = timer_text(timer);
        if (timer.speed <= 0 || timer.flags == 0 || !text) continue;
        // Ten pixels are reserved for each character, so a text of five starts 50 pixels from the
        // right edge.
        print_text_outlined(*text, screen_width - 10 * static_cast<int>(text->size()), 185,
                            ui_colors[UiColor::text]);
        return;
    }
}

void battle_debug_overlay(const BattleState& battle) {
    for (CombatantId id = 0; id < combatant_count; ++id) {
        const Combatant& combatant = battle.combatants[id];
        const BattleSprite& sprite = battle.sprites[id];
        const int y = id * 10 + 80;
        const int color = ui_colors[is_hero(id) ? UiColor::selected : UiColor::selected_disabled];
        // One pixel stands for ten points of the meter.
        fill_rect(0, y, round_half_even(combatant.ready_meter / 10.0), 4, color);

        std::string line = fmt::format("v={:d} dly={} tm={:d} hp={} dis={}", sprite.visible,
                                       combatant.attack_delay, battle.target_cursor.valid[id],
                                       combatant.hp(), sprite.vanish_countdown);
        if (is_enemy(id)) {
            print_text_outlined(int_str(combatant.record.spawns.on_hit[no_element]), 0, y, color);
            line += fmt::format(" fm={}", battle.slot_of(id).enemy);
        }
        print_text_outlined(line, 20, y, color);
    }
}

void pause_battle() {
    // Everything here goes to the page on show. The draw page, which already holds the backdrop
    // for the coming frame, stays as it is.
    fill_rect_dithered(0, 0, screen_width, screen_height, ui_colors[UiColor::box1_fill],
                       visible_page);
    print_text_centered(read_global_string(texts::pause), 160, 95, ui_colors[UiColor::text],
                        visible_page);
    show_page(visible_page);
    wait_for_key();
}

}  // namespace keldrave
