/*
 * Asks whether to pay for the night and takes the gold. `update` only changes the answer and keeps
 * the screen open while a yes cannot be afforded; the payment follows after the loop, from the
 * answer left in `will_pay`. The fade for the night is a separate step, which the caller takes
 * once this screen has returned true.
 */
#include "party/shops/inn_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/core.h>

#include "core/base/number_text.h"
#include "core/input/keyboard.h"
#include "core/video/boxes.h"
#include "core/video/draw.h"
#include "core/video/palette.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/text/global_texts.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "party/screens/menu_screen.h"
#include "party/shops/pending_fade.h"

namespace keldrave {
namespace {

// Both lines are put together once, on opening, as the gold is not spent until the screen has
// closed.
struct InnScreen {
    int price = 0;
    std::string price_line;
    std::string money_line;
    std::string pay_word = read_global_string(texts::pay_inn);
    std::string cancel_word = read_global_string(texts::cancel_inn);
    bool will_pay = true;
};

std::string amount_line(const GlobalText& opening, int amount) {
    return read_global_string(opening) + int_str(amount) + " " + load_global_strings().money();
}

ScreenStep update(InnScreen& screen) {
    constexpr std::array directions{Control::up, Control::down, Control::left, Control::right};
    if (control_pressed(Control::cancel)) {
        // Cancelling has to clear the answer, because the payment goes by this flag and not by the
        // key that closed the screen.
        screen.will_pay = false;
        return ScreenStep::leave;
    }
    // There are just two answers, so any direction swaps them, and two directions pressed together
    // still make one swap.
    if (std::ranges::any_of(directions, control_pressed)) screen.will_pay = !screen.will_pay;
    // At a price of 50 with 30 gold, use does nothing on yes but still works on no. Exactly 50
    // gold is enough.
    const bool is_possible = !screen.will_pay || gold >= screen.price;
    return control_pressed(Control::use) && is_possible ? ScreenStep::leave : ScreenStep::stay;
}

void draw_party() {
    const int color = ui_colors[UiColor::text];
    // Three heroes give a box 34 high, with their lines at y 5, 15 and 25.
    draw_framed_box_style(0, 3, 218, 10 * count_active_heroes() + 4, 0);
    int y = 5;
    for (const PartySlot slot : active_hero_slots()) {
        print_right_aligned(hero_names[slot], 128, y, color);
        // Unlike the other screens, this one shows the sign of negative HP.
        const StatBlock& stats = party_stats[slot];
        print_text_outlined(fmt::format("{}/{}", stats.current[Stat::hp], stats.maximum[Stat::hp]),
                            136, y, color);
        y += 10;
    }
}

void draw(const InnScreen& screen, Blink blink) {
    draw_party();
    centerbox_dithered(160, 90, 200, 60, main_box_style);
    fill_rect(130, 92, 60, 22, ui_colors[UiColor::highlight]);
    print_caption(screen.price_line, 160, 70);
    print_caption(screen.money_line, 160, 80);
    print_text_centered(screen.pay_word, 160, 94, entry_color(screen.will_pay, blink));
    print_text_centered(screen.cancel_word, 160, 102, entry_color(!screen.will_pay, blink));
}

}  // namespace

bool inn_screen(int price, int& needf, const VideoPage& background) {
    InnScreen screen{price, amount_line(texts::inn_costs, price),
                     amount_line(texts::you_have, gold)};
    poll_keys();
    run_menu_screen(
        [&] { return update(screen); }, [&](Beat beat) { draw(screen, beat.blink); },
        {.background = &background, .after_show = [&] { count_down_to_fade_in(needf); }});
    if (screen.will_pay) spend_gold(price);
    return screen.will_pay;
}

void fade_out_for_the_night(int& needf) {
    fade_screen_out(0, 0, 80);
    // At 1, the next `count_down_to_fade_in` reaches 0 and fades in.
    needf = 1;
}

}  // namespace keldrave
