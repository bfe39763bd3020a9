// Asking the player which of the active heroes is meant.
#pragma once

#include <optional>
#include <string_view>

#include "data/party/party_tables.h"

namespace keldrave {

// Whether to ask even when there is only one hero to choose.
enum class AlwaysAsk : bool { no, yes };

// None when the player cancels. An empty active party gives slot 0.
std::optional<PartySlot> pick_party_hero(std::string_view caption, AlwaysAsk ask = AlwaysAsk::no);

}  // namespace keldrave
