// Plants and rocks.

#include "sample/art/props.h"

namespace keldrave::sample {

namespace {

// Balls of leaves, flecked with the shades next to their own.
Grid foliage(const std::vector<Oval>& clumps) {
    Grid picture;
    for (const Oval& clump : clumps) ball(picture, clump, pine, 4);
    // Only colours above pine[2] are darkened, so a fleck stays within the ramp and the clear
    // pixels around the leaves stay clear. Halving x makes the flecks two pixels wide.
    paint(picture, {0, 0, picture.width(), picture.height()}, [&](int x, int y) {
        const int color = picture.at(x, y);
        return color > pine[2] && noise(x / 2, y) < 0.14 ? color - 1 : clear;
    });
    return picture;
}

// A peak with a lit left face and a jagged ridge.
void crag(Grid& picture, Xy top, int half_width, int foot, Ramp ramp) {
    // The slopes bend halfway down, at slightly different heights and distances on the two sides,
    // so that the peak is not a plain triangle.
    polygon(picture,
            {{top.x - half_width, foot},
             {top.x - half_width / 2 - 1, (top.y + foot) / 2 - 2},
             top,
             {top.x + half_width / 2 + 2, (top.y + foot) / 2 - 1},
             {top.x + half_width, foot}},
            [&](int x, int y) {
                // The border between light and shade swings from 3 pixels right of the top to 1
                // pixel left of it and back, every 8 rows.
                const bool lit = x < top.x + std::abs(y % 8 - 4) - 1;
                // Two shades lighter in the top 7 rows and one darker in random patches. The sum
                // runs from 1 to 5, so the ramp never has to clamp it.
                return ramp[2 + lit + (y < top.y + 7) * 2 - (noise(x / 2, y / 3) < 0.12)];
            });
}

}  // namespace

Grid standing(const Grid& picture, Xy tiles, int shadow) {
    Grid result;
    // For {1, 2} the shadow is centred at (10, 36.5), 9 pixels to each side, and ends at the
    // bottom of the 40 rows. If `shadow` is `clear`, paint skips it and there is none.
    oval(result, {10.0 * tiles.x, 20.0 * tiles.y - 3.5, 10.0 * tiles.x - 1, 3.5}, shadow);
    return cropped(result.paste({}, outlined(picture)), {0, 0, 20 * tiles.x, 20 * tiles.y});
}

Grid fir() {
    Grid picture;
    picture.fill({8, 31, 4, 6}, wood[2]).fill({10, 31, 2, 6}, wood[1]);
    // The lowest tier comes first, and each one above covers the top of the last. The feet are at
    // 33, 26 and 19, the reaches 10, 9 and 7.
    for (int tier = 0; tier < 3; ++tier) {
        const int foot = 33 - 7 * tier;
        const int reach = 10 - tier - tier / 2;
        polygon(
            picture, {{10 - reach, foot}, {10, foot - 15 + tier}, {10 + reach, foot}},
            [&](int x, int y) { return pine[2 + (x < 12) + (x < 9) - (y + x % 2 >= foot - 1)]; });
    }
    return standing(picture, {1, 2}, grass[2]);
}

Grid oak() {
    Grid picture;
    // Above row 45 the trunk is in the shadow of the crown; below that it darkens from left to
    // right.
    polygon(picture, {{12, 57}, {16, 52}, {16, 36}, {24, 36}, {24, 52}, {28, 57}},
            [](int x, int y) { return wood[y < 45 ? 1 : 3 - (x > 18) - (x > 21)]; });
    picture.paste({}, foliage({{20, 16, 12, 10},
                               {10, 25, 9},
                               {30, 25, 9},
                               {13, 34, 10, 8},
                               {27, 34, 10, 8},
                               {19, 25, 10, 8}}));
    for (const Xy apple : {Xy{9, 26}, {24, 14}, {29, 31}, {17, 34}})
        picture.paste(apple, pixels({"qR", "Rr"}));
    return standing(picture, {2, 3}, grass[2]);
}

Grid bush() {
    return standing(foliage({{10, 8, 6, 5}, {6, 12, 5}, {14, 12, 5}}), {1, 1}, grass[2]);
}

Grid flowers() {
    Grid picture;
    // 'P' is not among the common letters, so each flower can bring its own petal colour.
    for (const auto& [at, petal] :
         {std::pair{Xy{2, 3}, white}, {{12, 6}, red[4]}, {{6, 12}, violet[5]}})
        picture.paste(at, pixels({".P.", "PyP", ".P.", ".gg", ".g."}, {{'P', petal}}));
    return cropped(picture, {0, 0, 20, 20});
}

Grid reeds() {
    Grid picture;
    for (const auto [x, top] : {Xy{4, 6}, {9, 2}, {14, 5}}) {
        stroke(picture, {{x, top}, {x, 17}, {x + 3, 11}}, 1, grass[1]);
        picture.fill({x, top, 2, 5}, wood[2]).fill({x, top, 1, 3}, wood[4]);
    }
    return cropped(picture, {0, 0, 20, 20});
}

Grid mountain() {
    Grid picture;
    // The farther peak goes first, so that the nearer one, whose foot is lower, overlaps it.
    crag(picture, {27, 14}, 12, 36, slate);
    crag(picture, {16, 3}, 15, 38, slate);
    return standing(picture, {2, 2}, grass[2]);
}

Grid hollow_rock() {
    Grid picture;
    crag(picture, {14, 20}, 13, 56, stone);
    crag(picture, {46, 16}, 13, 56, stone);
    crag(picture, {30, 2}, 24, 59, stone);
    // These ovals reach below row 60, where standing cuts them, which leaves an arch. The dark one
    // spans columns 21 to 38 and so fits the middle tile.
    oval(picture, {30, 58, 11, 19}, stone[5]);
    oval(picture, {30, 59, 9, 18}, ink);
    oval(picture, {30, 60, 4, 7}, gold[0]);
    return standing(picture, {3, 3}, grass[2]);
}

Grid boulder() {
    Grid picture;
    ball(picture, {9, 11, 7.5, 6.5}, slate, 3);
    ball(picture, {15, 15, 3.5, 3}, slate, 3);
    return standing(picture, {1, 1});
}

Grid crystals() {
    Grid picture;
    for (const auto [x, top] : {Xy{5, 8}, {15, 6}, {10, 1}}) {
        // The left half is lightest, the middle column one shade darker and the right half two;
        // above row 8 all of them gain one.
        polygon(picture, {{x - 2, 18}, {x - 3, top + 4}, {x, top}, {x + 3, top + 4}, {x + 2, 18}},
                [&, x = x](int px, int y) { return teal[2 + (px <= x) + (px < x) + (y < 8)]; });
    }
    return standing(picture, {1, 1}, teal[1]);
}

Grid spring() {
    Grid picture;
    ball(picture, {10, 12, 9, 6.5}, slate, 3);
    oval(picture, {10, 11, 7, 4}, teal[3]);
    oval(picture, {10, 11, 4, 2}, teal[4]);
    picture = standing(picture, {1, 1});
    // The jet is pasted after standing has drawn the outline, so it gets none. Its 'w' replaces
    // the usual white.
    return picture.paste({7, 2}, pixels({".w.w.w.", "w.www.w", "..www..", "w..w..w", "...w...",
                                         "...w...", "...w...", "...w...", "..www.."},
                                        {{'w', teal[5]}}));
}

}  // namespace keldrave::sample
