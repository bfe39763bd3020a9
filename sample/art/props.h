// What stands on the ground of a map. Each picture is a whole number of tiles in size.
#pragma once

#include "sample/art/paint.h"

namespace keldrave::sample {

// nature.cpp
Grid fir();
Grid oak();
Grid bush();
Grid flowers();
Grid reeds();
Grid mountain();
Grid hollow_rock();  // its mouth is the middle of the bottom row
Grid boulder();
Grid crystals();
Grid spring();

// buildings.cpp
Grid house(int tiles_wide, Ramp roof);  // its door is the middle of the bottom row
Grid inn();
Grid lighthouse();
Grid distant_village();
Grid toadstool_hut();
Grid well();
Grid fence();
Grid signpost();

// furniture.cpp
Grid window();
Grid shelves();
Grid hearth();
Grid barrel();
Grid table();
Grid bed();
Grid rug();

// Outlined, on a shadow of the given colour, and cut to so many tiles.
Grid standing(const Grid& picture, Xy tiles, int shadow = clear);

}  // namespace keldrave::sample
