// The script engine by itself, with a few commands that let a test see what a script does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "gamebuilder/commands.h"
#include "gamebuilder/script.h"
#include "script/instances.h"

namespace keldrave::test {

using builder::Expr;
using builder::Exprs;
using builder::Script;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

// Adds its argument to `notes`, and yields it.
constexpr builder::BuiltIn note = builder::cmd::show_value;

// Starts the script with the given number as a trigger would, from inside a command, and yields
// whether it started.
constexpr builder::BuiltIn trigger_from_command = builder::cmd::open_shop;

// It also knows cmd::wait, cmd::run_script_by_id and cmd::set_string.
class Engine : public testing::Test {
public:
    static inline Ints notes;

protected:
    Engine();

    // The name goes into the game's list of script names.
    void put_script(int id, const Script& script);

    // Runs the function to its end, dismissing every error box, and gives the boxes' messages.
    static Texts errors_of(const std::function<void()>& function);

    // Runs the interpreter in the same way.
    static Texts run();

    // Forgets the scripts, globals and notes so far, and runs this one as script 1.
    Texts run_alone(const Script& script);

    // Ends the top script's wait, as the driver would, and runs on.
    static Texts resume();

private:
    std::vector<builder::ScriptName> names_;
};

}  // namespace keldrave::test
