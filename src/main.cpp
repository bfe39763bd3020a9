#include <exception>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "commands/commands.h"
#include "core/base/program_exit.h"
#include "script/command_table.h"
#include "world/startup/program.h"

int main(int argc, char** argv) {
    using namespace keldrave;
    try {
        install_commands(built_in_commands());
        run_program(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const ProgramExit& exit) {
        return exit.code;
    } catch (const std::exception& failure) {
        // Only what is caught unwinds, and unwinding is what removes the temporary folder.
        fmt::print(stderr, "keldrave: {}\n", failure.what());
        return 1;
    }
}
