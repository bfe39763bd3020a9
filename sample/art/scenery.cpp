/*
 * Builds a map from rows of characters. lay_out derives the terrain first and sets the walls from
 * it, then paints the props into one picture below the walkers and one above them, and adds their
 * walls. After that it goes through the map once more, and a TileCutter for each layer gives equal
 * tiles the same number. The tile sets can only be made at the end, when the cutters have met
 * every tile.
 */
#include "sample/art/scenery.h"

namespace keldrave::sample {

namespace {

constexpr int wave_ticks = 7;

// The distinct tiles of one layer, in the order in which they were met.
class TileCutter {
public:
    TileCutter() { number_of({Grid()}); }  // tile 0 is empty on the upper layers

    // A tile whose frames differ is animated.
    int number_of(const std::vector<Grid>& frames) {
        Bytes all;
        for (const Grid& frame : frames) all += frame.bytes(tile_size, tile_size);
        // Compares the last frame with the first, so a tile with a single frame is always still.
        const bool animated = !all.ends_with(frames.front().bytes(tile_size, tile_size));
        auto& tiles = animated ? moving_ : still_;
        // A still tile is numbered by its place in the set, a moving one by its place in the
        // animated range: the third moving tile gets first_animated_tile[0] + 2.
        const int next = (animated ? first_animated_tile[0] : 0) + std::ssize(tiles);
        // For a known tile this changes nothing, and the number it was given before is returned.
        const auto [known, is_new] = numbers_.try_emplace(all, next);
        if (is_new) tiles.push_back(frames);
        return known->second;
    }

    // The still tiles, then a run of the moving ones for each frame.
    Tileset tileset() const {
        Tileset result;
        const auto append = [&](const auto& tiles, int frame) {
            for (const auto& frames : tiles)
                result.tiles.emplace(result.tiles.size(), frames[frame]);
        };
        append(still_, 0);
        if (moving_.empty()) return result;

        require(moving_.size() <= 48, "a map has too many different shores");
        // With 30 still and 5 moving tiles, the frames start at tiles 30, 35 and 40, so a step of
        // 5 to the right leads from any moving tile to its next frame.
        for (int frame = 0; frame < water_frames; ++frame) append(moving_, frame);
        const TileAnimation::Step wait = {TileStep::wait, wave_ticks};
        const TileAnimation::Step on = {TileStep::right, static_cast<int>(moving_.size())};
        const TileAnimation::Step back = {TileStep::left, on.value};
        // Shows frames 0, 1, 2 and 1, each for wave_ticks. The two steps to the right need at
        // least three water frames.
        result.animations[0] = {.first_tile = static_cast<int>(still_.size()),
                                .steps = {wait, on, wait, on, wait, back, wait}};
        return result;
    }

private:
    // The key is the bytes of all frames in a row, the value the number that the map stores.
    std::map<Bytes, int> numbers_;
    std::vector<std::vector<Grid>> still_;
    std::vector<std::vector<Grid>> moving_;
};

void for_each_tile(const Map& map, const std::function<void(Xy)>& visit) {
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) visit({x, y});
    }
}

Terrain terrain_of(const Plan& plan) {
    Terrain terrain = {.underground = plan.underground};
    for (const std::string& row : plan.rows) {
        // The width of the map is taken from the first row, so the others have to match it. A
        // character without a feature makes the lookup below throw.
        require(row.size() == plan.rows.front().size(), "the row " + row + " is out of line");
        terrain.rows.emplace_back();
        for (const char symbol : row)
            terrain.rows.back().push_back(plan.features.at(symbol).ground);
    }
    return terrain;
}

std::vector<Grid> ground_frames(const Terrain& terrain, Xy tile) {
    const Ground ground = terrain.at(tile.x, tile.y);
    std::vector<Grid> frames(ground == Ground::water || ground == Ground::jetty ? water_frames : 1);
    for (int frame = 0; frame < std::ssize(frames); ++frame) {
        paint(frames[frame], {0, 0, tile_size, tile_size}, [&](int x, int y) {
            // The terrain is asked in pixels of the whole map, not of the tile, so patterns run on
            // across tile borders.
            return terrain.color(tile.x * tile_size + x, tile.y * tile_size + y, frame);
        });
    }
    return frames;
}

