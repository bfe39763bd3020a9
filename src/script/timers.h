// The scripts' countdown timers. They are neither saved nor reset between play-throughs.
#pragma once

#include <array>
#include <string>

namespace keldrave {

constexpr int plot_timer_count = 16;

struct PlotTimer {
    static constexpr int trigger_ends_game = -2;
    static constexpr int flag_ends_battle = 1;

    int count = 0;    // it runs out when this falls below 0
    int speed = 0;    // ticks for each count; 0 while off; -speed - 1 once it has run out
    int ticks = 0;    // towards the next count
    int trigger = 0;  // the id of the script to start, trigger_ends_game, or below 0 for nothing
    int flags = 0;
    int pstring = 0;  // number + 1 of the plot string that shows the count, 0 for none

    bool has_run_out() const { return speed < 0; }

    // Turns a running timer into one that has run out, and such a one back into a running one.
    void toggle_run_out() { speed = -1 - speed; }
};

extern std::array<PlotTimer, plot_timer_count> plot_timers;

// The text of the timer's plot string, or null when it has none.
std::string* timer_text(const PlotTimer& timer);

// Puts the count, as minutes and seconds, into the timer's plot string if it has one.
void show_timer_count(const PlotTimer& timer);

// Only on the map does a timer that runs out act on its trigger.
enum class TimerMode { map, battle, menu };

// Advances the timers by one tick. True when one of them ends the game.
bool tick_plot_timers(TimerMode mode);

// Advance the timers by one tick. True when one that has run out asks for the battle, or the menu,
// to be ended.
bool tick_battle_timers();
bool tick_menu_timers();

// Makes every timer that has run out do so again on the next map tick, where its trigger can act.
void rearm_plot_timers();

}  // namespace keldrave
