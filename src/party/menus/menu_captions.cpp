/*
 * Works out the text that a menu item shows. The item's own caption comes first, with its codes
 * expanded; if that is empty, the name of what the item does takes its place. Menus with the edit
 * marker also get notes and a placeholder for blank captions, and the result is cut to the
 * layout's limit last.
 */
#include "party/menus/menu_captions.h"

#include <fmt/core.h>

#include "core/base/text.h"
#include "data/general/general_data.h"
#include "data/general/script_names.h"
#include "data/text/global_texts.h"
#include "party/text_codes.h"
#include "script/script_file.h"

namespace keldrave {
namespace {

std::string screen_name(SpecialScreen screen) {
    switch (screen) {
        case SpecialScreen::items: return read_global_string(texts::items);
        case SpecialScreen::spells: return read_global_string(texts::spells);
        case SpecialScreen::status: return read_global_string(texts::status);
        case SpecialScreen::equip: return read_global_string(texts::equip);
        case SpecialScreen::order: return read_global_string(texts::order);
        case SpecialScreen::team: return read_global_string(texts::team);
        case SpecialScreen::team_or_order:
            return read_global_string(has_option(GameOption::team_instead_of_order) ? texts::team
                                                                                    : texts::order);
        case SpecialScreen::map_if_allowed:
        case SpecialScreen::map: return read_global_string(texts::map);
        case SpecialScreen::save_if_allowed:
        case SpecialScreen::save: return read_global_string(texts::save);
        case SpecialScreen::load: return "Load";
        case SpecialScreen::quit: return read_global_string(texts::quit);
        case SpecialScreen::volume: return read_global_string(texts::volume);
    }
    // Reached when the subtype, cast from a plain number, matches no screen.
    return {};
}

std::string note_for_author(SpecialScreen screen) {
    if (screen == SpecialScreen::team_or_order) return " [general bitset]";
    if (screen == SpecialScreen::map_if_allowed || screen == SpecialScreen::save_if_allowed) {
        return " [if allowed by map]";
    }
    return {};
}

std::string name_of_action(const MenuDefItem& item, bool edit_marker) {
    switch (item.type) {
        case MenuItemType::special: return special_item_caption(item.subtype, edit_marker);
        case MenuItemType::menu: return fmt::format("Menu {}", item.subtype);
        case MenuItemType::text_box: return fmt::format("Text Box {}", item.subtype);
        case MenuItemType::script: return get_script_name(item.subtype, game_trigger_table);
        default: return {};
    }
}

// A limit of 0 or less means none. With a limit of 4, "Status" becomes "atus" if the text is
// aligned to the end, and "Stat" otherwise.
std::string cut_to_limit(std::string caption, const MenuLayout& layout) {
    if (layout.max_chars <= 0 || std::ssize(caption) <= layout.max_chars) return caption;
    const bool keeps_end = layout.text_align == MenuAlign::end;
    return caption.substr(keeps_end ? caption.size() - layout.max_chars : 0, layout.max_chars);
}

}  // namespace

std::string get_menu_item_caption(const MenuDefItem& item, const MenuDef& menu) {
    std::string caption = expand_text_codes(item.caption);
    // Tested after expansion, so a caption whose codes yield nothing also falls back to the name.
    // One made of blanks doesn't, which lets an author leave an item blank on purpose.
    if (caption.empty()) caption = name_of_action(item, menu.edit_marker);
    if (menu.edit_marker && without_leading_blanks(caption).empty()) caption = "[BLANK]";
    // The cut comes last, so it also shortens fallback names, notes and the placeholder.
    return cut_to_limit(std::move(caption), menu.layout);
}

std::string special_item_caption(int subtype, bool edit_marker) {
    const auto screen = static_cast<SpecialScreen>(subtype);
    // The note is for menus with the edit marker; without it, the screens that depend on the map
    // read the same as the plain ones.
    return edit_marker ? screen_name(screen) + note_for_author(screen) : screen_name(screen);
}

}  // namespace keldrave
