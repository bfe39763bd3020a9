// The heroes as they look in battle, facing left, and their weapons.

#include "sample/art/fighters.h"

#include "sample/art/paint.h"

namespace keldrave::sample {

namespace {

// E is an eye's pixel that closes, e one that is dark either way.
// clang-format off
const Art wren_head = {
    "..........ww......",
    ".....RRRRRww......",
    "....RqqRRRRRr.....",
    "...RqRRRRRRRRr....",
    "..RRRRRRRRRRRrr...",
    "..rrrrrrrrrrrrr...",
    "..HHHHHHHHHHHHn...",
    "..HSHHSSHHHHHHnH..",
    "..SSSSSSSSHHHHnHH.",
    "..SESSSESSHsHHnHHH",
    "..SESSSESSSsHnn.HH",
    "..SeeSSeeSSsHnn.Hn",
    "..pSSSSSppSnnn..n.",
    "...SSrrSSSsn......",
    "....sSSSss........"};

const Art wren_coat = {
    "....YYyyyyo.....",
    "...YyooooyyO....",
    "...YyoyyyyyO....",
    "..YYnoyyyyyoO...",
    "..YyyoyyyyyoO...",
    "..YynoyyyyyoO...",
    ".YYyyoyyyyyooO..",
    ".YyynoyyyyyooO..",
    ".YyyyoyyyyyoooO.",
    "YyyyyoyyyyyoooO.",
    "OOOOOOOOOOOOOOO."};

const Art puddock_head = {
    "...........VVv....",
    ".........VVVvvvY..",
    "........VVVVv..Y..",
    ".......VVVVVv.....",
    ".GGG..GGGyyyyv....",
    "GWWWGGWWWGVVVvvv..",
    "GEWWGGEWWGvvvvvvvv",
    "GeeWGGeeWGGGGGg...",
    ".GGGGGGGGGGGgGGg..",
    "GGGGGGGGGGGGGGGg..",
    "GGGGGGGGGkpGGgGg..",
    "kkkkkkkkkGGGGGgg..",
    ".llllllllGGGGgg...",
    "..lllllllGGggg....",
    "....lllllggg......"};

const Art puddock_robe = {
    "...VVyyVVVVv....",
    "..VVlllVVVVvv...",
    ".VVllllVVVVVvv..",
    ".VVllllVVVYVvv..",
    "VVVllllVVVVVvvv.",
    "VVVllllVVVVVvvv.",
    "VYVVllVVVVVVvvv.",
    "VVVVyyVVVYVVvvv.",
    "VVVVVVVVVVVvvvvv",
    "VVVVVVVVVVvvvvvv",
    "yyyyyyyyyyyyyyyy"};
// clang-format on

struct Fighter {
    // These are references, so the pictures must outlive the Fighter; the ones used here are
    // constants of this file.
    const Art& head;
    const Art& body;
    Ramp sleeve;
    int skin;
    int feet;
};

// Offsets are in pixels from a relaxed stance. As the fighters face left, a positive lean moves
// the head right and a negative one pushes it forward.
struct Pose {
    Xy hand;
    int lean = 0;  // of the head, backwards
    int crouch = 0;
    int stride = 0;
    bool eyes_shut = false;
};

Grid posed(const Fighter& fighter, const Pose& pose) {
    // Shutting the eyes paints E and W in the skin colour, while e stays dark and remains as the
    // line of the closed lid.
    const Legend legend = {{'H', wood[2]},
                           {'O', gold[1]},
                           {'e', ink},
                           {'E', pose.eyes_shut ? fighter.skin : ink},
                           {'W', pose.eyes_shut ? fighter.skin : white}};
    Grid picture;
    // The hips stay in place and only the feet move apart. The last point draws the toes two
    // pixels to the left, and the body pasted next covers the hips.
    for (const auto [hip, foot] : {Xy{14, 14 - pose.stride}, Xy{20, 20 + pose.stride}})
        stroke(picture, {{hip, 32}, {foot, 37}, {foot - 2, 37}}, 3, fighter.feet);
    // The body follows the head by half. The shoulder further down uses the same halves, so the
    // arm stays attached; change them together. Division cuts towards zero, so a lean of -3 moves
    // the body by -1.
    picture.paste({9 + pose.lean / 2, 23 + pose.crouch / 2}, pixels(fighter.body, legend));
    // The head is 15 rows high and overlaps the body by one row when upright, which hides the
    // joint.
    picture.paste({8 + pose.lean, 9 + pose.crouch}, pixels(fighter.head, legend));

    // The arm gets its own grid so that a dark sleeve colour can outline it against the coat. The
    // stroke with a single point is the hand.
    Grid arm;
    stroke(arm, {{18 + pose.lean / 2, 26 + pose.crouch / 2}, pose.hand}, 3, fighter.sleeve[3]);
    stroke(arm, {pose.hand}, 4, fighter.skin);
    return outlined(picture.paste({}, outlined(arm, fighter.sleeve[1])));
}

// A quarter turn, onto the back.
Grid fallen(const Grid& upright) {
    Grid picture;
    // Rows of the upright picture become columns: its row 37, with the feet, lands in column 3,
    // and row 9, the top of the head, in column 31. Its left side becomes the top, so the face
    // points upwards.
    paint(picture, {0, 14, 32, 26}, [&](int x, int y) { return upright.at(y - 14, 40 - x); });
    return picture;
}

std::vector<Grid> battle_frames(const Fighter& fighter) {
    const Grid weak =
        posed(fighter, {.hand = {12, 35}, .lean = -2, .crouch = 5, .eyes_shut = true});
    // The position in this list is the frame's number, so poses can't be reordered freely. The
    // third and fourth take their hands from fighters.h, which also fixes the handles in
    // weapon_frames(). The last frame is the weak pose laid down, so a change to `weak` shows in
    // both.
    return {posed(fighter, {.hand = {15, 30}}),
            posed(fighter, {.hand = {19, 31}, .crouch = 1, .stride = 3}),
            posed(fighter, {.hand = raised_hand, .lean = -1, .stride = 1}),
            posed(fighter, {.hand = striking_hand, .lean = -3, .crouch = 2, .stride = 4}),
            posed(fighter, {.hand = {5, 22}, .lean = 2, .stride = 2, .eyes_shut = true}),
            posed(fighter, {.hand = {9, 27}, .lean = 4, .crouch = 1, .eyes_shut = true}),
            weak,
            fallen(weak)};
}

// A shaft with something at its tip, held up and then swung out.
std::vector<Grid> weapon_frames(int shaft, const Art& tip) {
    const auto frame = [&](Xy handle, Xy end) {
        Grid picture;
        stroke(picture, {handle, end}, 2, shaft);
        // The tip is about 6 x 5 pixels, so going back by 3 centres it on the shaft's end, which
        // it covers.
        return outlined(picture.paste({end.x - 3, end.y - 3}, pixels(tip)));
    };
    // Raised first, then striking, the same order as the two poses of a blow in battle_frames().
    return {frame(raised_handle, {16, 5}), frame(striking_handle, {5, 13})};
}

}  // namespace

void add_fighters(GameBuilder& game) {
    add_sprite(game, SpriteKind::hero, hero_id::wren,
               battle_frames({wren_head, wren_coat, gold, skin[4], wood[1]}));
    add_sprite(game, SpriteKind::hero, hero_id::puddock,
               battle_frames({puddock_head, puddock_robe, violet, grass[4], grass[2]}));

    add_sprite(game, SpriteKind::weapon, weapon_picture::pole,
               weapon_frames(wood[3], {"..oo..", ".oYYo.", "oYwwYo", "oYwYyo", ".oyyo."}));
    add_sprite(game, SpriteKind::weapon, weapon_picture::reed,
               weapon_frames(grass[4], {"..NN..", ".NmNN.", ".NmNn.", ".NNNn.", "..nn.."}));
    add_sprite(game, SpriteKind::weapon, weapon_picture::boathook,
               weapon_frames(wood[2], {".5555.", "55..44", "5...44", "5..443", "...33."}));
}

}  // namespace keldrave::sample
