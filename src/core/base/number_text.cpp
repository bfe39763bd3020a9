/*
 * Formats numbers and reads them back from loose text. The two parsers differ in what stray
 * characters and overflow do: `parse_int` skips and wraps, `leading_int` stops and saturates. Both
 * apply the sign to each digit as it is added, in 64 bits, so that the lowest int is reached
 * without overflow on the way.
 */
#include "core/base/number_text.h"

#include <cstdint>

#include <fmt/core.h>

#include "core/base/numbers.h"
#include "core/base/text.h"

namespace keldrave {
namespace {

// For 3725 seconds H, M and S give 01, 02 and 05, while h, m and s give 1, 62 and 3725.
std::string duration_field(int seconds, char code) {
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    switch (code) {
        case 'H': return fmt::format("{:02}", hours);
        case 'M': return fmt::format("{:02}", minutes % 60);
        case 'S': return fmt::format("{:02}", seconds % 60);
        case 'h': return std::to_string(hours);
        case 'm': return std::to_string(minutes);
        case 's': return std::to_string(seconds);
        case '%': return "%";
        default: return "";
    }
}

}  // namespace

std::string int_str(int value) {
    return fmt::format("{: }", value);
}

std::string double_str(double value) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{: .16g}", value + 0.0);
}

int parse_int(std::string_view text) {
    const int sign = without_leading_blanks(text).starts_with('-') ? -1 : 1;
    int value = 0;
    for (const char character : text) {
        if (is_digit(character)) {
            // Wrapping at each step leaves the same low 32 bits as wrapping the whole number once.
            value = wrap32(std::int64_t{value} * 10 + sign * (character - '0'));
        }
    }
    return value;
}

int leading_int(std::string_view text) {
    std::string number = without_leading_blanks(text);
    const int sign = number.starts_with('-') ? -1 : 1;
    // Only one sign is taken off, so "+-5" gives 0.
    if (number.starts_with('-') || number.starts_with('+')) number.erase(0, 1);
    int value = 0;
    for (const char character : number) {
        if (!is_digit(character)) break;
        // Once at a limit, the value stays there whatever digits follow.
        value = saturate(std::int64_t{value} * 10 + sign * (character - '0'));
    }
    return value;
}

std::string format_duration(int seconds, std::string_view pattern) {
    std::string text;
    // The character after a percent sign is consumed with it, and a lone percent sign at the end
    // adds nothing.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            text += pattern[i];
        } else if (++i < pattern.size()) {
            text += duration_field(seconds, pattern[i]);
        }
    }
    return text;
}

std::string number_or_default(int value) {
    return value == -1 ? "default" : std::to_string(value);
}

std::string number_or_text(int value, std::string_view zero) {
    return value == 0 ? std::string(zero) : std::to_string(value);
}

std::string sign_choice(int value, std::string_view negative, std::string_view zero,
                        std::string_view positive) {
    if (value == 0) return std::string(zero);
    return std::string(value < 0 ? negative : positive);
}

}  // namespace keldrave
