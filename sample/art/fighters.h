// Where hands and weapons meet in the two frames of a blow, in pixels within each picture.
#pragma once

#include "gamebuilder/basics.h"

namespace keldrave::sample {

constexpr builder::Xy raised_hand = {26, 20};
constexpr builder::Xy striking_hand = {5, 27};
constexpr builder::Xy raised_handle = {8, 21};
constexpr builder::Xy striking_handle = {21, 11};

}  // namespace keldrave::sample
