// Ending the program, and tidying up after a game.
#pragma once

namespace keldrave {

enum class FadeScreen : bool { no, yes };

// Fades the music out and throws ProgramExit; the unwinding does the rest.
[[noreturn]] void quit_program(FadeScreen fade);

// Creates `temp_dir` if it has gone, and an empty `work_dir` inside it.
void prepare_working_folders();

// Deletes the files of `temp_dir` and `work_dir`. A game played in place loses only its ".tmp" and
// ".bmd" files.
void clean_working_folders();

// Shuts audio down, frees the two value stacks and leaves `temp_dir` empty.
void cleanup_files();

}  // namespace keldrave
