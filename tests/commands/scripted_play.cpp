/*
 * Turns a table of rows into a script, runs it in a real game and compares what each row left
 * behind. start() gives every row a global for its result and has string 0 traced after rows with
 * a text; finish() then reads both in the same order.
 */
#include "commands/scripted_play.h"

#include "core/files/game_paths.h"
#include "script/instances.h"
#include "script/variables.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

// Row n stores its result in global 3000 + n, well above the globals up to 1024 that the save
// tests overwrite.
constexpr int first_result_global = 3000;
// Filled in beforehand, so that a row the script never reached does not pass for one that yielded
// 0.
constexpr int never_reached = -12345;

}  // namespace

Row::Row(const Expr& command, int yields, const char* text, std::source_location where)
    : command(command), yields(yields), text(text), where(where) {}

ScriptedPlay::ScriptedPlay(const GameBuilder& game, GameForm form) : Play(game, form) {
    wait_for_map();
}

void ScriptedPlay::start(const Rows& rows) {
    rows_ = rows;
    // Counted before the script starts, so that its own messages are included.
    earlier_log_lines_ = log_lines().size();

    builder::Script script;
    int result = first_result_global;
    for (const Row& row : rows) {
        global[result] = never_reached;
        script.body.push_back(set_var(global_var(result++), row.command));
        if (row.text != nullptr) script.body.push_back(cmd::trace(0));
    }
    const int id = next_script_++;
    put_file(temp_file(builder::script_file_name(id, script)), builder::assemble(script));
    ASSERT_TRUE(start_trigger(id, "test"));
    wait_frames(1);
}

void ScriptedPlay::finish() {
    wait_for_scripts();
    const std::vector<std::string> traces = log_lines("TRACE: ", earlier_log_lines_);

    int result = first_result_global;
    auto trace = traces.begin();
    for (const Row& row : rows_) {
        const testing::ScopedTrace at_row(row.where.file_name(), static_cast<int>(row.where.line()),
                                          "in this row");
        EXPECT_EQ(global[result++], row.yields);
        if (row.text == nullptr) continue;
        // Traces are matched by order alone, so a cmd::trace of the test's own would shift them.
        ASSERT_NE(trace, traces.end());
        EXPECT_EQ(*trace++, row.text);
    }
}

void ScriptedPlay::run(const Rows& rows) {
    start(rows);
    finish();
}

std::vector<std::string> ScriptedPlay::log() const {
    return log_lines("", earlier_log_lines_);
}

}  // namespace keldrave::test
