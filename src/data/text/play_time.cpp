/*
 * Turns a play time into words by joining a part for days, hours and minutes; each part brings its
 * own trailing blank, so one left out leaves no gap.
 */
#include "data/text/play_time.h"

#include <fmt/core.h>

#include "data/text/global_texts.h"

namespace keldrave {
namespace {

std::string amount_text(int amount, const GlobalText& one, const GlobalText& several) {
    if (amount < 1) return {};
    return fmt::format("{} {} ", amount, read_global_string(amount == 1 ? one : several));
}

}  // namespace

std::string play_time_text(int days, int hours, int minutes) {
    return amount_text(days, texts::day, texts::days) +
           amount_text(hours, texts::hour, texts::hours) +
           amount_text(minutes, texts::minute, texts::minutes);
}

}  // namespace keldrave