int ground_walls(const Terrain& terrain, Xy tile) {
    // A side is walled unless water lies beyond it: with land to the north and west only, a water
    // tile gets those two walls and the vehicle bit.
    const auto shore = [&](int right, int down, int side) {
        return terrain.at(tile.x + right, tile.y + down) == Ground::water ? 0 : side;
    };
    switch (terrain.at(tile.x, tile.y)) {
        case Ground::water:
            return wall::vehicle_a | shore(0, -1, wall::north) | shore(1, 0, wall::east) |
                   shore(0, 1, wall::south) | shore(-1, 0, wall::west);
        case Ground::rock:
        case Ground::plaster: return wall::solid;
        case Ground::tunnel: return wall::overhead;
        default: return wall::vehicle_b;
    }
}

// The solid part goes below the walkers and the rest above them.
void set_up_prop(Map& map, Xy tile, const Feature& feature, Grid& below, Grid& above) {
    const Grid& prop = feature.prop;
    // Features that are only ground have an empty prop.
    if (prop.height() == 0) return;
    const int solid = feature.solid_rows;
    // An oak of 40 x 60 pixels with one solid row, on tile (5, 7) with tiles of 20, starts at
    // pixel (100, 100). Its upper 40 rows go above the walkers, the last 20 below, and tiles (5,
    // 7) and (6, 7) become solid. Without solid rows everything goes below and no wall is set.
    const int upper_height = solid == 0 ? 0 : prop.height() - solid * tile_size;
    const Xy corner = {tile.x * tile_size, (tile.y + 1) * tile_size - prop.height()};
    above.paste(corner, cropped(prop, {0, 0, prop.width(), upper_height}));
    below.paste({corner.x, corner.y + upper_height},
                cropped(prop, {0, upper_height, prop.width(), prop.height() - upper_height}));
    map.walls.fill({tile.x, tile.y + 1 - solid, prop.width() / tile_size, solid}, wall::solid);
}

}  // namespace

Map& lay_out(GameBuilder& game, int map_id, const Plan& plan) {
    Map& map = game.map(map_id);
    map.width = std::ssize(plan.rows.front());
    map.height = std::ssize(plan.rows);
    map.walker_offset = -3;
    map.name_ticks = map_name_ticks;

    const Terrain terrain = terrain_of(plan);
    // The ground's walls come first, because props then overwrite them with solid ones.
    for_each_tile(map, [&](Xy tile) { map.walls.set(tile, ground_walls(terrain, tile)); });
    Grid below;
    Grid above;
    // Runs from the top row down, so a prop nearer to the front is painted over those behind it.
    for_each_tile(map, [&](Xy tile) {
        set_up_prop(map, tile, plan.features.at(plan.rows[tile.y][tile.x]), below, above);
    });

    std::array<TileCutter, 3> cutters;
    for_each_tile(map, [&](Xy tile) {
        const Area area = {tile.x * tile_size, tile.y * tile_size, tile_size, tile_size};
        map.layers[0].set(tile, cutters[0].number_of(ground_frames(terrain, tile)));
        // Where no prop was painted the cut tile is empty and gets number 0, which the cutter
        // reserved at the start.
        map.layers[1].set(tile, cutters[1].number_of({cropped(below, area)}));
        map.layers[2].set(tile, cutters[2].number_of({cropped(above, area)}));
    });
    for (int layer = 0; layer < 3; ++layer) {
        // The count is read before the new set is added, so it is the number of that set.
        map.layer_tilesets[layer] = std::ssize(game.tilesets);
        game.tileset(map.layer_tilesets[layer]) = cutters[layer].tileset();
    }
    map.tileset = map.layer_tilesets[0];
    return map;
}

}  // namespace keldrave::sample
