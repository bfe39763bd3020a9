/*
 * Two games are built in memory with GameBuilder, filled with as much drawing and movement as
 * fits, and saved as archives in the current folder. Both start from a game with the built-in font
 * and use speckled pictures, so that drawing cannot skip whole rows. Their new-game scripts bring
 * about the costly state, so whoever plays them must start a new game.
 */
#include "bench/games.h"

#include "core/video/font.h"
#include "gamebuilder/commands.h"
#include "gamebuilder/game_builder.h"

namespace keldrave::bench {
namespace {

using namespace builder;

GameBuilder game_with_built_in_font() {
    Font font{};
    load_default_font(font);
    GameBuilder game;
    for (const int word : font) game.font += pack_words({word});
    return game;
}

// Values 0..15 in which no two neighbours agree, so that no row is all clear or all solid.
Grid speckles(int size, int seed) {
    Grid picture;
    // Neighbours in a row differ by 7 modulo 16: with seed 0 a row begins 0, 7, 14, 5.
    for (int i = 0; i < size * size; ++i) picture.set({i % size, i / size}, (i * 7 + seed) % 16);
    return picture;
}

// The map's size must be set before this. The middle and top tiles both stay within 1..159, one
// rising while the other falls, so neither is ever 0; every fourth tile is overhead.
void fill_layers(Map& map) {
    for (int i = 0; i < map.width * map.height; ++i) {
        map.set({i % map.width, i / map.width}, {.tile = i % 256,
                                                 .walls = i % 4 == 0 ? wall::overhead : 0,
                                                 .middle_tile = 1 + i % 159,
                                                 .top_tile = 159 - i % 159});
    }
}

void add_crowd(Map& map, Movement movement) {
    constexpr int definitions = 36;
    constexpr int instances = 300;
    for (int i = 0; i < definitions; ++i) map.npc(i) = {.movement = movement};
    for (int i = 0; i < instances; ++i) {
        // Rows wrap round when the map is full. On 17 x 11 tiles, instance 200 lands on (13, 0),
        // where instance 13 already stands, so 113 of the 187 tiles hold two.
        map.place(i % definitions, {i % map.width, i / map.width % map.height},
                  static_cast<Facing>(i % 4));
    }
}

std::string written(const GameBuilder& game, const std::string& name) {
    game.write_archive(name);
    return name;
}

}  // namespace

std::string write_worst_map_game(Crowd crowd) {
    GameBuilder game = game_with_built_in_font();
    for (int tile = 0; tile < 160; ++tile) game.tileset(0).tiles[tile] = speckles(20, tile);
    game.sprite(SpriteKind::walkabout, 0).frames = {speckles(20, 0), speckles(20, 1)};

    Map& map = game.map(0);
    // Set first, since both calls below spread their content over this size.
    map.width = 17;
    map.height = 11;
    fill_layers(map);
    add_crowd(map, crowd == Crowd::walking ? Movement::turn_randomly : Movement::chase);

    game.box(1).lines.assign(8, "Eight lines, each as long as they come");
    game.menu(0).allows_gameplay = true;
    // Only the walking crowd has obstruction suspended, which lets NPCs that share tiles move.
    // With tiles of 20 pixels, a camera at (10, 10) cuts through tiles on both axes.
    game.general.new_game_script =
        game.add_script({if_(crowd == Crowd::walking, {cmd::suspend_obstruction()}), cmd::wait(1),
                         cmd::put_camera(10, 10), cmd::show_text_box(1), cmd::main_menu()});
    return written(game, "map.rpg");
}

std::string write_worst_battle_game() {
    GameBuilder game = game_with_built_in_font();
    game.sprite(SpriteKind::large_enemy, 0).frames = {speckles(80, 0)};
    game.sprite(SpriteKind::attack, 0).frames = {speckles(50, 0)};
    // Attack 1 does no damage and is the only one in both of the enemy's lists, so the enemies
    // cannot end the battle by winning it.
    game.attack(1) = {.name = "Wave",
                      .spread = Spread::all,
                      .damage = Damage::no_damage,
                      .move = Move::cast,
                      .pattern = Pattern::wave,
                      .caption = "A wave rolls over the whole party"};
    game.enemy(0).size = EnemySize::large;
    game.enemy(0).attacks = game.enemy(0).lonely_attacks = {1};

    game.formation(0).enemies.clear();
    // Two columns of four: enemy 5 stands at (80, 40). The pictures are 80 pixels high but only 40
    // apart, so they overlap and are drawn over each other.
    for (int i = 0; i < 8; ++i) game.formation(0).enemies.push_back({0, {i / 4 * 80, i % 4 * 40}});
    for (int i = 1; i < 4; ++i) game.hero(i) = game.hero(0);
    game.general.new_game_script =
        game.add_script({cmd::add_hero(1), cmd::add_hero(2), cmd::add_hero(3)});
    return written(game, "battle.rpg");
}

}  // namespace keldrave::bench
