// Everyone and everything that moves about on a map.

#include "sample/art/paint.h"

namespace keldrave::sample {

namespace {

// clang-format off
struct Views {
    // The drawings below are listed in this order without names, so reordering the members would
    // swap the views. There is no left view: person_frames mirrors the side.
    Art back;
    Art side;  // facing right
    Art front;
};

// H and h are the hair, C and c the coat.
const Views human_head = {
    {"....HHHHHH....",
     "...HHHHHHHH...",
     "..HHHHHHHHHh..",
     "..HHHHHHHHHh..",
     "..HHHHHHHHHh..",
     "..HHHHHHHHhh..",
     "..hHHHHHHHhh..",
     "..hhHHhHHhhh..",
     "...hhhhhhhh...",
     ".....ssss....."},
    {"....HHHHHH....",
     "...HHHHHHHH...",
     "..HHHHHHHHHH..",
     "..HHHHHHHHHH..",
     "..HHHHHhSHSH..",
     "..HHHHhSSSSS..",
     "..hHHsSSSkSS..",
     "..hhHsSSSkSS..",
     "...hhhSSpSSS..",
     ".....ssSSSs..."},
    {"....HHHHHH....",
     "...HHHHHHHH...",
     "..HHHHHHHHHh..",
     "..HHHHHHHHhh..",
     "..HHhSSHSShh..",
     "..HSSSSSSSSh..",
     "..hSSkSSkSSh..",
     "..hSSkSSkSSh..",
     "...SpSSSSpS...",
     "....sSSSSs...."}};

// The same 14 by 10 pixels as the human head, so it sits on the coat without any change of place.
// It uses neither H nor h, so a Person's hair has no effect on it.
const Views frog_head = {
    {"......vV......",
     ".....vVVv.....",
     ".....VVVv.....",
     ".GG.vyyyyv.Gg.",
     "GGvvVVVVVvvvgg",
     ".GGGGGGGGGGGg.",
     ".GGGgGGGGgGGg.",
     ".GGGGGGgGGGgg.",
     "..gGGGGGGGgg..",
     "...gggggggg..."},
    {"...vV.........",
     "...vVVv.......",
     "....VVVv.GG...",
     "...vyyyyGwwG..",
     ".vvVVVVvGwkG..",
     "..GGGGGGGGGGG.",
     "..GGGGGGGGGGGG",
     "..gGGGpGkkkkkk",
     "..ggGGGllllll.",
     "....gglllll..."},
    {"......vV......",
     ".....vVVv.....",
     ".GGG.VVVv.GGG.",
     "GwwwGyyyyGwwwG",
     "GwwkGVVVvGkwwG",
     ".GGGGGGGGGGGG.",
     ".GpkGGGGGGkpG.",
     ".GGGkkkkkkGGg.",
     "..gllllllllg..",
     "....llllll...."}};

// F is the hands, coloured from Person::hands. Six rows high, which fills the gap between the
// head's ten rows and the legs.
const Views coat = {
    {"...CCCCCCCc...",
     "..CCCCCCCCcc..",
     "..cCCCCCCCcc..",
     "..FcCCCCCccF..",
     "...CCCCCCCc...",
     "...cccccccc..."},
    {"....CCCCCC....",
     "....CcCCCC....",
     "....CcCCcC....",
     "....CcFFcC....",
     "...CCCccCCC...",
     "...cccccccc..."},
    {"...CCcwwcCC...",
     "..CCCCccCCCc..",
     "..cCCCCcCCcc..",
     "..FcCCCcCCcF..",
     "...CCCCcCCc...",
     "...cccccccc..."}};

const Art legs_together = {"....nn..nn....",
                           "....nn..nn...."};
// The upper row is blank because the coat, one pixel lower in this frame, covers it.
const Art legs_apart =    {"..............",
                           "...nn....nn..."};

// A hat is one drawing for all views, laid over the top rows of the head, so it has to look right
// from the back, the side and the front.
const Art red_cap =  {"....RRRRRR....",
                      "...RRRRRRRr...",
                      "..RRRRRRRRrr..",
                      "..rrrrrrrrrr.."};
const Art blue_cap = {"...BBBBBBBB...",
                      "..BBBBBBBBBb..",
                      "..bbbbyybbbb..",
                      ".bbbbbbbbbbbb."};
// Drawn with H and h, so the bun takes on the wearer's hair colour.
const Art hairpin =  {"....hHHHHh....",
                      "..yyhhhhhhyy.."};

// Faces left, unlike the side views above; cat_frame turns it round. The tail is missing here
// because it is drawn as a stroke that moves.
const Art cat = {".q....q.......",
                 ".qq..qq.......",
                 ".qqqqqq.......",
                 "qqkqqkqq......",
                 "qqqppqqq......",
                 ".qwwwwqRqR....",
                 "..qwwqqqqqR...",
                 "..qwwqqRqqq...",
                 "..qqqqqqqqR...",
                 "..ww.wwRRRR..."};

// Of the next four, only the left halves.
const Art grumpcap = {"....RRRR",
                      "..RRwwRR",
                      ".RRwwwRR",
                      ".RRRwRRw",
                      "RwRRRRRw",
                      "RwwRRRRR",
                      "rrrrrrrr",
                      "...mkmmm",
                      "...SSkkS",
                      "...SwkSS",
                      "..SSSSSS",
                      "..SSSSkk",
                      "...sSkSS",
                      "..sssss."};
const Art pinchling = {".q.q.....",
                       "qq.qR....",
                       "qRRRR.ww.",
                       ".RRr..wk.",
                       "..r...R..",
                       "..r.qqqqq",
                       "..rqqRRRR",
                       "...RRRkRR",
                       ".rrRRRRkk",
                       "r..rrrrrr",
                       "r.r..r..."};
// Both moth drawings have the same size, so the body stays in line while the wings beat.
const Art moth_wings_up =   {".....y...",
                             "VVV...y..",
                             "VuuVV..y.",
                             "VuyuVV.55",
                             "VukuVV5k5",
                             "vVuVVV555",
                             ".vVVVVv44",
                             "..vvvVv55",
                             "...VVVv44",
                             "..VuVVv55",
                             "..VVVv.44",
                             "...vv...4"};
const Art moth_wings_down = {".....y...",
                             "......y..",
                             ".......y.",
                             "....VV.55",
                             "..VVVV5k5",
                             ".VuuVV555",
                             "VuyuVVv44",
                             "VukuVVv55",
                             "vVuVvvv44",
                             ".vvvVVv55",
                             "...VuV.44",
                             "....vv..4"};

const Art flame = {"....o.....",
                   "....oo....",
                   "...ooo..o.",
                   "..ooyoo...",
                   "..oyyyoo..",
                   ".ooyYyyo..",
                   ".oyYYYyoo.",
                   "ooyYwYYyo.",
                   "oyYwwwYyoo",
                   "oyYwwwYyoo",
                   ".oyYwYyyo.",
                   "..ooyyoo.."};

const Art boat = {"........n.........",
                  ".....RRRn.........",
                  "........nw........",
                  ".......5nww.......",
                  "......55nwww......",
                  "......55nRRRR.....",
                  ".....555nRRRRr....",
                  "....5555nwwww5....",
                  "...55554nwwwww5...",
                  "..444444nwww5555..",
                  "........n........m",
                  "mmmmmmmmmmmmmmmmmm",
                  ".NNNNNNNNNNNNNNNN.",
                  ".NNnNNNnNNNnNNNN..",
                  "..nnnnnnnnnnnnn..."};

// The two blank rows make this as high as the open lid, so that chest_frame can put either at the
// same place.
const Art closed_lid = {"..............",
                        "..............",
                        ".myymmmmmmyym.",
                        "mmyymmmmmmyymm",
                        "NNooNNNNNNooNN",
                        "NNooNNNNNNooNN",
                        "nnnnnnYYnnnnnn"};
const Art open_lid =   {".NooNNNNNNooN.",
                        "NnnnnnnnnnnnnN",
                        "NnnnnnnnnnnnnN",
                        "NNNNNNNNNNNNNN",
                        "mkkkkkkkkkkkkm",
                        "mkkkkkkkkkkkkm",
                        "mmyymmmmmmyymm"};
const Art chest_base = {"NNyyNNykNNyyNN",
                        "NNooNNooNNooNN",
                        "NNooNNNNNNooNN",
                        "NNooNNNNNNooNN",
                        "nnoonnnnnnoonn"};
// clang-format on

struct Person {
    Ramp coat;
    Ramp hair = wood;
    // An index into hair that must be at least 1, because the shade below it is used as well:
    // gran's 5 gives slate[5] for H and slate[4] for h.
    int hair_shade = 2;
    Art hat;
    // Not owned. Both heads are constants of this file, so they outlast any Person made in
    // add_walkers.
    const Views* head = &human_head;
    int hands = skin[4];
};

// Call this once the figure is complete, so that the outline runs round the whole of it and not
// round its parts. The crop keeps the result at 20 by 20, the size of a tile.
Grid framed(const Grid& picture) {
    return cropped(outlined(picture), {0, 0, 20, 20});
}

// In the second frame the legs are apart, which lowers the rest.
Grid person_frame(const Person& person, Art Views::*view, int frame) {
    // Shared by coat, head and hat. The legs are drawn without it and look the same on everybody.
    const Legend legend = {{'H', person.hair[person.hair_shade]},
                           {'h', person.hair[person.hair_shade - 1]},
                           {'C', person.coat[3]},
                           {'c', person.coat[2]},
                           {'F', person.hands}};
    Grid picture = moved(pixels(frame == 0 ? legs_together : legs_apart), {3, 17});
    // In frame 0 the head takes rows 1 to 10, the coat 11 to 16 and the legs 17 and 18. In frame 1
    // head and coat move down a row, and row 0 stays free for the outline.
    picture.paste({3, 11 + frame}, pixels(coat.*view, legend));
    picture.paste({3, 1 + frame}, pixels(person.head->*view, legend));
    // The hat goes to the head's own place and must come after it, or the hair would cover it.
    return framed(picture.paste({3, 1 + frame}, pixels(person.hat, legend)));
}

std::vector<Grid> person_frames(const Person& person) {
    std::vector<Grid> frames;
    // The member pointer picks the same view from the coat and from the head, so the two can't
    // face different ways.
    for (const auto view : {&Views::back, &Views::side, &Views::front}) {
        for (const int frame : {0, 1}) frames.push_back(person_frame(person, view, frame));
    }
    // Frames 2 and 3 are the side view, so their mirror images become 6 and 7. The full order is
    // back, right, front, left, with two steps each.
    for (const int right : {2, 3}) frames.push_back(frames[right].mirrored());
    return frames;
}

// For things that are only ever seen from the side.
std::vector<Grid> sideways_frames(const Grid& first, const Grid& second) {
    const Grid first_left = first.mirrored();
    const Grid second_left = second.mirrored();
    // The same order of eight as in person_frames. The back and front places show the thing facing
    // right, so both arguments must face right.
    return {first, second, first, second, first_left, second_left, first_left, second_left};
}

Grid cat_frame(Xy tail_tip) {
    Grid picture = moved(pixels(cat), {3, 8});
    // The tail starts at the cat's hind end and only its tip differs between frames. It is drawn
    // before framed so that it shares the body's outline.
    stroke(picture, {{14, 16}, {16, 14}, tail_tip}, 2, red[4]);
    return framed(picture).mirrored();
}

Grid frontal_frame(const Art& half, int top) {
    const Grid left = pixels(half);
    // Puts the inner edge of the half at column 10, the middle of the frame: a half 8 wide starts
    // at column 2, one 9 wide at column 1.
    return framed(moved(symmetric(left, left.width()), {10 - left.width(), top}));
}

Grid flame_frame(const Grid& tongue, double glow) {
    Grid picture;
    oval(picture, {10, 10, glow}, gold[5]);
    // The tongue goes over the glow and not the other way round. There is no call to framed, so a
    // flame has no dark outline.
    return picture.paste({5, 3}, tongue);
}

Grid boat_frame(int dip, bool rigged = true) {
    // Blanks the letters of the sails and pennant, which leaves the hull and the mast. A letter
    // added to the sails has to be added here too.
    const Legend no_sails = {{'w', clear}, {'5', clear}, {'4', clear}, {'R', clear}, {'r', clear}};
    Grid picture = framed(moved(pixels(boat, rigged ? Legend{} : no_sails), {1, 2 + dip}));
    // A chequered pattern of cells two pixels wide. dip shifts it by one cell, so the foam changes
    // places as the boat bobs. Painted after framed, it gets no outline.
    paint(picture, {1, 17, 18, 2}, [&](int x, int y) { return (x / 2 + y + dip) % 2 * sea[5]; });
    return picture;
}

Grid chest_frame(const Art& lid) {
    // The lid's seven rows start at 5, so the base follows at 12 without a gap.
    return framed(moved(pixels(lid), {3, 5}).paste({3, 12}, pixels(chest_base)));
}

}  // namespace

void add_walkers(GameBuilder& game) {
    // The lists differ in length: eight frames for what turns with its direction, two for what
    // looks the same from everywhere, and one for what doesn't move.
    const auto add = [&](int id, const std::vector<Grid>& frames) {
        add_sprite(game, SpriteKind::walkabout, id, frames);
    };
    add(walker::wren, person_frames({.coat = gold, .hat = red_cap}));
    add(walker::puddock, person_frames({.coat = violet, .head = &frog_head, .hands = grass[4]}));
    add(walker::gran,
        person_frames({.coat = violet, .hair = slate, .hair_shade = 5, .hat = hairpin}));
    add(walker::innkeeper, person_frames({.coat = teal, .hair = red, .hair_shade = 3}));
    add(walker::chandler, person_frames({.coat = red, .hair = slate, .hair_shade = 1}));
    add(walker::fisher,
        person_frames({.coat = slate, .hair = slate, .hair_shade = 4, .hat = blue_cap}));
    add(walker::child, person_frames({.coat = sea, .hair = gold, .hair_shade = 4}));
    add(walker::cat, sideways_frames(cat_frame({16, 10}), cat_frame({18, 11})));
    // The second frame sits one pixel higher, which makes a hop out of a single drawing.
    add(walker::grumpcap, {frontal_frame(grumpcap, 5), frontal_frame(grumpcap, 4)});
    add(walker::pinchling, {frontal_frame(pinchling, 8), frontal_frame(pinchling, 7)});
    add(walker::moth, {frontal_frame(moth_wings_up, 4), frontal_frame(moth_wings_down, 3)});
    add(walker::flame, {flame_frame(pixels(flame), 8), flame_frame(pixels(flame).mirrored(), 9)});
    add(walker::boat, sideways_frames(boat_frame(0), boat_frame(1)));
    // Mirrored, so the bare boat points the other way from the first frame of the rigged one.
    add(walker::bare_boat, {boat_frame(0, false).mirrored()});
    add(walker::chest, {chest_frame(closed_lid)});
    add(walker::open_chest, {chest_frame(open_lid)});
    add(walker::nothing, {Grid()});
}

}  // namespace keldrave::sample
