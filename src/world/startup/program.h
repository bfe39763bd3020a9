// The whole program: it chooses a game, opens it, plays it, and goes back to the browser or ends.
#pragma once

#include <span>
#include <string>

namespace keldrave {

// Takes the arguments after the program's name. The scripts' commands must have been installed. It
// ends by throwing ProgramExit, with the window closed and the temporary folder gone.
[[noreturn]] void run_program(std::span<const std::string> arguments);

}  // namespace keldrave
