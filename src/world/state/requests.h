// What script commands ask of the world. The script driver carries the requests out, in this order,
// once the scripts of the tick have run.
#pragma once

#include <optional>

namespace keldrave {

extern std::optional<int> textbox_request;  // ignored below 1
extern std::optional<int> door_request;     // a door of the current map; ignored below 0
extern std::optional<int> battle_request;   // a formation
extern bool reload_map_request;             // enters `current_map` anew
extern std::optional<int> usenpc_request;   // must be an index into `npc_insts`

// A door to take wherever the leader stands. It waits until a map has such a door.
extern std::optional<int> door_to_use;

// All of these, and `load_request`.
void clear_requests();

}  // namespace keldrave
