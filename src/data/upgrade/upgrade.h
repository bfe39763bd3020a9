// Brings a game made with an older kit up to the current format.
#pragma once

namespace keldrave {

// Upgrades the lumps of the open game, whose general data must be in `gen`, and writes `gen` back.
// Each change is reported in the log and on the screen. The oldest games have their font replaced
// by the built-in one, on disk and in use.
void rpgfix();

}  // namespace keldrave
