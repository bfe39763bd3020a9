/*
 * Shows one hero at a time on a page that the use control turns, from the figures to the elements
 * to renaming. What takes work to find out, namely the kinds of spell points in use, the right to
 * a new name and the element lines, is gathered by look_at_hero and kept in StatusScreen, so that
 * method must run again whenever the hero changes. The figures themselves are read afresh from the
 * party tables at each draw.
 */
#include "party/screens/status_screen.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/video/boxes.h"
#include "core/video/font.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/text/global_texts.h"
#include "party/menu_sounds.h"
#include "party/roster.h"
#include "party/rules/equipment.h"
#include "party/rules/inventory.h"
#include "party/rules/levels.h"
#include "party/rules/spells.h"
#include "party/screens/menu_screen.h"
#include "party/screens/naming_screen.h"
#include "party/screens/screen_drawing.h"

namespace keldrave {
namespace {

// update turns these in their declared order and wraps after rename, which must stay the last.
enum class StatusPage { stats, elements, rename };

constexpr int shown_element_lines = 11;

struct StatusScreen {
    PartySlot hero = 0;
    BasicNames names = load_global_strings();
    // Has to be declared before experience_words, whose initialiser reads it.
    std::string level_word = read_global_string(texts::level);
    std::string experience_words = read_global_string(texts::experience) + " " +
                                   read_global_string(texts::for_next) + " " + level_word;

    StatusPage page = StatusPage::stats;
    int scroll = 0;

