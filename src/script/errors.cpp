/*
 * Logs and shows script errors, and checks the numbers that commands are given. Scripterr draws on
 * the cleared visible page and holds everything up until a key is pressed, so two reports in a row
 * stop the game twice. The valid_ checks hand a number and its inclusive bounds to check_arg_range
 * and return its verdict.
 */
#include "script/errors.h"

#include "core/base/debug_log.h"
#include "core/input/keyboard.h"
#include "core/video/boxes.h"
#include "core/video/palette.h"
#include "core/video/present.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/general/general_data.h"
#include "data/party/party_tables.h"
#include "data/text/menus.h"
#include "script/plot_strings.h"

namespace keldrave {

void Scripterr(std::string_view message) {
    debug_log("Scripterr: {}", message);
    set_text_color(ui_colors[UiColor::text]);
    clear_page(visible_page);
    set_palette(master_palette);
    centerbox(160, 20, 310, 30, alert_box_style, visible_page);
    print_text("Script Error!", 108, 10, visible_page);
    // Centred on x 160: a message 100 wide begins at 110.
    print_text(message, 160 - text_width(message) / 2, 20, visible_page);
    show_page(visible_page);
    wait_for_key();
}

bool valid_item(int n, std::string_view context) {
    return check_arg_range(n, 0, gen[Gen::last_item], context, "item ID");
}

bool valid_hero_party(int n, std::string_view context, int min) {
    return check_arg_range(n, min, party_size - 1, context, "hero party slot");
}

bool valid_plot_string(int n, std::string_view context) {
    return check_arg_range(n, 0, plot_string_count - 1, context, "string ID");
}

bool valid_menu(int menu, int top_menu, std::string_view context) {
    return check_arg_range(menu, 0, top_menu, context, "menu handle");
}

// A bad menu ends the check before the item is looked at. The item is held against the slot count
// alone, not against what the menu contains.
bool valid_menu_item(int menu, int item, int top_menu, std::string_view context) {
    return valid_menu(menu, top_menu, context) &&
           check_arg_range(item, 0, menu_slot_count - 1, context, "menu item handle");
}

}  // namespace keldrave
