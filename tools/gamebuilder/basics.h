// What all parts of a description share. Records name each other by their real numbers; the
// builder adds 1 where a file wants it. Numbers are not checked, so a test can write a bad one.
#pragma once

namespace keldrave::builder {

// No item, attack, song and so on. Scripts, tags and an NPC's text box use 0 for that instead,
// since their number 0 does not exist.
constexpr int none = -1;

constexpr int keep_music = -2;   // as the song of a map or a formation
constexpr int own_palette = -1;  // as a palette: the one that the sprite names

// A tag condition is n for "tag n is on", -n for "tag n is off", 0 for none, or one of these. A tag
// to set is n to turn tag n on and -n to turn it off.
constexpr int always = -1;
constexpr int never = 1;

struct Xy {
    int x = 0;
    int y = 0;
};

struct Area {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

struct ItemCount {
    int item = none;
    int count = 1;
};

}  // namespace keldrave::builder
