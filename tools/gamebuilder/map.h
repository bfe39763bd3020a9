// A map with its layers, doors and NPCs, and the vehicles that NPCs can be. Positions are in tiles.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "gamebuilder/grid.h"

namespace keldrave::builder {

// The bits of a map's `walls`.
namespace wall {
constexpr int north = 1;
constexpr int east = 2;
constexpr int south = 4;
constexpr int west = 8;
constexpr int solid = north | east | south | west;
constexpr int vehicle_a = 16;
constexpr int vehicle_b = 32;
constexpr int harm = 64;
constexpr int overhead = 128;
}  // namespace wall

enum class Facing { up, right, down, left };

struct MapDoor {
    struct Link {
        int to_map = 0;
        int to_door = 0;
        int needs_tag = 0;
        int needs_other_tag = 0;
    };

    // The first link whose conditions hold is followed.
    MapDoor& link(const Link& link);

    Xy position;
    std::vector<Link> links;
};

enum class Movement {
    stand,
    wander,
    pace,
    turn_right,
    turn_left,
    turn_randomly,
    chase,
    avoid,
    walk_in_place
};
enum class OnUse { face_leader, face_leader_and_turn_back, keep_facing };
enum class Push { fixed, any_way, vertical, horizontal, up, right, down, left };
enum class Activation { use, touch, step_on };

// One of a map's 36 definitions.
struct Npc {
    int picture = 0;
    int palette = own_palette;
    Movement movement = Movement::stand;
    int speed = 4;  // 3 stands for 10
    int text_box = 0;
    OnUse on_use = OnUse::face_leader;
    int gives_item = none;
    Push push = Push::fixed;
    Activation activation = Activation::use;
    int appears_if = 0;
    int appears_also_if = 0;
    int one_time = 0;  // n sets tag 1000 + n, which hides the NPC
    int script = 0;
    int script_argument = 0;
    int vehicle = none;
};

// One of a map's 300 placed NPCs.
struct PlacedNpc {
    int definition = 0;
    Xy position;
    Facing facing = Facing::down;
    int walk_frame = 0;
};

enum class Edge { crop, wrap, outside_tile };
enum class Memory { load_snapshot, remember, always_fresh };

struct Map {
    // What one character of a drawn map stands for.
    struct Cell {
        int tile = 0;
        int walls = 0;
        int formation_set = 0;
        int middle_tile = 0;
        int top_tile = 0;
    };

    // Gives the map the size and content of the drawing. Unless the legend says otherwise, '.' is
    // tile 0 and '#' is a solid tile 1.
    Map& draw(const Art& rows, const std::map<char, Cell>& legend = {});
    Map& set(Xy position, const Cell& cell);

    MapDoor& door(int number, Xy position);

    Npc& npc(int definition);
    Map& place(int definition, Xy position, Facing facing = Facing::down);
    // Defines an NPC under the next number and places it.
    Npc& add_npc(Xy position, const Npc& definition = {}, Facing facing = Facing::down);

    std::string name;
    int width = 16;
    int height = 10;

    std::array<Grid, 3> layers;  // ground, below the walkers, above them
    Grid walls;
    Grid formation_sets;  // 0 for no random battles

    int tileset = 0;
    std::array<int, 3> layer_tilesets = {none, none, none};
    bool shows_middle_layer = true;
    bool shows_top_layer = true;
    bool npcs_cover_party = false;
    int walker_offset = 0;  // pixels downwards
    Edge edge = Edge::crop;
    int outside_tile = 0;

    int song = none;
    int name_ticks = 0;
    bool allows_minimap = true;
    bool allows_saving = true;
    int harm_damage = 0;
    int harm_flash_color = 0;
    Memory npc_memory = Memory::load_snapshot;
    Memory tile_memory = Memory::load_snapshot;
    Xy save_offset;

    int entry_script = 0;
    int entry_argument = 0;
    int after_battle_script = 0;
    int random_battle_script = 0;
    int each_step_script = 0;
    int key_script = 0;

    std::map<int, MapDoor> doors;
    std::map<int, Npc> npcs;
    std::vector<PlacedNpc> placed_npcs;
};

// A test of a tile's two vehicle bits.
enum class TileRule { usual, a, b, a_and_b, a_or_b, not_a, not_b, neither, everywhere };

struct Vehicle {
    // What a control does, unless it is the number of a script.
    static constexpr int dismounts = 0;
    static constexpr int opens_menu = -1;
    static constexpr int does_nothing = -2;

    static constexpr int no_battles = -1;

    std::string name;
    int speed = 4;   // 3 stands for 10
    int height = 0;  // pixels; above 0 it flies

    bool passes_walls = false;
    bool triggers_npcs = false;
    bool uses_doors = false;
    bool shows_leader = false;
    bool shows_party = false;
    bool steps_off_ahead = false;
    bool lands_ahead = false;  // only together with steps_off_ahead
    bool hides_shadow = false;

    int formation_set = 0;  // 0 for the map's own
    int use_control = dismounts;
    int cancel_control = opens_menu;
    int riding_tag = 0;
    int boarding_box = 0;
    int boarding_script = 0;
    int leaving_box = 0;
    int leaving_script = 0;

    TileRule passes_walls_on = TileRule::usual;
    TileRule blocked_by = TileRule::usual;
    TileRule boarded_from = TileRule::usual;
    TileRule lands_on = TileRule::usual;
};

}  // namespace keldrave::builder
