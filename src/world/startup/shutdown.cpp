/*
 * Sets up the folders that a game is unpacked into, and clears them away together with audio and
 * the value stacks. Quitting throws, so the cleanup happens while the stack unwinds and not in
 * `quit_program`.
 */
#include "world/startup/shutdown.h"

#include <system_error>

#include "core/audio/audio.h"
#include "core/audio/music.h"
#include "core/backend/system.h"
#include "core/base/bstack.h"
#include "core/base/program_exit.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/listing.h"
#include "core/video/palette.h"
#include "script/value_stack.h"
#include "world/startup/game_choice.h"

namespace keldrave {
namespace {

Path unpacking_folder() {
    return temp_file("playing.tmp");
}

}  // namespace

void quit_program(FadeScreen fade) {
    fade_music_volume(0);
    if (fade == FadeScreen::yes) fade_screen_out();
    throw ProgramExit{};
}

void prepare_working_folders() {
    if (!is_directory(temp_dir)) make_private_folder(temp_dir);
    // Reset before any cleaning, which would otherwise still treat `work_dir` as a game played in
    // place.
    folder_mode = false;
    work_dir = unpacking_folder();
    if (!make_dir(work_dir)) clean_working_folders();
}

void clean_working_folders() {
    if (folder_mode) {
        delete_files(work_dir, "*.tmp");
        delete_files(work_dir, "*.bmd");
    }
    // Named outright and not through `work_dir`, which may be the player's own game folder.
    delete_files(unpacking_folder(), "*");
    delete_files(temp_dir, "*");
}

void cleanup_files() {
    free_bstack();
    int_list_free(script_stack);
    shutdown_music();
    shutdown_sound();
    set_music_volume(music_volume);
    clean_working_folders();
    // With an error code `remove` does not throw, which matters in a cleanup that can run during
    // unwinding.
    std::error_code ignored;
    std::filesystem::remove(unpacking_folder(), ignored);
}

}  // namespace keldrave
