/*
 * Lets the player rearrange the party by picking up one slot and choosing a second to exchange it
 * with. The cursor is either on the active row, where active_cursor counts, or in the reserve
 * list, where reserve_cursor does; slot_under_cursor turns both into a party slot. What is held is
 * a slot number too, so a hero can be carried between the two parts. After an exchange the list is
 * built anew, and the cursor and scroll position are fitted to it. In order mode the cursor stays
 * on the active row and the list is not drawn.
 */
#include "party/screens/order_screen.h"

#include <optional>
#include <string>
#include <vector>

#include "core/base/numbers.h"
#include "core/video/boxes.h"
#include "core/video/draw.h"
#include "core/video/font.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/text/global_texts.h"
#include "party/menu_sounds.h"
#include "party/roster.h"
#include "party/rules/lineup.h"
#include "party/screens/menu_screen.h"
#include "party/screens/screen_drawing.h"

namespace keldrave {
namespace {

// One below the list's first index, so it is one more stop when the cursor wraps and matches no
// entry of the list.
constexpr int on_active_row = -1;
constexpr int max_shown_rows = 8;

struct OrderScreen {
    PartyOrderMode mode = PartyOrderMode::order;
    std::string remove_word = read_global_string(texts::remove_hero);

    // The heroes who may come in, and then an empty slot to send one away to.
    std::vector<PartySlot> reserve{};

