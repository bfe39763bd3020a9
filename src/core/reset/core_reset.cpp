#include "core/reset/core_reset.h"

#include "core/audio/audio.h"
#include "core/audio/music.h"
#include "core/audio/song_player.h"
#include "core/backend/gfx.h"
#include "core/base/bstack.h"
#include "core/base/debug_log.h"
#include "core/base/random.h"
#include "core/files/game_paths.h"
#include "core/files/letter_case.h"
#include "core/files/record_buffer.h"
#include "core/input/controls.h"
#include "core/input/frame_timing.h"
#include "core/input/input_hooks.h"
#include "core/input/joystick.h"
#include "core/input/keyboard.h"
#include "core/input/mouse.h"
#include "core/input/video_and_input.h"
#include "core/video/font.h"
#include "core/video/map_drawing.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "core/video/palette16.h"
#include "core/video/present.h"
#include "core/video/sprite_cache.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"

namespace keldrave {
namespace {

void forget_pictures() {
    reset_video_pages();
    visible_page = 0;
    draw_page = 1;
    forget_palette();
    master_palette = {};
    ui_colors = {};
    load_default_font(font_data);
    set_font(font_data);
    set_text_color(0);
    clear_sprite_cache();
    clear_palette_cache();
    set_outside_tile(wrap_around);
}

void forget_input() {
    reset_keys();
    reset_mouse_clicks();
    set_mouse_area(0, screen_width - 1, 0, screen_height - 1);
    mouse_state = {};
    controls = {};
    set_default_controls();
    speed_control = default_speed_control;
    joy_calibration = {};
    joy_buttons = {};
}

void forget_game_files() {
    work_dir.clear();
    game_base.clear();
    record_buffer = {};
}

}  // namespace

void forget_core_state() {
    forget_pictures();
    forget_input();
    forget_game_files();
    current_song = no_song;
    music_volume = 0;
    free_bstack();
}

void forget_core_process() {
    close_video_and_input();
    shutdown_music();
    audio_forget_player();
    gfx_forget_screen();
    input_hooks = {};
    temp_dir.clear();
    seed_random(0);
    forget_debug_log();
    // The spellings are a cache, kept for the whole run. Folders of the same name that come and go
    // within a second, as the tests' do, may not show as changed.
    forget_known_folders();
    fps_display = false;
    // A clock that starts again, as the tests' does, would otherwise find a frame that ends long
    // after its time. The real clock never goes back.
    forget_frame_deadline();
    forget_core_state();
}

}  // namespace keldrave
