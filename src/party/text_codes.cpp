#include "party/text_codes.h"

#include <optional>

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "party/roster.h"
#include "script/plot_strings.h"
#include "script/variables.h"

namespace keldrave {
namespace {

constexpr std::string_view code_opening = "${";
constexpr char code_closing = '}';

// The opening, the letter and one character of the number, even if that is a closing brace.
constexpr std::size_t shortest_code_body = code_opening.size() + 2;

// A text without a digit other than 0 is a number only if it has nothing but zeros.
std::optional<int> code_number(std::string_view text) {
    const int number = parse_int(text);
    const bool only_zeros = text.find_first_not_of('0') == std::string_view::npos;
    if (number > 0 || only_zeros) return number;
    return std::nullopt;
}

std::string name_in_slot(std::optional<PartySlot> slot) {
    return slot && holds_hero(*slot) ? hero_names[*slot] : std::string();
}

// Takes what stands between the braces. None when that is no code.
std::optional<std::string> expansion_of(std::string_view code) {
    const std::optional<int> number = code_number(code.substr(1));
    if (!number) return std::nullopt;
    const int n = *number;

    switch (upper_case(code).front()) {
        case 'H': return name_in_slot(find_party_slot(saturating_add(n, 1)));
        case 'P':
            // The very last slot has never had a code.
            if (n >= last_party_slot) return std::nullopt;
            return name_in_slot(n);
        case 'C': return name_in_slot(nth_active_hero_slot(n));
        case 'V': return is_index(n, global) ? std::to_string(global[n]) : std::string();
        case 'S': return entry_or(plot_strings, n).text;
        default: return std::nullopt;
    }
}

}  // namespace

std::string expand_text_codes(std::string_view text, int max_length) {
    const int limit = max_length > 0 ? max_length : max_plot_string_length;
    std::string expanded;
    while (std::ssize(expanded) < limit) {
        const std::size_t opening = text.find(code_opening);
        if (opening == std::string_view::npos) break;
        const std::size_t closing = text.find(code_closing, opening + shortest_code_body);
        if (closing == std::string_view::npos) break;

        const std::size_t inside = opening + code_opening.size();
        if (const auto expansion = expansion_of(text.substr(inside, closing - inside))) {
            expanded.append(text.substr(0, opening)).append(*expansion);
        } else {
            expanded.append(text.substr(0, closing + 1));
        }
        text.remove_prefix(closing + 1);
    }
    expanded.append(text);

    if (std::ssize(expanded) > limit) expanded.resize(limit);
    return expanded;
}

}  // namespace keldrave
