/*
 * Counts the plot timers down, one tick per call, and acts on those that run out. The map, battles
 * and menus share one array and one tick function, and the mode decides whether a trigger acts.
 * Having run out is kept in the sign of the speed, so a timer that ran out in a battle can be
 * rearmed for the map later.
 */
#include "script/timers.h"

#include <algorithm>
#include <string>

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "script/instances.h"
#include "script/plot_strings.h"

namespace keldrave {

std::array<PlotTimer, plot_timer_count> plot_timers;

namespace {

void count_one_tick(PlotTimer& timer) {
    // Fills an empty string at once instead of waiting for the next count.
    if (const std::string* text = timer_text(timer); text && text->empty()) show_timer_count(timer);
    timer.ticks = saturating_add(timer.ticks, 1);
    if (timer.ticks < timer.speed) return;

    timer.ticks = 0;
    timer.count = saturating_sub(timer.count, 1);
    if (timer.count >= 0) show_timer_count(timer);
}

void start_timer_script(int id, int timer_number) {
    if (start_script(id, StartMode::suspend, "timer") == StartResult::started) {
        set_script_argument(0, timer_number);
    }
}

bool tick_and_check_flags(TimerMode mode) {
    tick_plot_timers(mode);
    // Timers that ran out on earlier ticks count too, so the answer stays true while such a timer
    // keeps its flag.
    return std::ranges::any_of(plot_timers, [](const PlotTimer& timer) {
        return timer.has_run_out() && (timer.flags & PlotTimer::flag_ends_battle) != 0;
    });
}

}  // namespace

std::string* timer_text(const PlotTimer& timer) {
    if (!in_range(timer.pstring, 1, plot_string_count)) return nullptr;
    return &plot_strings[timer.pstring - 1].text;
}

void show_timer_count(const PlotTimer& timer) {
    if (std::string* text = timer_text(timer)) *text = format_duration(timer.count, "%m:%S");
}

bool tick_plot_timers(TimerMode mode) {
    for (int number = 0; number < plot_timer_count; ++number) {
        PlotTimer& timer = plot_timers[number];
        if (timer.speed <= 0) continue;
        count_one_tick(timer);
        if (timer.count >= 0) continue;

        // A speed of 3 becomes -4, which the check above skips on later ticks.
        timer.toggle_run_out();
        if (mode != TimerMode::map) continue;
        if (timer.trigger == PlotTimer::trigger_ends_game) return true;
        if (timer.trigger >= 0) start_timer_script(timer.trigger, number);
    }
    return false;
}

bool tick_battle_timers() {
    return tick_and_check_flags(TimerMode::battle);
}

bool tick_menu_timers() {
    return tick_and_check_flags(TimerMode::menu);
}

void rearm_plot_timers() {
    for (PlotTimer& timer : plot_timers) {
        if (!timer.has_run_out()) continue;
        timer.toggle_run_out();
        timer.count = 0;
        // The next tick passes the speed at once and takes the count from 0 to -1, so the timer
        // runs out again.
        timer.ticks = timer.speed;
    }
}

}  // namespace keldrave
