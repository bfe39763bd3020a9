// Pixels written as text, so that a test shows the picture it expects. A pixel is a hexadecimal
// digit, "." for 0, or "?" for anything above 15.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/video/sprite.h"

namespace keldrave::test {

using Art = std::vector<std::string>;

constexpr std::string_view art_digits = ".123456789abcdef?";

inline Art art_of(const SpriteFrame& frame) {
    Art art(frame.height);
    for (int i = 0; i < std::ssize(frame.image); ++i) {
        art[i / frame.width] += art_digits[std::min<int>(frame.image[i], 16)];
    }
    return art;
}

inline Art art_at(int x, int y, int width, int height, int page = draw_page) {
    SpriteFrame part{width, height};
    for (int i = 0; i < width * height; ++i) {
        part.image.push_back(video_pages[page][pixel_index(x + i % width, y + i / width)]);
    }
    return art_of(part);
}

inline SpriteFrame frame_of(const Art& art) {
    SpriteFrame frame{static_cast<int>(art[0].size()), static_cast<int>(art.size())};
    for (const std::string& row : art) {
        for (const char digit : row) frame.image.push_back(art_digits.find(digit));
    }
    return frame;
}

inline int pixels_set(int page = draw_page) {
    return page_size - static_cast<int>(std::ranges::count(video_pages[page], 0));
}

}  // namespace keldrave::test
