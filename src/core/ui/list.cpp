/*
 * Moves a cursor through a scrolling list and draws the part in view. The public move functions
 * share move_by_keys and differ in the `rest_at` they hand it, which may accept an entry or send
 * the cursor on to an enabled one. Drawing only reads the ListCursor, so a move has to come first
 * for its result to be seen.
 */
#include "core/ui/list.h"

#include <optional>

#include "core/base/numbers.h"
#include "core/input/keyboard.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"

namespace keldrave {
namespace {

constexpr int backwards = -1;
constexpr int forwards = 1;

// The arrows step, and the paging keys, Home and End jump.
enum class Move { step, jump };

// One blink state serves every list, and each draw_text_list call flips it, so two lists drawn in
// one frame take opposite phases.
Blink list_blink = Blink::off;

ListSteps arrow_steps() {
    return {.up = key_pressed(Key::up), .down = key_pressed(Key::down)};
}

// Moves the cursor by this tick's keys. `rest_at(entry, direction, move)` says where it ends up
// when a key sends it to an entry.
template <typename RestAt>
bool move_by_keys(ListCursor& list, ListSteps steps, RestAt rest_at) {
    const ListCursor before = list;
    const auto step = [&](int direction) {
        return rest_at(wrap_step(list.cursor, list.first, list.last, direction), direction,
                       Move::step);
    };
    // The keys apply one after another, each starting from where the one before left the cursor.
    if (steps.up) list.cursor = step(backwards);
    if (steps.down) list.cursor = step(forwards);
    if (key_pressed(Key::page_up)) {
        // Paging stops at the end of the list, where a single step would wrap round.
        list.cursor =
            rest_at(larger(list.cursor - list.page_size, list.first), backwards, Move::jump);
    }
    if (key_pressed(Key::page_down)) {
        list.cursor =
            rest_at(smaller(list.cursor + list.page_size, list.last), forwards, Move::jump);
    }
    // Home looks forwards and End backwards, so that a search for an enabled entry runs into the
    // list and not out of it.
    if (key_pressed(Key::home)) list.cursor = rest_at(list.first, forwards, Move::jump);
    if (key_pressed(Key::end)) list.cursor = rest_at(list.last, backwards, Move::jump);

    // Scrolls no further than needed. With page_size 9 and top 0, a cursor at 12 moves top to 3,
    // which shows entries 3 to 12.
    list.top = clamp(list.top, list.cursor - list.page_size, list.cursor);
    return list.cursor != before.cursor || list.top != before.top;
}

std::optional<int> find_enabled(const ListCursor& list, const std::vector<bool>& enabled, int from,
                                int direction) {
    for (int i = from; in_range(i, list.first, list.last); i += direction) {
        if (entry_or(enabled, i)) return i;
    }
    return std::nullopt;
}

}  // namespace

bool move_list_cursor(ListCursor& list) {
    return move_list_cursor(list, arrow_steps());
}

bool move_list_cursor(ListCursor& list, ListSteps steps) {
    return move_by_keys(list, steps, [](int entry, int, Move) { return entry; });
}

bool move_list_cursor_enabled(ListCursor& list, const std::vector<bool>& enabled) {
    return move_by_keys(list, arrow_steps(), [&](int entry, int direction, Move move) {
        // With entries 0 to 4 and only 1 and 3 enabled, Down from 3 tries 4, finds nothing ahead,
        // restarts at 0 and rests on 1. Page Down to 4 turns back to 3 instead. If no entry is
        // enabled, the cursor stays put.
        if (const auto ahead = find_enabled(list, enabled, entry, direction)) return *ahead;

        // A step comes round from the other end; a jump turns back.
        const int other_end = direction == forwards ? list.first : list.last;
        const auto found = move == Move::step ? find_enabled(list, enabled, other_end, direction)
                                              : find_enabled(list, enabled, entry, -direction);
        return found.value_or(list.cursor);
    });
}

void draw_text_list(std::span<const std::string> texts, const ListCursor& list, int x, int y,
                    int page, TextStyle style) {
    flip(list_blink);
    for (int row = 0; row <= list.page_size; ++row) {
        const int entry = list.top + row;
        // A list shorter than the page leaves its remaining rows undrawn, and `last` may lie
        // beyond the texts.
        if (entry > list.last || !is_index(entry, texts)) continue;

        const int color = entry_color(entry == list.cursor, list_blink);
        if (style == TextStyle::outlined) {
            print_text_outlined(texts[entry], x, y + row * glyph_size, color, page);
        } else {
            set_text_color(color);
            print_text(texts[entry], x, y + row * glyph_size, page);
        }
    }
}

}  // namespace keldrave
