// What menus and shops ask of the world. They know nothing of maps, so the world lends them these.
#pragma once

#include <functional>

namespace keldrave {

struct WorldServices {
    // Both take a slot of the save file. The load waits for the main loop.
    std::function<void(int slot)> save_game;
    std::function<void(int slot)> request_load;

    // Both return when the player has left the screen.
    std::function<void()> show_minimap;
    std::function<void()> quit_prompt;

    // Shows and hides the map's NPCs by the tags as they are now.
    std::function<void()> update_npc_visibility;

    // Loads the walking pictures of the party and of the NPCs again.
    std::function<void()> load_npc_sprites;

    std::function<void(bool over)> set_game_over;
};

}  // namespace keldrave
