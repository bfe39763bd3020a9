// Commands that search for NPCs, create and destroy them, and change their definitions. Those that
// yield an NPC give its instance reference, or 0 for none.
#pragma once

#include <array>
#include <cstdint>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "commands/map/npcs.h"
#include "data/general/general_data.h"
#include "world/map/npc_pictures.h"

namespace keldrave::commands {

inline bool is_npc_definition(int definition) {
    return is_index(definition, npc_defs);
}

// The n-th of the shown NPCs that match.
template <typename Matches>
int search_shown_npcs(int n, const Matches& matches) {
    int count = 0;
    for (int instance = 0; instance < npc_inst_count; ++instance) {
        if (!is_shown(npc_insts[instance]) || !matches(npc_insts[instance])) continue;
        if (count++ == n) return instance_reference(instance);
    }
    return n == how_many ? count : 0;
}

inline int npc_on_tile(int x, int y, int n) {
    return search_shown_npcs(n, [&](const NPCInst& npc) {
        return tile_of(npc_position(npc)) == Point{x, y};
    });
}

inline int npc_at_pixel(int x, int y, int n) {
    const auto covers = [](std::int64_t corner, int pixel) {
        return in_range(pixel, corner, corner + tile_size - 1);
    };
    return search_shown_npcs(
        n, [&](const NPCInst& npc) { return covers(npc.x, x) && covers(npc.y, y); });
}

inline int count_npcs(int definition) {
    return search_shown_npcs(
        how_many, [&](const NPCInst& npc) { return definition_number(npc) == definition; });
}

inline int npc_of_definition(int definition, int copy) {
    if (!is_npc_definition(definition)) return 0;
    const auto instance = npc_ref(definition, copy);
    return instance ? instance_reference(*instance) : 0;
}

inline int definition_of_npc(int reference) {
    const NPCInst* npc = find_npc(reference);
    return npc ? definition_number(*npc) : none;
}

inline void set_npc_definition(int reference, int definition) {
    NPCInst* npc = find_npc(reference);
    if (npc && is_npc_definition(definition)) npc->id = plus_1(definition);
}

// It takes the last free instance, with the walk frame and extra words that were left there.
inline int create_npc(int definition, int x, int y, int direction) {
    if (!is_npc_definition(definition)) return 0;
    for (int instance = npc_inst_count - 1; instance >= 0; --instance) {
        if (npc_insts[instance].id != 0) continue;
        const int reference = instance_reference(instance);
        set_npc_definition(reference, definition);
        put_npc_on_tile(reference, x, y);
        turn_npc(reference, direction);
        npc_walker(npc_insts[instance]).stop();
        return reference;
    }
    return 0;
}

inline void destroy_npc(int reference) {
    if (NPCInst* npc = find_npc(reference)) npc->id = 0;
}

// The next two commands also reach a definition that has no instance.
inline int definition_meant_by(int reference) {
    return reference < 0 ? definition_of_npc(reference) : reference;
}

// A field outside the definition is left to the definition's own guard, which logs it.
inline int npc_field(int reference, int field) {
    const int definition = definition_meant_by(reference);
    return is_npc_definition(definition) ? get_npc_data(npc_defs[definition], field) : 0;
}

inline void set_npc_field(int reference, int field, int value) {
    const int definition = definition_meant_by(reference);
    if (!is_npc_definition(definition)) return;
    if (field == npc_picture_field && !in_range(value, 0, gen[Gen::last_walkabout_picture])) return;

    set_npc_data(npc_defs[definition], field, value);
    if (field == npc_picture_field) load_npc_picture(definition);
    if (field == npc_palette_field) load_npc_palette(definition);
}

constexpr std::array npc_population_commands = {
    entry<CommandId::npc_on_tile, npc_on_tile>,
    entry<CommandId::npc_at_pixel, npc_at_pixel>,
    entry<CommandId::count_npcs, count_npcs>,
    entry<CommandId::npc_of_definition, npc_of_definition>,
    entry<CommandId::definition_of_npc, definition_of_npc>,
    entry<CommandId::set_npc_definition, set_npc_definition>,
    entry<CommandId::create_npc, create_npc>,
    entry<CommandId::destroy_npc, destroy_npc>,
    entry<CommandId::npc_field, npc_field>,
    entry<CommandId::set_npc_field, set_npc_field>,
};

}  // namespace keldrave::commands