    PartySlot active_cursor = 0;
    int reserve_cursor = on_active_row;
    int top = 0;
    std::optional<PartySlot> held{};
};

// With an empty list this is -1, the same as on_active_row.
int last_row(const OrderScreen& screen) {
    return static_cast<int>(screen.reserve.size()) - 1;
}

int shown_rows(const OrderScreen& screen) {
    return smaller(last_row(screen) + 1, max_shown_rows);
}

PartySlot slot_under_cursor(const OrderScreen& screen) {
    return entry_or(screen.reserve, screen.reserve_cursor, screen.active_cursor);
}

void move_to_row(OrderScreen& screen, int row) {
    screen.reserve_cursor = row;
    // Row 9 with top 0 gives top 2. The active row is left out, as it would make top negative.
    if (row != on_active_row) screen.top = clamp(screen.top, row - (max_shown_rows - 1), row);
}

void build_reserve_list(OrderScreen& screen) {
    screen.reserve.clear();
    for (PartySlot slot = first_reserve_slot; slot < party_size; ++slot) {
        if (holds_hero(slot) && !is_slot_locked(slot)) screen.reserve.push_back(slot);
    }
    if (const auto room = find_party_slot(empty_slot, first_reserve_slot)) {
        screen.reserve.push_back(*room);
    }
    // A list that shrinks from 10 rows to 9 pulls a top of 2 back to 1, so that no row past the
    // end is drawn. An empty list puts the cursor on the active row.
    screen.top = smaller(screen.top, last_row(screen) + 1 - shown_rows(screen));
    move_to_row(screen, smaller(screen.reserve_cursor, last_row(screen)));
}

// Input

// A locked hero stays in the active party, and so does the last one.
bool is_exchange_refused(PartySlot a, PartySlot b) {
    if (is_active_slot(a) == is_active_slot(b)) return false;
    // By now one slot is active and the other is not, and active slots have the lower numbers. An
    // empty entering slot would leave the active party one hero short, which is why only that case
    // counts the heroes.
    const PartySlot leaving = smaller(a, b);
    const PartySlot entering = larger(a, b);
    return is_slot_locked(leaving) || (!holds_hero(entering) && count_active_heroes() <= 1);
}

// A refused exchange leaves the hero held, so another slot can be tried. The held slot itself is
// never refused, and choosing it again puts the hero down.
void choose(OrderScreen& screen) {
    play_menu_sound(MenuSound::accept);
    const PartySlot slot = slot_under_cursor(screen);
    if (!screen.held) {
        screen.held = slot;
    } else if (!is_exchange_refused(*screen.held, slot)) {
        swap_party_slots(slot, *screen.held);
        screen.held.reset();
        build_reserve_list(screen);
    }
}

void move_cursors(OrderScreen& screen) {
    if (screen.mode == PartyOrderMode::team) {
        on_up_or_down([&](int step) {
            play_menu_sound(MenuSound::cursor);
            move_to_row(screen,
                        wrap_step(screen.reserve_cursor, on_active_row, last_row(screen), step));
        });
    }
    // Checked after the rows have moved, so a step into the reserve blocks sideways steps in the
    // same tick.
    if (screen.reserve_cursor != on_active_row) return;
    on_left_or_right([&](int step) {
        play_menu_sound(MenuSound::cursor);
        screen.active_cursor = wrap_step(screen.active_cursor, 0, last_active_slot, step);
    });
}

ScreenStep update(OrderScreen& screen) {
    // Cancel first lets go of a held slot, and leaves only when nothing is held.
    if (control_pressed(Control::cancel)) {
        if (!screen.held) return ScreenStep::leave;
        play_menu_sound(MenuSound::cancel);
        screen.held.reset();
    }
    move_cursors(screen);
    if (control_pressed(Control::use)) choose(screen);
    return ScreenStep::stay;
}

// Drawing

void draw_active_row(const OrderScreen& screen, Blink blink) {
    centerbox(160, 66, 130, 38, main_box_style);
    for (PartySlot slot = 0; slot < active_party_size; ++slot) {
        const int x = 105 + 30 * slot;
        const bool is_held = slot == screen.held;
        if (holds_hero(slot) || is_held) fill_rect(x, 60, 20, 20, ui_colors[UiColor::box1_fill]);
        if (holds_hero(slot)) draw_active_hero(slot, 0, x, is_held ? 54 : 60);
    }
    if (screen.reserve_cursor == on_active_row) {
        print_text_outlined(pointer_symbol, 111 + 30 * screen.active_cursor, 52,
                            blinking_color(UiColor::selected, blink));
    }
}

// Measures the whole list, not just the rows in view, so the box keeps its width while scrolling.
int reserve_text_width(const OrderScreen& screen) {
    constexpr int remove_word_width = 7 * glyph_size;
    int width = 0;
    for (const PartySlot slot : screen.reserve) {
        width = larger(width, holds_hero(slot) ? text_width(hero_names[slot]) : remove_word_width);
    }
    return width;
}

int reserve_color(const OrderScreen& screen, PartySlot slot, Blink blink) {
    const bool has_cursor = slot == slot_under_cursor(screen);
    if (screen.held && is_exchange_refused(*screen.held, slot)) {
        // These two colours lie side by side, and so make a pair to blink with.
        return has_cursor ? blinking_color(UiColor::highlight_blink, blink)
                          : ui_colors[UiColor::ready_meter];
    }
    if (slot != screen.held) return entry_color(has_cursor, blink);
    return blinking_color(UiColor::selected_disabled, has_cursor ? blink : Blink::off);
}

void draw_reserve(const OrderScreen& screen, Blink blink) {
    const int rows = shown_rows(screen);
    // The top edge stays at 95 whatever the row count: 8 rows give a centre of 140 and a height of
    // 90.
    centerbox(160, 100 + 5 * rows, reserve_text_width(screen) + 16, 10 * rows + 10, main_box_style);
    for (int row = 0; row < rows; ++row) {
        const PartySlot slot = screen.reserve[screen.top + row];
        print_text_centered(holds_hero(slot) ? hero_names[slot] : screen.remove_word, 160,
                            100 + 10 * row, reserve_color(screen, slot, blink));
    }
}

void draw_name(PartySlot slot) {
    const std::string& name = hero_names[slot];
    if (!holds_hero(slot) || name.empty()) return;
    centerbox(160, 44, text_width(name) + 16, 14, main_box_style);
    print_caption(name, 160, 39);
}

void draw(const OrderScreen& screen, Blink blink) {
    draw_active_row(screen, blink);
    if (screen.mode == PartyOrderMode::team) draw_reserve(screen, blink);
    draw_name(screen.active_cursor);
}

}  // namespace

void party_order_screen(PartyOrderMode mode) {
    OrderScreen screen{.mode = mode};
    build_reserve_list(screen);
    play_menu_sound(MenuSound::accept);
    run_menu_screen([&] { return update(screen); }, [&](Beat beat) { draw(screen, beat.blink); });
    spend_use_and_cancel();
    play_menu_sound(MenuSound::cancel);
}

}  // namespace keldrave
