// What attacks look like: three frames of 50 x 50 each.

#include <cmath>
#include <numbers>

#include "sample/art/paint.h"

namespace keldrave::sample {

namespace {

// `turns` is the angle, with 1 for a full circle.
Xy around(Xy centre, double radius, double turns) {
    // Rows count downwards, so growing `turns` go clockwise on the screen: a quarter turn is
    // straight below the centre. Rounding, unlike cutting off, treats both sides of the centre
    // alike.
    const double angle = 2 * std::numbers::pi * turns;
    return {centre.x + static_cast<int>(std::lround(radius * std::cos(angle))),
            centre.y + static_cast<int>(std::lround(radius * std::sin(angle)))};
}

// Tips and notches alternate, starting with a tip to the right. Four points make eight corners, an
// eighth of a turn apart.
void star(Grid& picture, Xy centre, double radius, int points, int color) {
    std::vector<Xy> corners(2 * points);
    for (int i = 0; i < 2 * points; ++i)
        corners[i] = around(centre, i % 2 == 0 ? radius : radius / 2.6, 0.5 * i / points);
    polygon(picture, corners, color);
}

Grid blow(int frame) {
    Grid picture;
    star(picture, {25, 30}, 9 + 4 * frame, 7, gold[3]);
    star(picture, {25, 30}, 6 + 2 * frame, 7, white);
    return outlined(picture, red[3]);
}

Grid flames(int frame) {
    Grid picture;
    int size = 15;
    for (const int color : {red[3], gold[2], gold[4], white}) {
        // Layers of size 15, 11, 7 and 3 are drawn from the outside in, and each oval ends at row
        // 46, so the fire keeps its base.
        oval(picture, {25, 46 - 0.7 * size, 1.0 * size, 0.7 * size}, color);
        for (const int tongue : {-1, 0, 1}) {
            const int x = 25 + tongue * size / 2;
            // The middle tongue is taller than those beside it. The noise depends on tongue and
            // frame but not on the layer, so the layers flicker together, while the tips sway from
            // -2 to 2 pixels over the frames.
            const int height = static_cast<int>(size * (2.3 - 0.5 * tongue * tongue) +
                                                size * 0.6 * noise(tongue, frame));
            const int root = 46 - 2 * size / 3;
            polygon(
                picture,
                {{x - size / 2, root}, {x + 2 * (frame - 1), 46 - height}, {x + size / 2, root}},
                color);
        }
        size -= 4;
    }
    return picture;
}

Grid bubbles(int frame) {
    Grid picture;
    for (int i = 0; i < 7; ++i) {
        const Xy at = around({25, 28}, 7 + 3 * frame + i % 2 * 2, i / 7.0 + frame / 20.0);
        const Oval bubble = {1.0 * at.x, 1.0 * at.y, 3.5 + i % 3};
        // A disc one pixel wider goes underneath and remains as a pale rim.
        oval(picture, {bubble.x, bubble.y, bubble.x_radius + 1}, sea[5]);
        ball(picture, bubble, sea, 4);
        picture.fill({at.x - 2, at.y - 2, 2, 1}, white);
    }
    return picture;
}

Grid sparkles(int frame) {
    Grid picture;
    for (int i = 0; i < 6; ++i) {
        // The ring turns and rises 4 pixels per frame, and the sizes 4, 5 and 6 pass from star to
        // star.
        const Xy at = around({20, 32 - 4 * frame}, 12, i / 6.0 + frame / 15.0);
        star(picture, at, 4 + (i + frame) % 3, 4, i % 2 == 0 ? white : teal[5]);
    }
    return outlined(picture, teal[3]);
}

Grid dust(int frame) {
    Grid picture;
    for (int i = 0; i < 24; ++i) {
        // The puffs form a spiral of about two and a half turns. Advancing by a ninth of a turn
        // per frame moves it by exactly one puff's angle.
        const Xy at = around({25, 27}, 3 + 0.7 * i, i / 9.0 + frame / 9.0);
        ball(picture, {1.0 * at.x, 1.0 * at.y, 1.5 + i % 3}, i % 4 == 0 ? gold : violet, 5);
    }
    return picture;
}

}  // namespace

void add_effects(GameBuilder& game) {
    const auto add = [&](int id, Grid (*frame)(int)) {
        // Frames are numbered 0 to 2, and the sizes and offsets in the functions above count on
        // that range.
        add_sprite(game, SpriteKind::attack, id, {frame(0), frame(1), frame(2)});
    };
    add(effect::blow, blow);
    add(effect::flames, flames);
    add(effect::bubbles, bubbles);
    add(effect::sparkles, sparkles);
    add(effect::dust, dust);
}

}  // namespace keldrave::sample
