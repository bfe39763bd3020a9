// The steps from each old data format to the next.
#pragma once

namespace keldrave {

// Raises Gen::data_format step by step to the current one, and saves the general data after each.
// A game that is newer, or of no known format, is left alone.
void upgrade_formats();

}  // namespace keldrave
