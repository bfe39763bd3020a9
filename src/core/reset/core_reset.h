// Wiping what the core keeps: its share of the reset between two games, and what only a new process
// would otherwise clear.
#pragma once

namespace keldrave {

// Leaves the core's tables as the program's start finds them: pages, colours, font, keys, controls,
// mouse, joystick settings, paths of the game, the song and the value stack. The world's reset
// between two games calls it. It leaves alone what the program sets up once per process: the
// command line, the temporary folder, the random generator, the window and audio.
void forget_core_state();

// Forgets that once-per-process state too, as a new process finds it, after closing video, input
// and audio. The program never needs it; tests and the fuzzer, which run the program many times in
// one process, do, and their back-end must forget its window and mixer at the same time.
void forget_core_process();

}  // namespace keldrave
