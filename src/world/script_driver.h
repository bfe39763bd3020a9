// Where scripts meet the world: it ends their waits, lets them run and carries out their requests.
#pragma once

namespace keldrave {

// Once in each tick in which play runs.
void run_scripts();

// Starts the script if any key or control is down, unless the running script waits for a key.
void check_keypress_script(int trigger);

}  // namespace keldrave
