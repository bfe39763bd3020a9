/*
 * Draws two kinds of text as pictures: large gilded words from strokes, and small lines from a
 * bitmap font. logo() scales the strokes of each letter in `alphabet`, draws them into one plain
 * shape and then derives the gold shading, the outline and the shadow from that shape. caption()
 * needs no such table and reads its glyphs from the bytes passed in. Both leave a margin, because
 * outlines need free pixels around the letters.
 */
#include "sample/art/lettering.h"

namespace keldrave::sample {

namespace {

constexpr int letter_height = 20;

// Points are in units where a letter is 20 high, with the origin at the top left. A stroke is a
// line through its points, and the short ones are serifs.
struct Letter {
    int width;
    std::vector<std::vector<Xy>> strokes;
};

// clang-format off
const std::map<char, Letter> alphabet = {
    {' ', {4, {}}},
    {'A', {16, {{{1, 20}, {8, 0}, {15, 20}}, {{4, 14}, {12, 14}}, {{0, 20}, {3, 20}},
                {{13, 20}, {16, 20}}}}},
    {'D', {14, {{{2, 0}, {2, 20}}, {{0, 0}, {8, 0}, {12, 3}, {14, 8}, {14, 12}, {12, 17}, {8, 20},
                {0, 20}}}}},
    {'E', {12, {{{2, 0}, {2, 20}}, {{0, 0}, {12, 0}, {12, 3}}, {{2, 10}, {8, 10}},
                {{0, 20}, {12, 20}, {12, 17}}}}},
    {'F', {12, {{{2, 0}, {2, 20}}, {{0, 0}, {12, 0}, {12, 3}}, {{2, 10}, {8, 10}},
                {{0, 20}, {4, 20}}}}},
    {'H', {15, {{{2, 0}, {2, 20}}, {{13, 0}, {13, 20}}, {{2, 10}, {13, 10}}, {{0, 0}, {4, 0}},
                {{11, 0}, {15, 0}}, {{0, 20}, {4, 20}}, {{11, 20}, {15, 20}}}}},
    {'I', {4, {{{2, 0}, {2, 20}}, {{0, 0}, {4, 0}}, {{0, 20}, {4, 20}}}}},
    {'L', {12, {{{2, 0}, {2, 20}}, {{0, 0}, {4, 0}}, {{0, 20}, {12, 20}, {12, 16}}}}},
    {'M', {20, {{{2, 20}, {2, 0}, {10, 14}, {18, 0}, {18, 20}}, {{0, 0}, {2, 0}}, {{18, 0}, {20, 0}},
                {{0, 20}, {4, 20}}, {{16, 20}, {20, 20}}}}},
    {'N', {15, {{{2, 20}, {2, 0}, {13, 20}, {13, 0}}, {{0, 0}, {2, 0}}, {{11, 0}, {15, 0}},
                {{0, 20}, {4, 20}}}}},
    {'P', {13, {{{2, 0}, {2, 20}}, {{0, 0}, {9, 0}, {12, 2}, {13, 5}, {12, 9}, {9, 11}, {2, 11}},
                {{0, 20}, {4, 20}}}}},
    {'T', {14, {{{7, 0}, {7, 20}}, {{0, 3}, {0, 0}, {14, 0}, {14, 3}}, {{5, 20}, {9, 20}}}}},
};
// clang-format on

}  // namespace

// The word may use only characters found in `alphabet`; at() throws std::out_of_range for others,
// including lower case.
Grid logo(std::string_view word, int height) {
    const int pen = height / 5 + 1;
    const int margin = pen / 2 + 3;
    Grid shape;
    int left = margin;
    for (const char character : word) {
        const Letter& letter = alphabet.at(character);
        // Copied on purpose, as the points are scaled in place and the alphabet is constant.
        for (std::vector<Xy> points : letter.strokes) {
            for (Xy& point : points) {
                // Multiplying before dividing matters with whole numbers, since 13 / 20 alone
                // would be 0.
                point = {left + point.x * height / letter_height,
                         margin + point.y * height / letter_height};
            }
            stroke(shape, points, pen, ink);
        }
        // At height 32 the pen is 7, so a T advances by 22 + 7 + 2 = 31 pixels.
        left += letter.width * height / letter_height + pen + 2;
    }

    Grid gilded;
    paint(gilded, {0, 0, shape.width(), shape.height()}, [&](int x, int y) {
        // Edges are found in `shape`, which stays unchanged while `gilded` is filled. The upper
        // edge is tested first, so a pixel on both an upper and a right edge turns light.
        if (shape.at(x, y) == clear) return clear;
        if (shape.at(x, y - 1) == clear) return gold[5];
        if (shape.at(x, y + 1) == clear || shape.at(x + 1, y) == clear) return gold[1];
        return blend({gold[5], gold[4], gold[3], gold[2]}, 1.0 * y / shape.height(), x, y);
    });
    // The shadow grows by two outlines just as the gilded word does, so the offset alone decides
    // how much shows at the lower right.
    const Grid shadow = moved(outlined(outlined(shape)), {1, 2});
    return Grid(shadow).paste({}, outlined(outlined(gilded, red[1])));
}

Grid caption(const Bytes& font, std::string_view text, int color) {
    constexpr int size = 8;
    Grid picture;
    paint(picture, {0, 0, size * static_cast<int>(text.size()), size},
          [&](int x, int y) { return (font[size * text[x / size] + x % size] >> y & 1) * color; });
    return outlined(moved(picture, {1, 1}));
}

}  // namespace keldrave::sample
