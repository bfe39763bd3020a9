#include "core/ui/prompts.h"

#include "core/audio/audio.h"
#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/base/program_exit.h"
#include "core/input/keyboard.h"
#include "core/input/video_and_input.h"
#include "core/video/boxes.h"
#include "core/video/palette.h"
#include "core/video/present.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"

namespace keldrave {
namespace {

// A prompt may come while the screen is faded out, and must be seen all the same.
Key show_until_key(int page) {
    const Palette before = display_palette();
    set_palette(master_palette);
    show_page(page);
    const Key key = wait_for_key();
    set_palette(before);
    return key;
}

Key show_fatal_prompt(std::string_view message) {
    constexpr int page = 0;
    show_page(page);
    centerbox(160, 100, 300, 180, alert_box_style, page);
    // A message that is too wide begins with its reason and ends in a path, so it loses its end.
    const int x = larger(center_text_x(message, 160), 0);
    print_text_outlined(message, x, 20, ui_colors[UiColor::text], page);

    const int color = ui_colors[UiColor::menu_item];
    print_text_outlined("Press ESC to cleanly close the program", 15, 40, color, page);
    print_text_outlined("or any other key to ignore the", 15, 50, color, page);
    print_text_outlined("error and try to continue playing.", 15, 60, color, page);
    return show_until_key(page);
}

}  // namespace

void fatal_error_prompt(std::string_view message) {
    if (show_fatal_prompt(message) != Key::escape) return;

    shutdown_music();
    close_video_and_input();
    fmt::print("{}\n", message);
    throw ProgramExit{1};
}

void notice_box(std::string_view message) {
    debug_log(message);
    centerbox(160, 100, 300, 36, alert_box_style, visible_page);
    print_text_outlined(message, 15, 90, ui_colors[UiColor::text], visible_page);
    print_text_outlined("Press any key...", 15, 100, ui_colors[UiColor::menu_item], visible_page);
    show_until_key(visible_page);
}

}  // namespace keldrave
