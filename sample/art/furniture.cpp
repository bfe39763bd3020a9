// The inside of the inn.

#include "sample/art/props.h"

namespace keldrave::sample {

Grid window() {
    Grid picture;
    picture.fill({3, 1, 14, 14}, wood[3]);
    paint(picture, {4, 2, 12, 12}, [](int x, int y) {
        // Rows 2 to 10 are sky, blending from 0.2 to 1, and the rows below are sea. The frame's
        // bars are drawn over the view afterwards.
        return y > 10 ? sea[2] : blend({sea[4], red[5]}, y / 10.0, x, y);
    });
    picture.fill({9, 1, 2, 14}, wood[3]).fill({3, 7, 14, 1}, wood[3]).fill({2, 14, 16, 2}, wood[4]);
    return standing(picture, {1, 1});
}

Grid shelves() {
    constexpr Ramp jars[] = {red, teal, gold, sea, violet, grass};
    Grid picture;
    picture.fill({1, 6, 38, 32}, wood[3]).fill({3, 8, 34, 28}, wood[0]);
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int top = 16 + 10 * shelf;
        for (int jar = 0; jar < 5; ++jar) {
            const double x = 7 + 6.5 * jar;
            // Starting two colours later on each shelf keeps jars that stand above each other
            // different: the first column is red, gold, violet. The 6 has to match the length of
            // `jars`.
            ball(picture, {x, top - 2.5, 2.6, 3}, jars[(jar + 2 * shelf) % 6], 3);
            oval(picture, {x, top - 6.0, 1.2}, sand[4]);
        }
        // The board follows the jars and trims their round bottoms, which reach slightly below
        // `top`.
        picture.fill({1, top, 38, 2}, wood[4]);
    }
    return standing(picture, {2, 2});
}

Grid hearth() {
    Grid picture;
    paint(picture, {3, 0, 34, 38}, [](int x, int y) {
        // Bricks are 8 wide and 4 high. `y / 4 * 4` isn't the same as y: it rounds down, which
        // shifts the joints by 4 pixels per course.
        return y % 4 == 3 || (x + y / 4 * 4) % 8 == 0 ? red[0]
                                                      : red[1 + (noise(x / 4, y / 4) < 0.7)];
    });
    picture.fill({1, 13, 38, 3}, wood[4]).fill({1, 16, 38, 1}, wood[1]);
    // This oval reaches down to about row 48. The crop at the end cuts it off at row 39.
    oval(picture, {20, 34, 11, 14}, ink);
    // One flame shape is drawn at three sizes, from the outside in. They share the base in row 36,
    // with tips in rows 21, 25 and 31, and the logs then cover the base.
    for (const auto& [size, color] : {std::pair{8, red[3]}, {6, gold[3]}, {3, gold[5]}}) {
        polygon(picture,
                {{20 - size, 36},
                 {21 - size, 36 - size},
                 {18, 37 - size},
                 {21, 37 - 2 * size},
                 {23, 37 - size},
                 {19 + size, 35 - size},
                 {20 + size, 36}},
                color);
    }
    picture.fill({12, 35, 16, 2}, wood[2]).fill({1, 37, 38, 2}, slate[3]);
    return standing(cropped(picture, {0, 0, 40, 39}), {2, 2});
}

Grid barrel() {
    Grid picture;
    ball(picture, {10, 11, 7.5, 8}, wood, 3);
    // `y / 15` is 0 for the upper hoop and 1 for the lower, which makes the lower one start a
    // pixel further in and span 12 instead of 14, following the barrel's curve.
    for (const int y : {9, 15}) picture.fill({3 + y / 15, y, 14 - y / 15 * 2, 1}, slate[2]);
    oval(picture, {10, 5, 6, 3}, wood[1]);
    oval(picture, {10, 5, 5, 2}, wood[4]);
    return standing(picture, {1, 1}, wood[2]);
}

Grid table() {
    Grid picture;
    picture.fill({6, 12, 3, 6}, wood[1]).fill({31, 12, 3, 6}, wood[1]);
    // The front edge comes after the legs and covers their first two rows.
    picture.fill({2, 3, 36, 9}, wood[5]).fill({2, 12, 36, 2}, wood[2]);
    oval(picture, {13, 7, 6, 3}, slate[5]);
    ball(picture, {13, 6, 3.5, 2.5}, gold, 2);
    picture.paste({25, 3}, pixels({"wwww..", "BBBbBB", "BBBb.B", "BBBbBB", "bbbb.."}));
    return standing(picture, {2, 1}, wood[2]);
}

Grid bed() {
    Grid picture;
    picture.fill({1, 2, 18, 36}, wood[2])
        .fill({1, 2, 18, 2}, wood[4])
        .fill({2, 7, 16, 12}, slate[4]);
    ball(picture, {10, 11, 6.5, 3.5}, slate, 5);
    paint(picture, {2, 18, 16, 16},
          [](int x, int y) { return sea[2 + ((x + 2) / 4 + y / 4) % 2]; });
    picture.fill({2, 16, 16, 3}, white).fill({1, 34, 18, 2}, wood[4]);
    return standing(picture, {1, 2});
}

Grid rug() {
    Grid picture;
    int ring = 0;
    // Ovals shrink inwards, so the largest must come first. Repeating red[2] makes one band of
    // double width, and the smaller step in height keeps the rug's flat shape.
    for (const int color : {red[1], gold[2], red[2], red[2], sand[4], teal[2], red[2]}) {
        oval(picture, {30, 20, 29 - 3.0 * ring, 18 - 2.3 * ring}, color);
        ++ring;
    }
    return cropped(picture, {0, 0, 60, 40});
}

}  // namespace keldrave::sample
