// "Quit Playing?", which the player answers by walking the leader to "Yes" or to "No".
#pragma once

namespace keldrave {

// Sets `abort_game` and fades the screen out when the answer is "Yes".
void quit_prompt();

}  // namespace keldrave
