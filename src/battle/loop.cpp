/*
 * Drives a battle tick by tick until it has an ending. Within a tick, input and flight come first,
 * then the attack being played and the sprites' movement, then meters and new choices, and at last
 * the drawing, so that a frame shows the state the tick has just reached. The phases talk to each
 * other only through the battle state. Three cursors in it walk round the combatants, the heroes
 * and the enemies, one step a tick, to share out attacks and turns.
 */
#include "battle/loop.h"

#include "battle/animation/attack_start.h"
#include "battle/animation/motion.h"
#include "battle/animation/playback.h"
#include "battle/display/hud.h"
#include "battle/display/sprite_drawing.h"
#include "battle/display/victory.h"
#include "battle/menus/hero_menus.h"
#include "battle/menus/targeting.h"
#include "battle/rules/enemy_choice.h"
#include "battle/rules/loot.h"
#include "battle/rules/meters.h"
#include "battle/rules/running.h"
#include "battle/state/pictures.h"
#include "core/audio/music.h"
#include "core/base/numbers.h"
#include "core/input/controls.h"
#include "core/input/frame_timing.h"
#include "core/input/keyboard.h"
#include "core/video/palette.h"
#include "core/video/present.h"
#include "data/general/general_data.h"
#include "data/general/play_clock.h"
#include "script/timers.h"

