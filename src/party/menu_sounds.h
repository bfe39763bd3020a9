// The clicks and chimes of menus and text boxes.
#pragma once

namespace keldrave {

// The author chooses each of these in the general data.
enum class MenuSound { accept, cancel, cursor, text_line };

void play_menu_sound(MenuSound sound);

// Plays any effect from its start, even while it is still playing. 0 is none.
void play_menu_sound(int sound_plus_1);

}  // namespace keldrave
