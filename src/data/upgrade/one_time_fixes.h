// Changes that came between two formats. "fixbits.bin" remembers which of them a game has had.
#pragma once

namespace keldrave {

void apply_one_time_fixes();

}  // namespace keldrave
