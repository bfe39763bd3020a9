/*
 * Defines the shared text registers and resets them by overwriting each record whole, bits
 * included.
 */
#include "script/plot_strings.h"

namespace keldrave {

std::array<PlotString, plot_string_count> plot_strings;

void reset_plot_strings() {
    constexpr int new_game_color = 15;
    plot_strings.fill({.color = new_game_color});
}

}  // namespace keldrave
