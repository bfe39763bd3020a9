// How trouble in a script is reported: errors in a box on the screen, bad arguments in the log.
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace keldrave {

// Logs the message, shows it in a box and waits for a key.
void Scripterr(std::string_view message);

template <typename First, typename... Rest>
void Scripterr(fmt::format_string<const First&, const Rest&...> format, const First& first,
               const Rest&... rest) {
    Scripterr(fmt::format(format, first, rest...));
}

// Each check logs "<context>: invalid <what> <n>" when it fails; `context` names the command.
bool valid_item(int n, std::string_view context);
bool valid_hero_party(int n, std::string_view context, int min = 0);
bool valid_plot_string(int n, std::string_view context);

// `menu` is a place on the stack of open menus, and `top_menu` the highest place in use.
bool valid_menu(int menu, int top_menu, std::string_view context);
bool valid_menu_item(int menu, int item, int top_menu, std::string_view context);

}  // namespace keldrave
