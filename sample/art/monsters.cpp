// The enemies. Those that are not seen from the front face right, towards the heroes.

#include "sample/art/monsters.h"

namespace keldrave::sample {

namespace {

// The ovals are laid one over the other, so the widest, which becomes the rim, has to come first.
// The pupil sits a third of `size` right of the middle: at x 20 and size 2.6 it is centred near
// 20.9, which makes the monster look right.
void eye(Grid& picture, double x, double y, double size) {
    oval(picture, {x, y, size + 1, size + 1.6}, ink);
    oval(picture, {x, y, size, size + 0.6}, white);
    oval(picture, {x + size / 3, y + 0.3, size * 0.6, size * 0.8}, ink);
}

Grid dewdrop() {
    Grid picture;
    polygon(picture, {{7, 18}, {14, 9}, {15, 4}, {21, 10}, {27, 18}}, sea[4]);
    // At shade 4 a ball is mostly sea[4], the flat colour of the tip above it, so the two run
    // together without a seam.
    ball(picture, {17, 22, 13, 10.5}, sea, 4);
    stroke(picture, {{15, 5}, {18, 3}}, 1, grass[2]);
    ball(picture, {22, 4, 4.5, 2.5}, grass, 4);
    stroke(picture, {{9, 19}, {10, 17}, {12, 15}}, 2, white);
    picture.paste({13, 19}, pixels({"..wk.....wk..",  //
                                    "..kk.....kk..",  //
                                    "..kk.....kk..",  //
                                    "pp..kkkkk..pp",  //
                                    "....kRRRk....",  //
                                    ".....kkk....."}));
    return outlined(picture);
}

Grid grumpcap() {
    Grid picture;
    ball(picture, {18, 45, 5, 3}, sand, 2);
    ball(picture, {32, 45, 5, 3}, sand, 2);
    ball(picture, {25, 34, 11, 11.5}, sand, 4);
    stroke(picture, {{14, 33}, {10, 37}, {14, 40}}, 3, sand[3]);
    stroke(picture, {{36, 34}, {41, 33}, {42, 29}}, 3, sand[3]);
    oval(picture, {25, 24, 19, 4}, sand[1]);

    // The cap has a grid of its own because it is cut off below row 23, and its dark red line has
    // to follow that cut. The face is pasted after it, or the cap's line could run over the eyes.
    Grid cap;
    ball(cap, {25, 21, 22, 16}, red, 3);
    for (const Oval wart :
         {Oval{15, 13, 4, 3}, {28, 10, 3.5, 2.5}, {37, 17, 4, 3}, {23, 19, 3, 2}, {8, 20, 2, 2}}) {
        ball(cap, wart, sand, 5);
    }
    picture.paste({}, outlined(cropped(cap, {0, 0, 50, 24}), red[0]));
    picture.paste({19, 28}, pixels({"kk..........kk",  //
                                    ".kkkk....kkkk.",  //
                                    ".wwkkk..kkwkw.",  //
                                    ".wwkk....wwkk.",  //
                                    "..www....www..",  //
                                    "..............",  //
                                    ".....kkkkk....",  //
                                    "....kk...kk..."}));
    return outlined(picture);
}

Grid pinchling() {
    Grid picture;
    for (int leg = 0; leg < 3; ++leg)
        stroke(picture, {{17, 35 + leg}, {7 + 4 * leg, 38 + leg}, {5 + 5 * leg, 46}}, 2, red[2]);
    stroke(picture, {{14, 33}, {8, 29}, {8, 22}}, 3, red[2]);
    ball(picture, {9, 17, 7, 8.5}, red, 3);
    stroke(picture, {{20, 28}, {20, 22}}, 2, red[3]);
    // Up to here only the left side is drawn, and column x comes back at 49 - x. Shell, eyes and
    // mouth wait until now: the shell hides the joints and keeps its light on the left, and both
    // pupils look the same way.
    picture = symmetric(picture, 25);
    // Cuts a wedge that narrows from 5 pixels at row 8 to 1 pixel at row 17. It takes fill, as the
    // brushes skip `clear`, and it has to come before outlined, which then draws a line inside the
    // gap too.
    for (const int claw : {9, 40}) {
        for (int depth = 0; depth < 5; ++depth)
            picture.fill({claw - 2 + depth / 2, 8 + 2 * depth, 5 - depth, 2}, clear);
    }
    ball(picture, {25, 34, 14, 9}, red, 3);
    oval(picture, {25, 40, 8, 2.5}, red[5]);
    eye(picture, 20, 21, 2.6);
    eye(picture, 30, 21, 2.6);
    stroke(picture, {{21, 33}, {23, 35}, {28, 35}, {30, 33}}, 1, ink);
    picture.fill({26, 36, 2, 2}, white);
    return outlined(picture);
}

Grid flitter() {
    Grid picture;
    // The wing stops at column 1, since the outline needs column 0 and nothing is painted left of
    // that. Mirrored at 17, the picture is 34 wide, just what add_monsters cuts out.
    polygon(picture, {{13, 14}, {6, 7}, {1, 12}, {1, 23}, {4, 19}, {7, 23}, {9, 19}, {13, 23}},
            teal[2]);
    stroke(picture, {{12, 14}, {6, 7}, {1, 12}}, 1, teal[4]);
    stroke(picture, {{4, 18}, {6, 8}, {9, 18}}, 1, teal[1]);
    polygon(picture, {{11, 14}, {11, 4}, {17, 12}}, slate[3]);
    stroke(picture, {{12, 8}, {13, 11}}, 1, skin[2]);
    stroke(picture, {{14, 24}, {14, 27}}, 1, skin[2]);
    picture = symmetric(picture, 17);
    ball(picture, {17, 18, 7.5, 7.5}, slate, 3);
    // Pasted after the mirroring, because both pupils are on the right of their eyes.
    picture.paste({12, 15}, pixels({"YYY....YYY",  //
                                    "YYk....YYk",  //
                                    ".Yk.pp.Yk.",  //
                                    "..........",  //
                                    "..kkkkkk..",  //
                                    "...w..w..."}));
    return outlined(picture);
}

// The left ones.
Grid moth_wings() {
    Grid lower;
    stroke(lower, {{24, 62}, {17, 74}}, 5, violet[2]);
    ball(lower, {25, 55, 13, 13}, violet, 3);
    oval(lower, {22, 58, 5}, violet[1]);
    oval(lower, {22, 58, 3}, skin[2]);

    // Outlined apart from the lower wing, so that its edge still shows where the two overlap.
    Grid upper;
    polygon(upper, {{38, 30}, {22, 13}, {8, 8}, {3, 12}, {3, 26}, {8, 40}, {20, 47}, {38, 44}},
            [](int x, int y) {
                // Light at the tip and dark near the body: the position is about 0.07 at (3, 12)
                // and above 1 at (38, 30), which blend clamps. Listing violet[4] twice widens its
                // band.
                return blend({violet[5], violet[4], violet[4], violet[3], violet[2]},
                             (x + y / 3.0 - 4) / 42, x, y);
            });
    for (const Xy end : {Xy{7, 11}, {4, 25}, {9, 39}, {20, 45}})
        stroke(upper, {{36, 37}, end}, 1, violet[3]);
    for (const auto& [radius, color] :
         {std::pair{8.0, violet[1]}, {6.5, gold[3]}, {4.0, violet[1]}})
        oval(upper, {16, 27, radius}, color);
    upper.fill({14, 24, 2, 2}, white);
    return lower.paste({}, outlined(upper, violet[1]));
}

Grid moth_feeler() {
    Grid picture;
    for (int barb = 0; barb < 5; ++barb) {
        // The roots follow the bent stem from (34, 15) to (26, 4). The last term is 1 for the last
        // barb only; without it that barb would reach row 0 and leave no room for the outline.
        const Xy root = {34 - 2 * barb, 15 - 3 * barb + barb / 4};
        stroke(picture, {{root.x - 3, root.y + 1}, {root.x + 2, root.y - 2}}, 2, gold[3]);
    }
    stroke(picture, {{37, 21}, {32, 12}, {26, 4}}, 1, gold[2]);
    return picture;
}

}  // namespace

Grid great_moth(bool holds_flame) {
    Grid picture = symmetric(moth_wings().paste({}, moth_feeler()), 40);
    Grid body;
    // From the tail upwards: the centres climb from row 68 to row 50 while the half width grows
    // from 4.5 to 9, and each ring covers part of the one before.
    for (int ring = 0; ring < 4; ++ring)
        ball(body, {40, 68.0 - 6 * ring, 4.5 + 1.5 * ring, 5.5}, sand, 4);
    for (const Oval tuft : {Oval{31, 38, 5}, {49, 38, 5}, {35, 42, 5}, {45, 42, 5}, {40, 44, 5}})
        ball(body, tuft, sand, 5);
    ball(body, {40, 28, 12, 10}, sand, 5);
    // The glints are shifted the same way in both eyes, as the light comes from one side, but the
    // cheeks move outwards, to 32 and 48.
    for (const double x : {34.0, 46.0}) {
        oval(body, {x, 28, 4, 4.5}, ink);
        oval(body, {x - 1, 26.5, 1.6}, white);
        oval(body, {x + 1.5, 30.5, 0.9}, violet[4]);
        oval(body, {x + (x - 40) / 3, 34, 2, 1}, skin[2]);
    }
    // Rows count downwards, so a middle at 33 between ends at 34 turns the corners of the mouth
    // down, and 35 makes a smile.
    stroke(body, {{38, 34}, {39, holds_flame ? 33 : 35}, {40, holds_flame ? 33 : 35}, {41, 34}}, 1,
           ink);
    // The body is outlined by itself first, because the last outline only fills clear pixels and
    // would not part it from the wings.
    picture.paste({}, outlined(body));

    if (holds_flame) {
        polygon(picture, {{33, 54}, {38, 47}, {41, 41}, {47, 54}}, gold[2]);
        oval(picture, {40, 55, 7}, gold[2]);
        oval(picture, {40, 55, 5, 6}, gold[3]);
        oval(picture, {40, 56, 3, 4}, white);
    }
    // The arms come after the flame so that they lie on top of it.
    Grid arm;
    stroke(arm, {{31, 45}, {29, 52}, {34, 56}}, 2, ink);
    return outlined(picture.paste({}, symmetric(arm, 40)));
}

void add_monsters(GameBuilder& game) {
    // Picture numbers are the enemies' own, whatever their size.
    const auto add = [&](SpriteKind kind, int size, int enemy, const Grid& picture) {
        // Cutting makes each picture exactly as large as its kind requires, whatever the outline
        // added at the right and the bottom.
        add_sprite(game, kind, enemy, {cropped(picture, {0, 0, size, size})});
    };
    add(SpriteKind::small_enemy, 34, enemy_id::dewdrop, dewdrop());
    add(SpriteKind::small_enemy, 34, enemy_id::flitter, flitter());
    add(SpriteKind::medium_enemy, 50, enemy_id::grumpcap, grumpcap());
    add(SpriteKind::medium_enemy, 50, enemy_id::pinchling, pinchling());
    add(SpriteKind::large_enemy, 80, enemy_id::moth, great_moth(true));
}

}  // namespace keldrave::sample
