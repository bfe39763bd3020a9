// The game's title picture and song.
#pragma once

namespace keldrave {

// Starts the title song, if the game has one, and fades the music in.
void play_title_song();

// Fades in and waits for a key or a joystick's button. False when the player cancels.
bool title_screen();

}  // namespace keldrave
