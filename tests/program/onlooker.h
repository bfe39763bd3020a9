// Reads the real program's window from the X server's side, as a player would.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "gamebuilder/graphics.h"

namespace keldrave::test {

// The game's 320 x 200 pixels, as 0xRRGGBB.
using Picture = std::vector<int>;

class Onlooker {
public:
    // The game must use the built-in font.
    explicit Onlooker(const builder::MasterPalette& palette);

    // Looks where the window is now. Once it fills the desktop, the picture is in the middle.
    void find_window();

    Picture picture() const;
    bool sees(std::string_view text) const;

    // The words that have the colour of a selected entry.
    std::string selection() const;

    // A failure tells what text was on the screen instead.
    testing::AssertionResult wait_until(const std::function<bool()>& condition) const;
    testing::AssertionResult wait_for(std::string_view text) const;
    testing::AssertionResult wait_until_gone(std::string_view text) const;

    // Taps the down arrow, waiting each time for the cursor to move, until it is on the entry.
    testing::AssertionResult select(std::string_view entry) const;

private:
    std::array<int, 2> selected_colors_;
    int left_ = 0;
    int top_ = 0;
    int zoom_ = 1;
};

}  // namespace keldrave::test
