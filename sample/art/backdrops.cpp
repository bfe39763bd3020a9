// Pictures that fill the screen: the title, the ending and the scenes of battles.

#include <cmath>

#include "sample/art/lettering.h"
#include "sample/art/monsters.h"
#include "sample/art/props.h"

namespace keldrave::sample {

namespace {

constexpr int width = 320;
constexpr int height = 200;
constexpr int horizon = 140;  // of the sea
constexpr Xy lighthouse_at = {246, 34};
// Adding 30 and 30 reaches the middle of the dark panes that lighthouse() draws, which gives {276,
// 64}. The beam and the glow in homecoming() start here, so a change to the lamp room in
// lighthouse() needs a matching change to these offsets.
constexpr Xy lamp = {lighthouse_at.x + 30, lighthouse_at.y + 30};

void bands(Grid& picture, int top, int bottom, const std::vector<int>& colors) {
    // The position in the blend runs from 0 at `top` to just under 1 in the last row; for rows 0
    // to 140, row 70 gives 0.5. Multiplying by 1.0 first keeps the division from being cut to a
    // whole number.
    paint(picture, {0, top, width, bottom - top},
          [&](int x, int y) { return blend(colors, 1.0 * (y - top) / (bottom - top), x, y); });
}

// Calls `draw` for `count` places strewn over the area.
void strew(Area area, int count, const std::function<void(Xy, int)>& draw) {
    // The count also goes into the noise, so changing it moves the places already there instead of
    // just adding some. An area one row high keeps them on its top row, as any noise below 1 is
    // cut to 0; cavern() lines up its dripstones that way.
    for (int i = 0; i < count; ++i) {
        draw({area.x + static_cast<int>(noise(i, count, 1) * area.width),
              area.y + static_cast<int>(noise(i, count, 2) * area.height)},
             i);
    }
}

// Rolling land from about row `top` downwards, with a lighter crest.
void hills(Grid& picture, int top, double swell, int color) {
    // The two sines add up to at most 4/3, so a swell of 7 at row 66 keeps the crest between about
    // rows 57 and 75. `top` also shifts the phase, which gives two ranges different outlines. The
    // crest uses `color + 1`, so callers pass a shade that has a lighter one right after it.
    paint(picture, {0, 0, width, height}, [&](int x, int y) {
        const double crest =
            top + swell * (std::sin(x / 37.0 + top) + std::sin(x / 17.0 + 2 * top) / 3);
        return y < crest ? clear : y < crest + 2 ? color + 1 : color;
    });
}

// Draws the same three puffs twice, first in shadow and then in light two pixels further up and
// left. The shadow stays visible as a rim at the lower right, which needs this order.
void cloud(Grid& picture, Xy at, int shadow, int light) {
    for (const int lift : {0, 2}) {
        for (const Oval puff : {Oval{0, 0, 26, 4}, {-8, -4, 11, 6}, {8, -3, 9, 4}}) {
            oval(picture,
                 {at.x + puff.x - lift, at.y + puff.y - lift, puff.x_radius, puff.y_radius},
                 lift == 0 ? shadow : light);
        }
    }
}

void stars(Grid& picture, int bottom) {
    // `bottom` is both the height of the sky and the number of stars, so a taller sky gets more of
    // them. With 105, nine are the large kind, from i = 0, 12 and so on up to 96.
    strew({0, 0, width, bottom}, bottom, [&](Xy at, int i) {
        if (i % 12 == 0)
            picture.paste(at, pixels({".3.", "3w3", ".3."}));
        else
            picture.set(at, i % 3 == 0 ? slate[5] : night[5]);
    });
}

// Ripples, which glitter below a light at `light_x`.
void waves(Grid& picture, int ripple, int light_x, int glitter) {
    // The noise is taken per cell, and cells widen from 4 pixels at the horizon to 12 in the last
    // row, which makes near ripples longer. The limit for glitter rises with the distance from
    // `light_x`, but more slowly further down: noise of up to 1 can glitter within about 10 pixels
    // of it at the horizon and 51 at the bottom. Glitter needs more than 0.3 and a ripple less
    // than 0.07, so the two never compete.
    paint(picture, {0, horizon, width, height - horizon}, [&](int x, int y) {
        const int depth = y - horizon;
        const double chance = noise((x + 7 * y) / (4 + depth / 7), y);
        if (y % 2 == 0 && chance > 0.3 + std::abs(x - light_x) / (14.0 + depth)) return glitter;
        return chance < 0.07 ? ripple : clear;
    });
}

void headland(Grid& picture) {
    Grid cliff;
    polygon(cliff, {{206, 200}, {218, 180}, {222, 163}, {232, 150}, {320, 144}, {320, 200}},
            [](int x, int y) {
                if (y < 158 + std::abs(x % 14 - 7) / 2) return pine[y < 154 ? 3 : 2];
                // Blocks are 9 columns wide and 11 rows high. The whole-number division in `x / 9
                // * 5` moves the joints up 5 rows from one column of blocks to the next, so they
                // don't line up.
                const int ledge = (y + x / 9 * 5) / 11;
                // Three conditions add up to a shade from 0 to 3: off the seam, a random lighter
                // block, and lit above the diagonal x + y = 400. In row 160 the lit part ends at
                // column 239.
                return stone[(x % 9 == 0 ? 0 : 1) + (noise(x / 9, ledge) < 0.55) + (x < 400 - y)];
            });
    picture.paste({}, outlined(cliff)).paste(lighthouse_at, lighthouse());
}

Grid title(const Bytes& font) {
    Grid picture;
    bands(picture, 0, horizon, {night[0], night[1], night[2], night[3], violet[2], skin[1]});
    stars(picture, 105);
    // The halo starts 34 pixels from the moon's centre, just inside its radius of 36, and has
    // faded out at 56. The moon is drawn afterwards and covers the inner edge.
    paint(picture, {140, 0, 130, 120}, [](int x, int y) {
        return blend({night[4], night[3], clear}, (std::hypot(x - 206, y - 52) - 34) / 22, x, y);
    });
    oval(picture, {206, 52, 36}, sand[5]);
    for (const Oval crater : {Oval{192, 30, 5, 4}, {222, 74, 6, 5}, {186, 68, 4}, {216, 25, 3}})
        oval(picture, crater, sand[4]);
    cloud(picture, {190, 118}, violet[1], violet[3]);
    bands(picture, horizon, height, {night[3], night[2], night[1]});
    waves(picture, night[4], 190, sand[4]);
    headland(picture);
    picture.paste({166, 24}, great_moth(true));

    picture.paste({12, 14}, logo("THE", 13));
    picture.paste({9, 34}, logo("LAMP", 32));
    picture.paste({10, 78}, logo("THIEF", 30));
    return picture.paste({38, 166}, caption(font, "Press Enter", gold[4]));
}

Grid fishing_boat(int size, Ramp sail) {
    Grid picture;
    // Boats are designed in tenths of `size`, with one pixel kept free for the outline. For size
    // 16, at(10, 8) is {17, 13}.
    const auto at = [&](int x, int y) { return Xy{1 + x * size / 10, 1 + y * size / 10}; };
    polygon(picture, {at(5, 0), at(9, 8), at(5, 8)}, sail[4]);
    polygon(picture, {at(5, 1), at(5, 8), at(1, 8)}, sail[3]);
    stroke(picture, {at(5, 0), at(5, 9)}, 1, wood[1]);
    polygon(picture, {at(0, 9), at(11, 9), at(9, 11), at(1, 11)}, wood[2]);
    // The light is filled in after outlining, so it gets no dark rim, and it stays 2 x 2 at any
    // size.
    return outlined(picture).fill({at(10, 8).x, at(10, 8).y, 2, 2}, gold[5]);
}

Grid homecoming(bool with_moth) {
    Grid picture;
    bands(picture, 0, horizon, {night[1], night[2], night[3], violet[2], skin[1], red[4]});
    stars(picture, 80);
    cloud(picture, {60, 112}, skin[1], red[4]);
    // The beam's axis sinks one row in 14 pixels and its half width grows from 8 to almost 39 at
    // the left edge. Colour fades both away from the axis and with distance: on the axis at x = 0
    // the blend has reached 276 / 480, or 0.575.
    paint(picture, {0, 0, lamp.x, horizon}, [](int x, int y) {
        const double off_axis =
            std::abs(y - lamp.y - (lamp.x - x) / 14.0) / (8 + (lamp.x - x) / 9.0);
        return blend({gold[5], gold[4], gold[3], clear}, off_axis * 0.8 + (lamp.x - x) / 480.0, x,
                     y);
    });
    bands(picture, horizon, height, {violet[2], night[3], night[2]});
    waves(picture, night[5], 196, gold[3]);
    // Larger boats are pasted later and reach lower, their hulls ending near rows 142, 144, 148
    // and 152, so they look nearer.
    picture.paste({14, 124}, fishing_boat(16, sand)).paste({100, 121}, fishing_boat(20, teal));
    picture.paste({50, 119}, fishing_boat(26, sand)).paste({140, 112}, fishing_boat(36, red));
    headland(picture);
    // The glow has to follow headland(), whose lighthouse would otherwise cover it.
    oval(picture, {1.0 * lamp.x, 1.0 * lamp.y, 10, 9}, gold[4]);
    oval(picture, {1.0 * lamp.x, 1.0 * lamp.y, 6}, white);
    if (with_moth) picture.paste({168, 4}, great_moth(false));
    return picture;
}

Grid the_end(const Bytes& font) {
    Grid picture = homecoming(false);
    picture.paste({18, 12}, logo("THE END", 26));
    return picture.paste({8, 176}, caption(font, "Thanks for playing!", gold[5]));
}

Grid meadow() {
    Grid picture;
    bands(picture, 0, 80, {sea[3], sea[4], sea[5], red[5]});
    for (const Xy at : {Xy{50, 44}, {180, 36}, {270, 52}}) cloud(picture, at, skin[4], white);
    // Layers go from far to near, and each starts before the one behind it ends: this crest stays
    // above row 76 while the sky reaches 80, and the next stays above 86 while the grass starts at
    // 92.
    hills(picture, 66, 7, teal[2]);
    hills(picture, 80, 4, pine[3]);
    bands(picture, 92, height, {grass[4], grass[3], grass[3], grass[2]});
    for (const int x : {-6, 10, 24, 92, 106, 196, 262, 278, 300})
        picture.paste({x, 58 + x % 3}, fir());
    picture.paste({44, 42}, oak()).paste({150, 79}, bush()).paste({216, 80}, bush());
    strew({0, 102, width, 96}, 90, [&](Xy at, int i) {
        // Places end at row 197, so even a daisy, three rows high, fits above the bottom edge.
        const Art tuft = {"T.T.T", ".TTT."};
        const Art daisy = {".w.", "wyw", ".w."};
        picture.paste(at, pixels(i % 7 == 0 ? daisy : tuft, {{'T', grass[at.y < 170 ? 2 : 1]}}));
    });
    return picture;
}

// Hanging from the roof when `length` is positive, otherwise growing from the floor.
void dripstone(Grid& picture, Xy root, int length, int shade) {
    // The absolute value gives both kinds the same proportions: a length of 30 or -30 makes a half
    // width of 9. A negative length simply puts the tip above the root.
    const int half = 4 + std::abs(length) / 6;
    polygon(picture, {{root.x - half, root.y}, {root.x, root.y + length}, {root.x + half, root.y}},
            [&](int x, int) { return stone[shade + (x < root.x - 1)]; });
}

Grid cavern() {
    Grid picture;
    bands(picture, 0, 84, {stone[0], night[1], night[2], teal[0], teal[1]});
    // `%` applies to `i * 7` before the sum, so lengths run from 30 to 65 in a scattered order.
    strew({0, 0, width, 1}, 26, [&](Xy at, int i) { dripstone(picture, at, 30 + i * 7 % 36, 1); });
    strew({0, 84, width, 1}, 14,
          [&](Xy at, int i) { dripstone(picture, at, -12 - i * 11 % 26, 1); });
    bands(picture, 84, 100, {teal[2], teal[1]});
    strew({0, 85, width, 10}, 30, [&](Xy at, int) { picture.fill({at.x, at.y, 6, 1}, teal[3]); });
    hills(picture, 97, 3, stone[3]);
    bands(picture, 106, height, {stone[3], stone[3], stone[2], stone[1]});
    strew({0, 0, width, 1}, 11, [&](Xy at, int i) { dripstone(picture, at, 16 + i * 13 % 28, 2); });
    strew({0, 108, width, 90}, 44, [&](Xy at, int i) {
        ball(picture, {1.0 * at.x, 1.0 * at.y, 2.0 + i % 3, 1.0 + i % 2}, stone, 3);
    });
    for (const Xy at : {Xy{6, 86}, {20, 90}, {150, 84}, {204, 88}, {296, 86}, {4, 172}})
        picture.paste(at, crystals());
    return picture;
}

}  // namespace

// title() and the_end() read the glyphs from game.font, so the font has to be in place before this
// call.
void add_backdrops(GameBuilder& game) {
    game.backdrop(backdrop_id::title).picture = title(game.font);
    game.backdrop(backdrop_id::meadow).picture = meadow();
    game.backdrop(backdrop_id::cave).picture = cavern();
    game.backdrop(backdrop_id::homecoming).picture = homecoming(false);
    game.backdrop(backdrop_id::homecoming_with_moth).picture = homecoming(true);
    game.backdrop(backdrop_id::the_end).picture = the_end(game.font);
}

}  // namespace keldrave::sample
