// Commands that start other scripts: now, on a timer, or when the party dies.
#pragma once

#include <array>
#include <span>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "data/general/general_data.h"
#include "script/instances.h"
#include "script/plot_strings.h"
#include "script/script_file.h"
#include "script/timers.h"

namespace keldrave::commands {

// Takes a trigger number too. The further arguments go to the script, and when it ends its value
// becomes the command's.
inline int run_script_by_id(int id) {
    if (!script_file_exists(id)) id = resolve_trigger(id, game_trigger_table);
    if (!script_file_exists(id)) return refused;
    const std::span<const int> args = given_command_args();
    call_script(id, args.empty() ? args : args.subspan(1));
    return 0;
}

inline void set_death_script(int trigger) {
    gen[Gen::death_script] = larger(trigger, 0);
}

// Each setting can be left as it is with -1.
inline void set_timer(int number, int count, int speed, int trigger, int string, int flags) {
    constexpr int unchanged = -1;
    constexpr int default_speed = 18;
    if (!is_index(number, plot_timers)) return;
    PlotTimer& timer = plot_timers[number];

    if (count >= 0) {
        timer.count = count;
        timer.ticks = 0;
    }
    if (speed >= 0) timer.speed = speed;
    if (speed == unchanged && timer.speed == 0) timer.speed = default_speed;
    if (trigger != unchanged) timer.trigger = trigger;
    if (is_index(string, plot_strings)) {
        timer.pstring = plus_1(string);
        show_timer_count(timer);
    }
    if (flags != unchanged) timer.flags = flags;
    if (timer.has_run_out()) timer.toggle_run_out();
}

inline void stop_timer(int number) {
    if (is_index(number, plot_timers)) plot_timers[number].speed = 0;
}

inline int read_timer(int number) {
    return entry_or(plot_timers, number).count;
}

constexpr std::array script_commands = {
    entry<CommandId::run_script_by_id, run_script_by_id>,
    entry<CommandId::set_death_script, set_death_script>,
    entry<CommandId::set_timer, set_timer>,
    entry<CommandId::stop_timer, stop_timer>,
    entry<CommandId::read_timer, read_timer>,
};

}  // namespace keldrave::commands
