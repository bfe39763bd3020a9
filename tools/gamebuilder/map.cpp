/*
 * Fills in a map through calls that can be chained. A drawing is passed cell by cell to `set`,
 * which spreads each cell over five grids. Doors and NPC definitions are created when first asked
 * for, and the references returned stay valid as more are added.
 */
#include "gamebuilder/map.h"

#include <algorithm>

namespace keldrave::builder {

MapDoor& MapDoor::link(const Link& link) {
    links.push_back(link);
    return *this;
}

Map& Map::draw(const Art& rows, const std::map<char, Cell>& legend) {
    std::map<char, Cell> cells = legend;
    // `insert` leaves characters of the legend alone, so these two are only defaults.
    cells.insert({{'.', {}}, {'#', {.tile = 1, .walls = wall::solid}}});

    width = 0;
    height = std::ssize(rows);
    for (int y = 0; y < height; ++y) {
        // The longest row decides the width; cells beyond the end of a shorter one are not
        // touched.
        width = std::max<int>(width, std::ssize(rows[y]));
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            require(cells.contains(rows[y][x]), std::string("the legend lacks ") + rows[y][x]);
            set({x, y}, cells[rows[y][x]]);
        }
    }
    return *this;
}

Map& Map::set(Xy position, const Cell& cell) {
    layers[0].set(position, cell.tile);
    layers[1].set(position, cell.middle_tile);
    layers[2].set(position, cell.top_tile);
    walls.set(position, cell.walls);
    formation_sets.set(position, cell.formation_set);
    return *this;
}

MapDoor& Map::door(int number, Xy position) {
    // Asking for an existing door moves it and keeps its links.
    doors[number].position = position;
    return doors[number];
}

Npc& Map::npc(int definition) {
    return npcs[definition];
}

Map& Map::place(int definition, Xy position, Facing facing) {
    // Makes a default definition only if there is none.
    npcs.try_emplace(definition);
    placed_npcs.push_back({definition, position, facing});
    return *this;
}

Npc& Map::add_npc(Xy position, const Npc& definition, Facing facing) {
    // Counts on from the highest number, so after 0 and 5 comes 6.
    const int number = npcs.empty() ? 0 : npcs.rbegin()->first + 1;
    place(number, position, facing);
    return npcs[number] = definition;
}

}  // namespace keldrave::builder