namespace keldrave {
namespace {

void begin_tick(BattleState& battle) {
    flip(battle.blink);
    tick_play_clock();
    read_controls();
}

void animate_backdrop(BattleState& battle) {
    constexpr int first_format_with_animation = 6;

    const FormationData& formation = battle.formation;
    if (formation.extra_backdrop_frames <= 0) return;
    if (gen[Gen::data_format] < first_format_with_animation) return;
    // The range includes its upper end: a delay of 3 counts 0, 1, 2, 3, so the picture changes on
    // every fourth tick.
    battle.backdrop_ticks = wrap_step(battle.backdrop_ticks, 0, formation.backdrop_frame_delay, 1);
    if (battle.backdrop_ticks != 0) return;
    load_battle_backdrop(battle,
                         wrap_step(battle.backdrop_frame, formation.backdrop,
                                   formation.backdrop + formation.extra_backdrop_frames, 1));
}

void serve_debug_keys(BattleState& battle) {
    if (has_option(GameOption::no_debug_keys)) return;
    // The flight is taken up by advance_flight later in this same tick.
    if (key_pressed(Key::f4)) battle.flee_timer = flee_ticks + 1;
    // This replaces the sum gathered so far; it is paid when the victory starts.
    if (key_pressed(Key::f5)) battle.exp_reward = max_exp_reward;
    if (key_pressed(Key::grave)) toggle_packed_drawing();
    if (key_pressed(Key::f11)) battle.debug_overlay = !battle.debug_overlay;
}

// After a victory the same key turns the display's pages, and must not cost the party its items.
void serve_run_key(BattleState& battle) {
    if (!battle.is_fighting()) return;
    if (control_pressed(Control::cancel) && !has_option(GameOption::no_running_by_cancel)) {
        ++battle.run_counter;
    }
    // Called on every tick of the fight, with or without the key, since the attempt rests on the
    // state and not on this press.
    try_run_away(battle);
}

void perform_attack(BattleState& battle) {
    if (!battle.is_fighting()) return;
    // The two tests are separate so that a script built in this tick can begin to play at once.
    // While the party is fleeing, playback stands still.
    if (battle.anim_phase == AnimPhase::to_build) start_attack(battle);
    if (battle.anim_phase == AnimPhase::playing && battle.flee_timer == 0) {
        play_attack_script(battle);
    }
}

void pass_time_between_attacks(BattleState& battle) {
    // The cursor moves on even while an attack is playing, but the meters do not fill then. Just
    // one combatant is looked at per tick, so an attack that is ready may wait most of a round for
    // its turn.
    battle.attack_cursor = wrap_step(battle.attack_cursor, 0, combatant_count - 1, 1);
    if (battle.current_attack || !battle.is_fighting()) return;

    tick_ready_meters(battle);
    const Combatant& next = battle.combatants[battle.attack_cursor];
    if (next.queued_attack && next.attack_delay == 0) {
        begin_attack(battle, battle.attack_cursor, *next.queued_attack);
    }
}

bool may_choose(const BattleState& battle, CombatantId id) {
    const Combatant& combatant = battle.combatants[id];
    return combatant.ready_flag && combatant.is_alive() &&
           battle.battle_outcome == BattleOutcome::undecided;
}

void offer_turn_to_hero(BattleState& battle) {
    // The cursor goes on turning while a menu is open, so the next turn goes to whichever ready
    // hero it meets first after the menu closes, not to the lowest number.
    battle.hero_cursor = wrap_step(battle.hero_cursor, hero_ids.front(), hero_ids.back(), 1);
    if (!battle.menu_hero && may_choose(battle, battle.hero_cursor)) {
        open_hero_menu(battle, battle.hero_cursor);
    }
}

void offer_turn_to_enemy(BattleState& battle) {
    battle.enemy_cursor = wrap_step(battle.enemy_cursor, enemy_ids.front(), enemy_ids.back(), 1);
    // One enemy at a time is picked. It is kept in choosing_enemy, and make_choices runs after
    // this in the same tick.
    if (!battle.choosing_enemy && may_choose(battle, battle.enemy_cursor)) {
        battle.choosing_enemy = battle.enemy_cursor;
    }
}

// In this order a submenu that has just been opened does not see the key that opened it.
void let_player_choose(BattleState& battle, CombatantId hero) {
    if (battle.targeting == TargetingPhase::off) {
        if (battle.menu_mode == BattleMenuMode::items) battle_item_menu(battle, hero);
        if (battle.menu_mode == BattleMenuMode::spells) battle_spell_menu(battle, hero);
        if (battle.menu_mode == BattleMenuMode::main) battle_main_menu(battle, hero);
    }
    // Tested anew rather than as an else: when a menu above has just turned targeting on, it gets
    // its first call in the same tick.
    if (battle.targeting != TargetingPhase::off) battle_targeting(battle, hero);
}

void make_choices(BattleState& battle) {
    if (!battle.is_fighting()) return;
    enemy_choose_attack(battle);
    if (battle.menu_hero) let_player_choose(battle, *battle.menu_hero);
}

void go_on_with_victory(BattleState& battle) {
    // This comes before the display, so the tick that reaches the finished state still shows its
    // frame, and the one after it ends the battle.
    if (battle.victory_state == VictoryState::finished) battle.victory_state = VictoryState::over;
    if (battle.is_celebrating()) victory_display(battle);
}

bool is_victory_due(const BattleState& battle) {
    // The display waits until the last enemy has dissolved. The is_fighting test keeps a victory
    // that has begun from being started, and paid, a second time.
    return battle.battle_outcome == BattleOutcome::won && battle.is_fighting() &&
           count_dissolving_enemies(battle) == 0;
}

void show_frame() {
    flip_pages();
    // After the flip the new draw page still holds an old frame; the backdrop wipes it before the
    // next tick draws.
    copy_page(battle_backdrop_page, draw_page);
}

void fade_in(const BattleState& battle) {
    if (battle.formation.music >= 0) fade_music_volume(music_volume);
    fade_screen_in();
    poll_keys();
}

}  // namespace

std::optional<BattleEnding> tick_battle(BattleState& battle) {
    begin_tick(battle);
    animate_backdrop(battle);
    serve_debug_keys(battle);
    if (key_pressed(Key::pause)) pause_battle();
    serve_run_key(battle);
    // An escape ends the tick before anything is drawn.
    if (advance_flight(battle)) return BattleEnding::escape;

    // The script runs before the sprites move, so a move it sets takes its first step in this
    // tick.
    perform_attack(battle);
    move_battle_sprites(battle);
    pass_time_between_attacks(battle);
    offer_turn_to_hero(battle);
    offer_turn_to_enemy(battle);
    make_choices(battle);

    draw_battle_sprites(battle);
    draw_battle_hud(battle);
    go_on_with_victory(battle);
    if (battle.debug_overlay) battle_debug_overlay(battle);
    // Placed after the display's own turn, so the first page of the victory appears one tick
    // later.
    if (is_victory_due(battle)) start_victory(battle);
    if (battle.victory_state == VictoryState::over) return BattleEnding::victory;
    if (battle.battle_outcome == BattleOutcome::lost) return BattleEnding::defeat;

    draw_battle_caption(battle);
    // The timers come last: a battle decided in this tick has already returned, and a timer
    // running out cannot change its ending.
    if (tick_battle_timers()) return BattleEnding::timer;
    draw_battle_timer();
    return std::nullopt;
}

BattleEnding run_battle_loop(BattleState& battle) {
    // The first tick draws before any frame has been shown, so the backdrop has to be laid here
    // once by hand.
    copy_page(battle_backdrop_page, draw_page);
    poll_keys();
    for (bool is_first = true;; is_first = false) {
        setwait(speed_control);
        poll_keys();
        // An ending leaves at once, without showing the frame that was being drawn.
        if (const std::optional<BattleEnding> ending = tick_battle(battle)) return *ending;
        show_frame();
        // The fade waits for the first finished frame, as until then the page on show has no
        // battle on it.
        if (is_first) fade_in(battle);
        dowait();
    }
}

}  // namespace keldrave
