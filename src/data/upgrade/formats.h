// The steps from each old data format to the next.
#pragma once

namespace keldrave {

// Raises Gen::data_format by one and changes the lumps to match. False when there is no such step:
// the game is current, newer, or of no known format.
bool upgrade_one_format();

}  // namespace keldrave
