/*
 * Sorts the arguments into options, which act at once, and plain ones, which are kept for
 * plain_arg. read_command_line takes arguments off the front of a span, and take_value may take
 * one more, the option's number. Version and help text is gathered during the loop and shown after
 * it, so the options behind it are still carried out, and asking for both shows both.
 */
#include "core/input/command_line.h"

#include <array>
#include <cstdio>
#include <vector>

#include "core/backend/gfx.h"
#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/base/program_exit.h"
#include "core/base/text.h"
#include "core/input/text_window.h"

namespace keldrave {
namespace {

constexpr int max_plain_arguments = 8;

constexpr std::string_view version_text =
    "KELDRAVE wip 20080505.2003 gfx_kx/music_sdl\r\n"
    "Keldrave plays role-playing games made with its construction kit.\r\n"
    "Each game belongs to its author, and comes on that author's terms.\r\n"
    "It uses SDL, SDL_mixer and {fmt}, which have licences of their own.\r\n"
    "See README.md for the source and how to build it.\r\n";

constexpr std::string_view help_text =
    "-? -help            Display this help screen\r\n"
    "-v -version         Show version and build info\r\n"
    "-f -fullscreen      Start in full-screen mode if possible\r\n"
    "-w -windowed        Start in windowed mode (default)\r\n";

enum class Action { windowed, fullscreen, version, help, switch_on, take_value };

struct Option {
    std::string_view letter;
    std::string_view name;
    Action action = Action::take_value;
};

constexpr std::array<Option, 8> options{{
    {"w", "windowed", Action::windowed},
    {"f", "fullscreen", Action::fullscreen},
    {"v", "version", Action::version},
    {"?", "help", Action::help},
    {"s", "smooth", Action::switch_on},
    {"z", "zoom", Action::take_value},
    {"b", "border", Action::take_value},
    {"d", "depth", Action::take_value},
}};

std::vector<std::string> plain_arguments;

// An unknown name is an option without effect after "-", and an absolute path after "/".
std::optional<Option> as_option(std::string_view argument) {
    if (!argument.starts_with('-') && !argument.starts_with('/')) return std::nullopt;
    const std::string_view name = argument.substr(1);
    for (const Option& option : options) {
        if (name == option.letter || name == option.name) return option;
    }
    // An unknown "-q" still goes through take_value, so in "-q 5 game" the 5 is taken and "game"
    // stays a plain argument.
    return argument.starts_with('-') ? std::optional(Option{}) : std::nullopt;
}

// Takes the first of the arguments that are left, if it is a number.
void take_value(const Option& option, std::span<const std::string>& rest) {
    // In "-z 2" the 2 is taken, while in "-z game" nothing is set and "game" is left for the loop
    // to read as a plain argument. The first character alone decides, so a number with a minus
    // sign is not taken.
    if (rest.empty() || !is_digit(rest.front()[0])) return;
    gfx_set_option(option.name, leading_int(rest.front()));
    rest = rest.subspan(1);
}

}  // namespace

void read_command_line(std::span<const std::string> arguments) {
    plain_arguments.clear();
    std::string text_to_show;
    // An empty argument ends the reading, and whatever follows it is ignored.
    while (!arguments.empty() && !arguments.front().empty()) {
        const std::string& argument = arguments.front();
        // The reference stays valid, because the span does not own the strings.
        arguments = arguments.subspan(1);
        const std::optional<Option> option = as_option(argument);
        if (!option) {
            // Further plain arguments are dropped without a message.
            if (plain_arg_count() < max_plain_arguments) plain_arguments.push_back(argument);
            continue;
        }
        switch (option->action) {
            case Action::windowed: gfx_set_windowed(true); break;
            case Action::fullscreen: gfx_set_windowed(false); break;
            case Action::version: text_to_show += version_text; break;
            case Action::help:
                text_to_show.append(help_text).append(gfx_option_help()).append("\r\n");
                break;
            case Action::switch_on: gfx_set_option(option->name, 1); break;
            case Action::take_value: take_value(*option, arguments); break;
        }
    }
    if (!text_to_show.empty()) show_text_and_exit(text_to_show);
}

int plain_arg_count() {
    return static_cast<int>(plain_arguments.size());
}

std::string plain_arg(int n) {
    // Widened first, so that the lowest int minus 1 does not overflow.
    return entry_or(plain_arguments, std::int64_t{n} - 1);
}

void show_text_and_exit(std::string_view text) {
    // Written by length, since a string_view need not end in a null character.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed here, so that the text is out before the window waits for a key.
    std::fflush(stdout);
    show_text_in_window(text);
    throw ProgramExit{};
}

}  // namespace keldrave
