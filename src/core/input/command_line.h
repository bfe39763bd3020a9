// The program's arguments: the display options, and the plain arguments that name a game.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace keldrave {

// Takes the arguments after the program's name. Display options go straight to the back-end; the
// version and help options print their text and throw ProgramExit.
void read_command_line(std::span<const std::string> arguments);

// At most eight are kept.
int plain_arg_count();

// Counted from 1; empty when there is no such argument.
std::string plain_arg(int n);

// Prints the text on the standard output, shows it in a window until a key is pressed if there is
// a display, and ends the program with code 0.
[[noreturn]] void show_text_and_exit(std::string_view text);

}  // namespace keldrave
