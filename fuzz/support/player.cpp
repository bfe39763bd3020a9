#include "support/player.h"

#include <ctime>
#include <utility>

#include "commands/commands.h"
#include "core/backend/clock.h"
#include "core/base/program_exit.h"
#include "script/command_table.h"
#include "support/backend/mixer.h"
#include "support/backend/scripted_clock.h"
#include "support/backend/scripted_window.h"
#include "support/fresh_start.h"
#include "support/sandbox.h"
#include "world/startup/program.h"

namespace keldrave::fuzz {
namespace {

using test::scripted_window;

// Between two looks at the close button. Work is processor time, and the sanitizers take most of
// it.
constexpr double longest_work_seconds = 10;
constexpr double longest_sleep_seconds = 30;

// Scripts look after every command and every few thousand steps.
constexpr int most_looks_in_a_tick = 500;
constexpr int most_looks_after_closing = 100;

double work_seconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Sits at the scripted window for one run of the program.
class Player {
public:
    explicit Player(const KeySource& next_key) : next_key_(next_key) {
        test::on_pause = [this](test::Pause pause) {
            if (pause == test::Pause::between_ticks) end_tick();
        };
        scripted_window.on_close_check = [this] { note_look(); };
    }

    ~Player() {
        check_time_since_last_look();
        test::on_pause = nullptr;
        scripted_window.on_close_check = nullptr;
    }

private:
    void end_tick() {
        // The program takes its seed from the clock; every input plays with the same draws.
        if (!std::exchange(seeded_, true)) seed_random(1);
        if (scripted_window.close_requested) return;
        looks_ = 0;
        forget_what_was_heard();
        if (const std::optional<std::uint8_t> key = next_key_()) {
            hands_.press(*key);
        } else {
            scripted_window.close_requested = true;
        }
    }

    void note_look() {
        check_time_since_last_look();
        ++looks_;
        if (looks_ > most_looks_in_a_tick) scripted_window.close_requested = true;
        if (looks_ > most_looks_in_a_tick + most_looks_after_closing) {
            report_finding("the close button does not end the program");
        }
    }

    void check_time_since_last_look() {
        const double work_before = std::exchange(work_at_last_look_, work_seconds());
        const double clock_before = std::exchange(clock_at_last_look_, clock_seconds());
        if (work_at_last_look_ - work_before > longest_work_seconds ||
            clock_at_last_look_ - clock_before > longest_sleep_seconds) {
            report_finding("the close button is not looked at for too long");
        }
    }

    // The scripted mixer's lists would pass for a leak.
    static void forget_what_was_heard() {
        test::mixer.songs.clear();
        test::mixer.sounds.clear();
        test::mixer.sound_channels.clear();
        test::mixer.volumes.clear();
    }

    const KeySource& next_key_;
    Hands hands_;
    bool seeded_ = false;
    int looks_ = 0;
    double work_at_last_look_ = work_seconds();
    double clock_at_last_look_ = clock_seconds();
};

// What would otherwise last as long as the process, and make one input depend on those before it.
void start_afresh() {
    test::start_as_new_process();
    install_commands(built_in_commands());
}

}  // namespace

void play(const std::string& game, const KeySource& next_key) {
    start_afresh();
    Player player(next_key);
    try {
        run_program({&game, 1});
    } catch (const ProgramExit&) {
        return;
    }
}

void play(const std::string& game, const Keys& keys) {
    auto next = keys.begin();
    play(game, [&] { return next == keys.end() ? std::nullopt : std::optional(*next++); });
}

}  // namespace keldrave::fuzz
