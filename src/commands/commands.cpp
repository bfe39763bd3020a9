/*
 * Joins the entry arrays of the command families into one array at compile time, checks there that
 * each command id occurs exactly once, and copies the bodies into the table by id. The check is
 * what allows the plain assignment in built_in_commands: a missing id would keep its default body,
 * and of two entries for one id the later would silently win. A new family needs both its include
 * and its array's name in all_entries.
 */
#include "commands/commands.h"

#include <algorithm>
#include <array>

#include "commands/devices/audio.h"
#include "commands/devices/clocks.h"
#include "commands/devices/input.h"
#include "commands/devices/palette.h"
#include "commands/flow/data_words.h"
#include "commands/flow/requests.h"
#include "commands/flow/saves.h"
#include "commands/flow/scripts.h"
#include "commands/flow/suspension.h"
#include "commands/flow/waits.h"
#include "commands/map/heroes.h"
#include "commands/map/npc_population.h"
#include "commands/map/npcs.h"
#include "commands/map/tiles.h"
#include "commands/map/tilesets.h"
#include "commands/map/view.h"
#include "commands/menus/items.h"
#include "commands/menus/menus.h"
#include "commands/party/experience.h"
#include "commands/party/items.h"
#include "commands/party/lineup.h"
#include "commands/party/screens.h"
#include "commands/party/spells.h"
#include "commands/party/stats.h"
#include "commands/text/display.h"
#include "commands/text/editing.h"
#include "commands/text/sources.h"

namespace keldrave {
namespace {

using namespace commands;

template <std::size_t... sizes>
constexpr auto joined(const std::array<Entry, sizes>&... families) {
    std::array<Entry, (sizes + ...)> all{};
    // Each copy yields the position where it stopped, and the comma fold runs the copies from left
    // to right, so the families lie end to end without gaps.
    auto next = all.begin();
    ((next = std::ranges::copy(families, next).out), ...);
    return all;
}

constexpr auto all_entries =
    joined(wait_commands, suspension_commands, request_commands, save_commands, script_commands,
           data_word_commands, item_commands, lineup_commands, stat_commands, experience_commands,
           spell_commands, screen_commands, hero_commands, npc_commands, npc_population_commands,
           view_commands, tile_commands, tileset_commands, palette_commands, audio_commands,
           input_commands, clock_commands, string_editing_commands, string_source_commands,
           string_display_commands, menu_commands, menu_item_commands);

// It gives command_id_count when all is well, so that the compiler's message shows the id at fault.
constexpr int first_id_without_one_entry() {
    EnumArray<CommandId, int, command_id_count> counts{};
    for (const Entry& command : all_entries) ++counts[command.id];
    // Counts of 1, 1, 0, 1 stop the search at id 2. The bound is tested first, so counts is not
    // read past its end.
    int id = 0;
    while (id < command_id_count && counts[id] == 1) ++id;
    return id;
}

static_assert(first_id_without_one_entry() == command_id_count,
              "every command id needs exactly one entry");

}  // namespace

CommandTable built_in_commands() {
    CommandTable table{};
    for (const Entry& command : all_entries) table[command.id] = command.body;
    return table;
}

}  // namespace keldrave
