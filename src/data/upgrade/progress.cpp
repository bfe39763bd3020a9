/*
 * Sends upgrade messages to the log and the screen, with a heading before the first. The flag and
 * the line number below are shared by all calls, so a new run gets its heading and a cleared
 * screen only after forget_upgrade_progress.
 */
#include "data/upgrade/progress.h"

#include <utility>

#include "core/base/debug_log.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "core/video/present.h"
#include "core/video/text.h"

namespace keldrave {
namespace {

constexpr int screen_line_count = screen_height / glyph_size;

// Both last for the whole run, however many games it opens.
bool heading_reported = false;
int screen_line = 0;

void report(std::string_view message) {
    debug_log("rpgfix:{}", message);
    upgrade_screen_line(message);
}

}  // namespace

void upgrade_log(std::string_view message) {
    if (!std::exchange(heading_reported, true)) report("Auto-Updating obsolete RPG file");
    report(message);
}

void upgrade_screen_line(std::string_view message) {
    if (screen_line == 0) clear_page(visible_page);
    print_text(message, 0, screen_line * glyph_size, visible_page);
    show_page(visible_page);
    // Wraps to 0 after the bottom line, which makes the next call clear the page.
    screen_line = (screen_line + 1) % screen_line_count;
}

void forget_upgrade_progress() {
    heading_reported = false;
    screen_line = 0;
}

}  // namespace keldrave
