/*
 * Looks up the sound for a menu event in the general data, where numbers are stored plus 1, and
 * restarts that sound.
 */
#include "party/menu_sounds.h"

#include "core/audio/sound.h"
#include "data/general/general_data.h"

namespace keldrave {

void play_menu_sound(MenuSound sound) {
    // In the order of MenuSound's values.
    constexpr EnumArray<MenuSound, Gen, 4> words{
        {Gen::accept_sound, Gen::cancel_sound, Gen::cursor_sound, Gen::text_line_sound}};
    play_menu_sound(gen[words[sound]]);
}

void play_menu_sound(int sound_plus_1) {
    if (sound_plus_1 <= 0) return;
    stop_sound(sound_plus_1 - 1);
    play_sound(sound_plus_1 - 1);
}

}  // namespace keldrave
