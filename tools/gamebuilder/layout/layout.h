// Turns each part of a description into its lumps. Names that begin with a dot get the game's
// prefix afterwards.
#pragma once

#include <algorithm>

#include "gamebuilder/game_builder.h"

namespace keldrave::builder {

void add_general_lumps(Lumps& lumps, const GameBuilder& game);
void add_graphics_lumps(Lumps& lumps, const GameBuilder& game);
void add_map_lumps(Lumps& lumps, const GameBuilder& game);
void add_text_lumps(Lumps& lumps, const GameBuilder& game);
void add_party_lumps(Lumps& lumps, const GameBuilder& game);
void add_battle_lumps(Lumps& lumps, const GameBuilder& game);
void add_audio_lumps(Lumps& lumps, const GameBuilder& game);
void add_script_lumps(Lumps& lumps, const GameBuilder& game);

// Every table has at least its record 0.
template <typename Entry>
int last_id(const std::map<int, Entry>& table) {
    return table.empty() ? 0 : std::max(table.rbegin()->first, 0);
}

template <typename Entry>
const Entry& entry_of(const std::map<int, Entry>& table, int id) {
    static const Entry unnamed{};
    const auto found = table.find(id);
    return found == table.end() ? unnamed : found->second;
}

// The table's records from `first` on, end to end.
template <typename Entry, typename LayOut>
Bytes records_of(const std::map<int, Entry>& table, LayOut lay_out, int first = 0) {
    Bytes lump;
    for (int id = first; id <= std::max(last_id(table), first); ++id)
        lump += lay_out(entry_of(table, id));
    return lump;
}

// The same for a lump whose records are cut or padded to the size that the game stores.
template <typename Entry, typename LayOut>
Bytes sized_records_of(const std::map<int, Entry>& table, int size, LayOut lay_out) {
    return records_of(table, [&](const Entry& entry) { return padded(lay_out(entry), size); });
}

}  // namespace keldrave::builder
