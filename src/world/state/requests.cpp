/*
 * Holds at most one waiting request of each kind, so a newer one replaces the older.
 */
#include "world/state/requests.h"

#include "world/state/play_state.h"

namespace keldrave {

std::optional<int> textbox_request;
std::optional<int> door_request;
std::optional<int> battle_request;
bool reload_map_request = false;
std::optional<int> usenpc_request;
std::optional<int> door_to_use;

void clear_requests() {
    textbox_request.reset();
    door_request.reset();
    battle_request.reset();
    reload_map_request = false;
    usenpc_request.reset();
    door_to_use.reset();
    // Belongs to the play state, but is a request like the others and must not outlive them.
    load_request.reset();
}

}  // namespace keldrave