    // Of the hero on show.
    bool uses_mp = false;
    bool uses_level_mp = false;
    bool may_be_renamed = false;
    std::vector<std::string> element_lines{};
};

// Goes by the battle menu and not by the hero's whole set, so a list that the menu does not offer,
// or that has no name, does not count.
bool has_list_of_type(PartySlot slot, const HeroDef& hero, SpellListType type) {
    for (const int menu_entry : battle_menu[slot]) {
        const std::optional<int> list = spell_list_of_menu_entry(menu_entry);
        if (list && !hero.list_names[*list].empty() && hero.list_types[*list] == type) return true;
    }
    return false;
}

std::vector<std::string> build_element_lines(const CombatBits& bits, const BasicNames& names) {
    constexpr std::pair<Affinity, GlobalText> groups[] = {{Affinity::weak, texts::weak_to},
                                                          {Affinity::strong, texts::strong_to},
                                                          {Affinity::absorbs, texts::absorbs}};
    std::vector<std::string> lines;
    // Grouped by affinity and then by element, so an element that is both strong and absorbed gets
    // two lines.
    for (const auto& [affinity, words] : groups) {
        for (int element = 0; element < element_count; ++element) {
            if (!bits.has(affinity, element)) continue;
            lines.push_back(read_global_string(words) + " " + names.element(element));
        }
    }
    // Keeps the result from ever being empty, so the page has something to show.
    if (lines.empty()) lines.push_back(read_global_string(texts::no_elemental_effects));
    return lines;
}

void look_at_hero(StatusScreen& screen) {
    const HeroDef hero = load_hero_data(hero_in_slot(screen.hero));
    screen.uses_mp = has_list_of_type(screen.hero, hero, SpellListType::mp);
    screen.uses_level_mp = has_list_of_type(screen.hero, hero, SpellListType::level_mp);

    const CombatBits bits = hero_bits_with_equipment(screen.hero);
    screen.may_be_renamed = bits.has(HeroFlag::renamed_from_status);
    screen.element_lines = build_element_lines(bits, screen.names);
}

// Input

void scroll_by(StatusScreen& screen, int step) {
    const int out_of_view = static_cast<int>(screen.element_lines.size()) - shown_element_lines;
    // With 14 lines, 3 are out of view and scroll runs from 0 to 3. With 5 the difference is -6,
    // which is raised to 0 so that the list stays put.
    screen.scroll = clamp(screen.scroll + step, 0, larger(out_of_view, 0));
}

ScreenStep update(StatusScreen& screen) {
    if (control_pressed(Control::cancel)) return ScreenStep::leave;
    if (control_pressed(Control::use)) {
        screen.page = StatusPage{wrap_step(to_int(screen.page), 0, to_int(StatusPage::rename), 1)};
        play_menu_sound(MenuSound::cursor);
    }
    if (step_between_heroes(screen.hero)) {
        // Must precede the rename check below, which goes by the new hero's flag.
        look_at_hero(screen);
        scroll_by(screen, 0);  // this hero may have fewer lines
    }
    on_up_or_down([&](int step) {
        scroll_by(screen, step);
        play_menu_sound(MenuSound::cursor);
    });
    // A hero who may be renamed never stays on this page: the naming screen opens at once and the
    // first page follows. For the others the page stays, with an empty panel.
    if (screen.page == StatusPage::rename && screen.may_be_renamed) {
        name_hero_screen(screen.hero);
        screen.page = StatusPage::stats;
    }
    return ScreenStep::stay;
}

// Drawing

void draw_heading(const StatusScreen& screen) {
    centerbox(160, 36, 260, 40, panel_box_style);
    print_caption(hero_names[screen.hero], 160, 20);

    // Centred as if it had no blank before the number.
    const int level = party_stats[screen.hero][HeroValue::level];
    const std::string level_line = screen.level_word + int_str(level);
    print_caption(level_line, 160 + glyph_size / 2, 30);

    print_caption(fmt::format("{} {}", hero_exp_missing(screen.hero), screen.experience_words), 160,
                  40);
}

void draw_battle_stats(const StatusScreen& screen) {
    const int color = ui_colors[UiColor::text];
    centerbox(84, 120, 140, 120, panel_box_style);
    // Stats before attack are left out here. Rows count from attack, at y 62, so the next stat is
    // at 72.
    for (int stat = to_int(Stat::attack); stat < stat_count; ++stat) {
        const int y = 62 + 10 * (stat - to_int(Stat::attack));
        print_text_outlined(screen.names.stat(static_cast<Stat>(stat)), 20, y, color);
        print_right_aligned(int_str(party_stats[screen.hero].current[stat]), 148, y, color);
    }
}

// `first` and the three after it must exist; calls with 0 and 4 together cover eight levels.
std::string four_charges(const LevelMp& charges, int first) {
    return fmt::format("{}/{}/{}/{}", charges[first], charges[first + 1], charges[first + 2],
                       charges[first + 3]);
}

void draw_points_and_money(const StatusScreen& screen) {
    constexpr int x = 236;
    centerbox(x, 120, 140, 120, panel_box_style);
    print_caption(screen.names.stat(Stat::hp), x, 65);
    print_caption(points_text(screen.hero, Stat::hp), x, 75);
    // Each block has its own fixed place, so a hero without MP leaves a gap there and nothing
    // moves up.
    if (screen.uses_mp) {
        print_caption(screen.names.stat(Stat::mp), x, 95);
        print_caption(points_text(screen.hero, Stat::mp), x, 105);
    }
    if (screen.uses_level_mp) {
        print_caption(screen.level_word + " " + screen.names.stat(Stat::mp), x, 125);
        print_caption(four_charges(level_mp[screen.hero], 0), x, 135);
        print_caption(four_charges(level_mp[screen.hero], 4), x, 145);
    }
    print_text_centered(money_text(gold, screen.names), x, 167, ui_colors[UiColor::gold]);
}

void draw_element_lines(const StatusScreen& screen) {
    for (int row = 0; row < shown_element_lines; ++row) {
        // With fewer than eleven lines the row runs past the end, so the line is fetched through
        // entry_or and not by index.
        print_text_outlined(entry_or(screen.element_lines, screen.scroll + row), 20, 62 + 10 * row,
                            ui_colors[UiColor::text]);
    }
}

void draw(const StatusScreen& screen) {
    centerbox_dithered(160, 100, 304, 184, main_box_style);
    draw_heading(screen);
    if (screen.page == StatusPage::stats) {
        draw_battle_stats(screen);
        draw_points_and_money(screen);
    } else {
        centerbox(160, 120, 292, 120, panel_box_style);
        if (screen.page == StatusPage::elements) draw_element_lines(screen);
    }
}

}  // namespace

void status_menu(PartySlot slot) {
    StatusScreen screen{.hero = slot};
    // The first draw already needs what this gathers.
    look_at_hero(screen);
    play_menu_sound(MenuSound::accept);
    run_menu_screen([&] { return update(screen); }, [&](Beat) { draw(screen); });
    play_menu_sound(MenuSound::cancel);
    // Uses up the press that closed the screen, so the caller does not take it for its own.
    spend_use_and_cancel();
}

}  // namespace keldrave
