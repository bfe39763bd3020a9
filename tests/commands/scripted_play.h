// A real game in which a test runs tables of commands. Each table is compiled into one script.
//
//     ScriptedPlay play(game);
//     play.run({
//         {cmd::set_money(10)},
//         {cmd::pay_money(4), -1},
//         {cmd::append_number(0, cmd::party_money()), 1, "6"},
//     });
#pragma once

#include <limits>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "gamebuilder/commands.h"
#include "support/play.h"

namespace keldrave::test {

using namespace builder::dsl;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int highest = std::numeric_limits<int>::max();
constexpr int lowest = std::numeric_limits<int>::min();

// A command, what it must yield and, if given, what plot string 0 must hold afterwards.
struct Row {
    Row(const Expr& command, int yields = 0, const char* text = nullptr,
        std::source_location where = std::source_location::current());

    Expr command;
    int yields;
    const char* text;
    std::source_location where;
};

using Rows = std::vector<Row>;

class ScriptedPlay : public Play {
public:
    explicit ScriptedPlay(const GameBuilder& game = {}, GameForm form = GameForm::archive);

    // Starts the script and runs one tick, for a test that has keys to press before it can end.
    void start(const Rows& rows);

    // Waits for its end, and checks the rows.
    void finish();

    void run(const Rows& rows);

    // What has been logged since the last table was started.
    std::vector<std::string> log() const;

private:
    Rows rows_;
    int next_script_ = 1000;
    std::size_t earlier_log_lines_ = 0;
};

}  // namespace keldrave::test
