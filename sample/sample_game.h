// "The Lamp Thief", a game of about ten minutes. A great moth has carried off the flame of Tallow
// Cove's lighthouse on the evening that the fishing fleet is due home, and Wren goes to fetch it.
#pragma once

#include "gamebuilder/game_builder.h"

namespace keldrave::sample {

// "sample/ids.h" names its records and places.
builder::GameBuilder sample_game();

}  // namespace keldrave::sample
