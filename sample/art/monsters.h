// The one monster that is also seen outside battles.
#pragma once

#include "sample/art/paint.h"

namespace keldrave::sample {

// 80 x 80, with the stolen flame in its arms or, content, without it.
Grid great_moth(bool holds_flame);

}  // namespace keldrave::sample
