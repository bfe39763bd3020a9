/*
 * Ticks plot timers in map, battle and menu mode and checks their counts, strings, results and the
 * scripts they trigger. The fixture's scripts note 100 times their own number plus the timer that
 * started them, so 202 means script 2 from timer 2. A tick only starts a script; its note appears
 * once run() has executed it.
 */
#include "script/timers.h"

#include <climits>

#include "script/engine.h"
#include "script/plot_strings.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

class Timers : public Engine {
protected:
    Timers() {
        const Expr timer = builder::local_var(0);
        for (const int id : {1, 2}) put_script(id, {.args = 1, .body = {note(100 * id + timer)}});
    }
};

TEST_F(Timers, CountsDownInItsStringAndRunsOutBelowZero) {
    // pstring counts from 1, so 5 is plot_strings[4]. The count falls every 18 ticks, reaches 0 at
    // tick 54 and passes below it at tick 72.
    plot_timers[3] = {.count = 3, .speed = 18, .trigger = 1, .pstring = 5};
    Texts shown;
    for (int tick = 1; tick <= 72; ++tick) {
        EXPECT_EQ(nowscript, -1);
        tick_plot_timers(TimerMode::map);
        if (tick == 1 || tick == 17 || tick % 18 == 0) shown.push_back(plot_strings[4].text);
        if (tick == 1) plot_strings[4].text = "Hurry!";  // stays until the next count
    }
    EXPECT_THAT(shown, ElementsAre("0:03", "Hurry!", "0:02", "0:01", "0:00", "0:00"));
    // A spent timer holds its speed as -18 - 1, and the tick below does not trigger it again.
    EXPECT_EQ(plot_timers[3].speed, -19);
    tick_plot_timers(TimerMode::map);
    run();
    EXPECT_THAT(notes, ElementsAre(103));
}

TEST_F(Timers, RunOutInOrderUntilOneEndsTheGame) {
    plot_timers[0] = {.speed = 1, .trigger = 1};
    plot_timers[1] = {.speed = 1, .trigger = -1};
    plot_timers[2] = {.speed = 1, .trigger = 2};
    plot_timers[3] = {.speed = 1, .trigger = PlotTimer::trigger_ends_game};
    plot_timers[4] = {.count = 5, .speed = 1};
    EXPECT_TRUE(tick_plot_timers(TimerMode::map));
    EXPECT_EQ(plot_timers[4].count, 5);
    run();
    // The script started last runs first.
    EXPECT_THAT(notes, ElementsAre(202, 100));
}

TEST_F(Timers, InBattleOnlyTheFlagActsAndTheTriggerWaitsForTheRearm) {
    // One tick short of its speed, at the top of the int range.
    plot_timers[0] = {.speed = INT_MAX, .ticks = INT_MAX - 1, .trigger = 1};
    plot_timers[1] = {.count = 1, .speed = 1, .trigger = -2, .flags = 1};
    EXPECT_FALSE(tick_battle_timers());
    EXPECT_TRUE(tick_battle_timers());
    EXPECT_TRUE(tick_menu_timers());
    EXPECT_FALSE(tick_plot_timers(TimerMode::map));
    EXPECT_EQ(nowscript, -1);

    rearm_plot_timers();
    EXPECT_EQ(plot_timers[0].count, 0);
    EXPECT_TRUE(tick_plot_timers(TimerMode::map));
    EXPECT_EQ(nowscript, 0);
}

}  // namespace
}  // namespace keldrave::test
