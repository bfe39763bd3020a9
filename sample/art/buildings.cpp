// Houses and other things that people built outdoors.

#include "sample/art/props.h"

namespace keldrave::sample {

namespace {

// 12 x 18.
void door(Grid& picture, Xy corner) {
    const auto [left, top] = corner;
    // The dark frame reaches one pixel past the door at the sides and above, so callers need to
    // leave that much room.
    oval(picture, {left + 6.0, top + 5.0, 7, 6}, wood[0]);
    picture.fill({left - 1, top + 5, 14, 13}, wood[0]);
    oval(picture, {left + 6.0, top + 5.0, 6, 5}, wood[3]);
    // Each fourth column is a darker gap between planks, counted from the door's own edge so that
    // it looks the same anywhere. `left = left` makes an ordinary variable, because not every
    // compiler lets a lambda capture a structured binding.
    paint(picture, {left, top + 4, 12, 14},
          [&, left = left](int x, int) { return wood[(x - left) % 4 == 3 ? 2 : 3]; });
    picture.fill({left + 9, top + 10, 2, 2}, gold[4]);
}

// 10 x 10.
void lit_window(Grid& picture, Xy corner) {
    const auto [left, top] = corner;
    picture.fill({left, top, 10, 10}, wood[1]).fill({left + 1, top + 1, 8, 8}, gold[3]);
    picture.fill({left + 1, top + 1, 8, 3}, gold[4]);
    // The bars come last, since the panes would cover them.
    picture.fill({left + 4, top, 1, 10}, wood[1]).fill({left, top + 4, 10, 1}, wood[1]);
}

int masonry(int x, int y) {
    // A course is 4 rows: a light top row, two plain ones and a row of mortar. Upright joints are
    // 10 pixels apart and shift by 5 per course, at x = 0 and 10 in the first and x = 5 and 15 in
    // the second. The pattern depends on the position in the picture, not in the painted area.
    return y % 4 == 3 || (x + y / 4 * 5) % 10 == 0 ? slate[2] : slate[y % 4 == 0 ? 4 : 3];
}

void roof(Grid& picture, Area area, Ramp ramp) {
    const auto [left, top, width, height] = area;
    const int eaves = top + height;
    const int slant = height / 5;
    polygon(
        picture,
        {{left, eaves}, {left + slant, top}, {left + width - slant, top}, {left + width, eaves}},
        [&, top = top](int x, int y) {
            // Shingles are 5 x 5 with a dark seam below and at one side, shifted by 2 columns per
            // course. The ridge and the eaves are tested first, so the seams don't break them.
            const int row = (y - top) % 5;
            if (y < top + 2) return ramp[4];
            if (y >= eaves - 1) return ramp[0];
            return ramp[row == 4 || (x + (y - top) / 5 * 2) % 5 == 0 ? 2 : 3];
        });
}

// Lit from the left like a cylinder, in red and white bands.
void tower(Grid& picture, const std::vector<Xy>& corners, int middle, int radius, int band) {
    polygon(picture, corners, [&](int x, int y) {
        // `across` runs from about -10 at the left edge to 10 at the right, whatever the radius.
        // It adds one step of shadow at the far left, one right of the middle and a second near
        // the right edge. For the lighthouse, x = 40 gives 100 / 19 = 5, which is one step.
        const int across = 10 * (x - middle) / radius;
        const int shadow = (across > 1) + (across > 5) + (across < -7);
        // Subtracting up to 100 / 40 = 2 rows makes the bands hang lower at the edges than in the
        // middle, which makes the tower look round.
        return (y - across * across / 40) / band % 2 == 0 ? slate[5 - shadow] : red[3 - shadow];
    });
}

}  // namespace

Grid house(int tiles_wide, Ramp roof_colors) {
    const int width = 20 * tiles_wide;
    Grid picture;
    picture.fill({4, 46, width - 8, 33}, sand[5]).fill({4, 46, width - 8, 5}, sand[3]);
    paint(picture, {4, 72, width - 8, 7}, masonry);
    for (const int x : {4, width - 6}) picture.fill({x, 46, 2, 26}, wood[2]);
    for (int tile = 0; tile < tiles_wide; ++tile) {
        // The middle tile is left for the door, so an odd width puts the door at the centre of the
        // gap.
        if (tile == tiles_wide / 2) continue;
        // A window is centred in its tile, but those at the ends move 4 pixels inwards, as the
        // wall is inset there. Five tiles give windows at 9, 25, 65 and 81.
        const int x = 20 * tile + 5 + (tile == 0) * 4 - (tile == tiles_wide - 1) * 4;
        lit_window(picture, {x, 55});
        picture.paste({x, 64}, pixels({"gRgGwgGRgg", "NNNNNNNNNN", "nnnnnnnnnn"}));
    }
    door(picture, {width / 2 - 6, 61});
    // The roof comes after the wall and covers its first row, and the chimney comes after the roof
    // to stand in front of it.
    roof(picture, {1, 16, width - 2, 31}, roof_colors);
    paint(picture, {width - 19, 9, 7, 14}, masonry);
    picture.fill({width - 20, 7, 9, 2}, slate[2]);
    return standing(picture, {tiles_wide, 4});
}

Grid inn() {
    const Grid sign = pixels({"NNNNNNNNNNNNNNNNNNN",  //
                              "NnYYYnnYnnYnnYnnYnN",  //
                              "NnnYnnnYYnYnnYYnYnN",  //
                              "NnnYnnnYnYYnnYnYYnN",  //
                              "NnnYnnnYnnYnnYnnYnN",  //
                              "NnYYYnnYnnYnnYnnYnN",  //
                              "NNNNNNNNNNNNNNNNNNN"});
    // Moving the sign by one pixel leaves room for its outline at the top and left. Its centre is
    // then column 50, the middle of a house 100 pixels wide.
    return house(5, red).paste({40, 49}, outlined(moved(sign, {1, 1})));
}

Grid lighthouse() {
    Grid picture;
    tower(picture, {{10, 114}, {17, 44}, {43, 44}, {50, 114}}, 30, 19, 15);
    paint(picture, {8, 108, 44, 11}, masonry);
    door(picture, {24, 101});
    lit_window(picture, {25, 63});

    // The panes are centred on {30, 30}, a point that `lamp` in backdrops.cpp repeats.
    picture.fill({18, 20, 24, 20}, slate[1]).fill({20, 21, 20, 18}, night[2]);
    stroke(picture, {{22, 29}, {27, 23}}, 1, night[4]);
    picture.fill({26, 36, 8, 3}, gold[1]);
    picture.fill({12, 40, 36, 2}, slate[4]).fill({13, 42, 34, 3}, slate[1]);
    // Posts and rails stand only beside the lamp room, so they don't cross the panes.
    for (const int x : {12, 15, 44, 47}) picture.fill({x, 34, 1, 6}, slate[4]);
    picture.fill({12, 33, 6, 1}, slate[4]).fill({42, 33, 6, 1}, slate[4]);
    polygon(picture, {{14, 20}, {22, 11}, {30, 7}, {38, 11}, {46, 20}},
            [](int x, int y) { return red[y == 19 ? 1 : 2 + (x < 34) + (x < 25)]; });
    ball(picture, {30, 5, 2.5}, gold, 3);
    return standing(picture, {3, 6});
}

Grid distant_village() {
    Grid picture;
    tower(picture, {{44, 30}, {46, 10}, {54, 10}, {56, 30}}, 50, 6, 5);
    picture.fill({47, 6, 6, 4}, night[2]);
    polygon(picture, {{44, 6}, {50, 1}, {56, 6}}, red[3]);
    // Only the first entry spells out its type, and the others take it over. Later huts overlap
    // earlier ones.
    for (const auto& [at, colors] : {std::pair{Xy{20, 6}, teal}, {{2, 16}, red}, {{26, 20}, sea}}) {
        // A separate grid gives the hut its own outline, which sets it off from whatever it
        // covers. The tower gets its outline at the end.
        Grid hut;
        hut.fill({at.x + 2, at.y + 9, 16, 8}, sand[5]).fill({at.x + 5, at.y + 12, 3, 5}, wood[2]);
        hut.fill({at.x + 11, at.y + 11, 3, 3}, gold[2]);
        roof(hut, {at.x, at.y, 20, 10}, colors);
        picture.paste({}, outlined(hut));
    }
    return cropped(outlined(picture), {0, 0, 60, 40});
}

Grid toadstool_hut() {
    Grid picture;
    ball(picture, {20, 30, 12, 13}, sand, 5);
    door(picture, {14, 23});
    // The cap is cut off below row 20 to get a flat underside. It needs its own grid, or the cut
    // would take the stem and the door as well.
    Grid cap;
    ball(cap, {20, 18, 19, 16}, violet, 3);
    for (const Oval wart : {Oval{12, 10, 3, 2}, {24, 7, 3, 2}, {31, 14, 3, 2}, {18, 16, 2.5, 2}})
        oval(cap, wart, violet[5]);
    return standing(picture.paste({}, cropped(cap, {0, 0, 40, 21})), {2, 2}, grass[2]);
}

Grid well() {
    Grid picture;
    paint(picture, {2, 28, 16, 10}, masonry);
    oval(picture, {10, 28, 8, 4}, slate[4]);
    oval(picture, {10, 28, 6, 2.5}, sea[0]);
    picture.fill({2, 16, 2, 12}, wood[3]).fill({16, 16, 2, 12}, wood[2]);
    picture.fill({9, 16, 1, 5}, sand[3]).fill({8, 21, 4, 3}, wood[4]);
    // The roof is drawn last and hides the upper ends of the posts and the rope in row 16.
    roof(picture, {1, 9, 18, 8}, teal);
    return standing(picture, {1, 2}, grass[2]);
}

Grid fence() {
    Grid picture;
    // The rails fill the whole width and the posts are 10 pixels apart, so fences placed side by
    // side join with even gaps.
    picture.fill({0, 8, 20, 2}, wood[4]).fill({0, 13, 20, 2}, wood[3]);
    for (const int x : {3, 13})
        picture.fill({x, 4, 3, 14}, wood[5]).fill({x + 2, 5, 1, 13}, wood[3]);
    return standing(picture, {1, 1});
}

Grid signpost() {
    Grid picture;
    picture.fill({9, 10, 3, 8}, wood[2]);
    polygon(picture, {{1, 7}, {5, 2}, {18, 2}, {18, 12}, {5, 12}}, wood[4]);
    picture.fill({6, 5, 9, 1}, wood[1]).fill({6, 8, 7, 1}, wood[1]);
    return standing(picture, {1, 1}, grass[2]);
}

}  // namespace keldrave::sample
