#include "world/startup/program.h"

#include <cstdint>

#include "core/audio/audio.h"
#include "core/audio/music.h"
#include "core/backend/clock.h"
#include "core/base/random.h"
#include "core/files/temp_folder.h"
#include "core/input/command_line.h"
#include "core/input/controls.h"
#include "core/input/frame_timing.h"
#include "core/input/input_hooks.h"
#include "core/input/joystick.h"
#include "core/input/text_entry.h"
#include "core/input/video_and_input.h"
#include "core/video/text.h"
#include "data/color/palettes.h"
#include "data/color/ui_color_sets.h"
#include "data/general/general_data.h"
#include "world/progress/reset.h"
#include "world/startup/game_choice.h"
#include "world/startup/game_opening.h"
#include "world/startup/screenshot.h"
#include "world/startup/shutdown.h"
#include "world/startup/title_loop.h"

namespace keldrave {
namespace {

// In microseconds, so that two runs begun in the same second still differ.
void seed_from_clock() {
    seed_random(static_cast<std::uint64_t>(clock_seconds() * 1e6));
}

InputHooks world_input_hooks() {
    return {.quit = [] { quit_program(FadeScreen::no); },
            .take_screenshot = take_screenshot,
            .joystick_in_use = [] { return gen[Gen::joystick_in_use] != 0; },
            .start_using_joystick = [] { gen[Gen::joystick_in_use] = 1; }};
}

// What the browser and the prompts look like until a game brings its own.
void install_built_in_looks() {
    draw_page = 1;
    visible_page = 0;
    master_palette = load_default_master_palette();
    set_palette(master_palette);
    ui_colors = fallback_ui_colors();
    load_default_font(font_data);
    set_font(font_data);
    set_window_title("K.E.L.DRA.V.E");
}

void open_audio_silently() {
    current_song = no_song;
    init_music();
    init_sound();
    music_volume = get_music_volume();
    set_music_volume(0);
}

void prepare_controls() {
    speed_control = default_speed_control;
    find_joysticks();
    build_key_char_map();
    set_default_controls();
}

// The working folders, the window and audio, for as long as one game is being chosen and played.
class GameSession {
public:
    GameSession() {
        forget_game();
        prepare_working_folders();
        install_built_in_looks();
        open_audio_silently();
        prepare_controls();
    }
    ~GameSession() { cleanup_files(); }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

private:
    VideoAndInput video_and_input_;
};

// Returns only from a game that was chosen in the browser.
void play_one_game() {
    const GameSession session;
    if (!choose_game()) quit_program(FadeScreen::no);
    open_chosen_game();
    run_title_loop();
    if (game_named) quit_program(FadeScreen::yes);
    fade_music_volume(0);
    fade_screen_out();
}

}  // namespace

void run_program(std::span<const std::string> arguments) {
    seed_from_clock();
    read_command_line(arguments);
    const TemporaryFolder temporary_folder;
    input_hooks = world_input_hooks();
    while (true) play_one_game();
}

}  // namespace keldrave
