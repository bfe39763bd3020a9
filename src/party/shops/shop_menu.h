// A visit to a shop: the menu of its services.
#pragma once

#include "party/world_services.h"

namespace keldrave {

// `needf` is the main loop's countdown to a fade-in, which the shop's frames carry on. Any shop
// number will do. The caller reloads the walking pictures afterwards.
void shop_menu(int shop, int& needf, const WorldServices& world);

}  // namespace keldrave
