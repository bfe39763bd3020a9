// Arriving on a map, be it in a new or loaded game, through a door, after a battle or by a script.
#pragma once

namespace keldrave {

// Enters `current_map` in the way that `arrival` says, with the leader at the head of the trail.
void enter_map();

// Plays what the map's header names. A header that leaves the music alone does so here too, unless
// `resume_saved_song` asks for the song from before a battle or a text box.
void play_map_music(bool resume_saved_song);

}  // namespace keldrave
