/*
 * Tells what the program's window shows from the pixels of the desktop alone. find_window() stores
 * the corner and zoom, picture() uses them to bring the window back to the game's own size, and
 * sees() and selection() look for text in that. So find_window() must run before the first look
 * and again whenever the window moves or changes size. The waiting methods look afresh each time,
 * until eventually() gives up.
 */
#include "program/onlooker.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>
#include <unordered_map>

#include "core/video/font.h"
#include "core/video/ui_colors.h"
#include "sdl/virtual_display.h"
#include "support/child_process.h"
#include "support/text_search.h"

namespace keldrave::test {
namespace {

using Page = std::array<std::uint8_t, screen_width * screen_height>;

// Any numbering of the colours does for finding text, also in the middle of a fade.
Page numbered(const Picture& picture) {
    // Colours are numbered as they first appear, so red, blue, red becomes 0, 1, 0. A byte keeps
    // up to 256 colours apart.
    std::unordered_map<int, std::uint8_t> numbers;
    Page page;
    std::ranges::transform(picture, page.begin(), [&](int color) {
        return numbers.try_emplace(color, numbers.size()).first->second;
    });
    return page;
}

// Specks of a picture can look like a letter, but not like three in a row.
bool has_word(std::string_view line) {
    // search_n passes the value 0 as the second argument, which is ignored here.
    const auto is_letter = [](char character, int) { return std::isalpha(character) != 0; };
    return !std::ranges::search_n(line, 3, 0, is_letter).empty();
}

// Two lookups: the interface colour gives an index into the palette, and that gives the RGB value
// seen on the desktop.
int interface_color(const builder::MasterPalette& palette, UiColor color) {
    return palette.colors[palette.ui_colors[to_int(color)]];
}

}  // namespace

Onlooker::Onlooker(const builder::MasterPalette& palette)
    : selected_colors_{interface_color(palette, UiColor::selected),
                       interface_color(palette, UiColor::selected_blink)} {
    // The text search compares with this font, so it must be loaded before the first look.
    load_default_font(font_data);
}

void Onlooker::find_window() {
    const Point corner = window_corner();
    const Point size = window_size();
    // At 640 x 480 the zoom is 2 and the picture 400 high, so it starts 40 below the corner. Only
    // the height is centred, so the width should be a multiple of 320.
    zoom_ = size.x / screen_width;
    left_ = corner.x;
    top_ = corner.y + (size.y - zoom_ * screen_height) / 2;
}

Picture Onlooker::picture() const {
    const int width = zoom_ * screen_width;
    const std::vector<int> pixels = desktop_pixels({left_, top_}, {width, zoom_ * screen_height});
    Picture picture;
    for (int y = 0; y < screen_height; ++y) {
        // Takes the top left pixel of each zoomed block. At zoom 2, x = 3 and y = 1 give index
        // 1286, which is row 2, column 6.
        for (int x = 0; x < screen_width; ++x) picture.push_back(pixels[zoom_ * (y * width + x)]);
    }
    return picture;
}

bool Onlooker::sees(std::string_view text) const {
    return find_text(numbered(picture()), text).has_value();
}

std::string Onlooker::selection() const {
    Page page;
    // Leaves only the selected entry, in either blink colour, as 1 on a background of 0.
    std::ranges::transform(picture(), page.begin(), [&](int color) {
        return color == selected_colors_[0] || color == selected_colors_[1];
    });
    std::istringstream lines(all_text(page));
    std::string words;
    for (std::string line; std::getline(lines, line);) {
        // Lines are joined without a space, which matters when comparing the result with a whole
        // text.
        if (has_word(line)) words += line;
    }
    return words;
}

testing::AssertionResult Onlooker::wait_until(const std::function<bool()>& condition) const {
    if (eventually(condition)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the window shows:\n" << all_text(numbered(picture()));
}

testing::AssertionResult Onlooker::wait_for(std::string_view text) const {
    return wait_until([&] { return sees(text); });
}

testing::AssertionResult Onlooker::wait_until_gone(std::string_view text) const {
    return wait_until([&] { return !sees(text); });
}

testing::AssertionResult Onlooker::select(std::string_view entry) const {
    constexpr int most_moves = 30;
    std::string last;
    for (int move = 0; move < most_moves; ++move) {
        std::string now;
        // An unchanged selection means that the last key has not taken effect yet. Waiting for a
        // new one keeps the cursor from running past the entry.
        const auto moved = wait_until([&] { return !(now = selection()).empty() && now != last; });
        if (!moved || now.find(entry) != std::string::npos) return moved;
        tap_keys({"Down"});
        last = now;
    }
    return testing::AssertionFailure() << "the cursor never came to " << entry;
}

}  // namespace keldrave::test
