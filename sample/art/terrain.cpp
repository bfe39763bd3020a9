/*
 * Works out the colour of one map pixel at a time. Terrain::color splits a pixel's place into a
 * tile and a spot within it, bundles them as a Spot and hands that to the painter for the tile's
 * ground. Painters that care about their neighbours look them up through Spot::beside, and those
 * with ragged borders turn the result of distance_to into bands of colour. Nothing is kept here
 * between calls.
 */
#include "sample/art/terrain.h"

#include <cmath>
#include <numbers>

namespace keldrave::sample {

namespace {

constexpr int half_tile = tile_size / 2;

// One pixel of the map.
struct Spot {
    const Terrain& terrain;
    Xy tile;
    int x;  // within the tile
    int y;

    // (0, 0) is the spot's own tile. Terrain::at clamps, so tiles off the map may be asked for.
    Ground beside(int right, int down) const { return terrain.at(tile.x + right, tile.y + down); }

    // Picks one of a few textures for the whole tile.
    int variant(int count) const { return static_cast<int>(noise(tile.x, tile.y) * count); }
};

// Pixels to the nearest neighbouring tile that is `foreign`, up to half a tile. Corners are round
// and edges wobble.
template <typename Test>
double distance_to(const Spot& spot, Test foreign) {
    const int right = spot.x < half_tile ? -1 : 1;
    const int down = spot.y < half_tile ? -1 : 1;
    // Measured from the pixel's centre to the nearest side: 0.5 at x = 0 or 19, 9.5 at x = 9 or
    // 10.
    const double across = half_tile - std::abs(spot.x + 0.5 - half_tile);
    const double along = half_tile - std::abs(spot.y + 0.5 - half_tile);
    const auto wobbly = [&](double distance) {
        // The wave repeats every 10 steps of x + y. A tile is 20 wide, so the wobble runs on into
        // the next tile without a jump.
        return distance + 0.6 * std::sin((spot.x + spot.y) * std::numbers::pi / 5);
    };
    // With both sides foreign, the tile's own ground is a circle of radius 10 about its centre.
    // The pixel at (0, 0) gets about -3.4, which the callers' `<` tests put in the outermost band.
    if (foreign(right, 0) && foreign(0, down))
        return wobbly(half_tile - std::hypot(half_tile - across, half_tile - along));
    if (foreign(right, 0)) return wobbly(across);
    if (foreign(0, down)) return wobbly(along);
    return foreign(right, down) ? wobbly(std::hypot(across, along)) : tile_size;
}

bool is_rock(Ground ground) {
    return ground == Ground::rock || ground == Ground::tunnel;
}

int lawn(int x, int y, int variant) {
    const auto tuft = [&](int tuft_x, int tuft_y) {
        // A tuft is a V of three pixels, with its foot here. Keeping the foot off columns 0 and 19
        // keeps both arms within the tile, as the next one may have another variant.
        return tuft_x > 0 && tuft_x < 19 && tuft_y < 19 && noise(tuft_x, tuft_y, variant) < 0.008;
    };
    if (tuft(x, y) || tuft(x - 1, y + 1) || tuft(x + 1, y + 1)) return grass[2];
    return noise(x, y / 2, variant + 9) < 0.025 ? grass[4] : grass[3];
}

// Ground of one colour with pebbles in it.
int pebbly(int x, int y, int variant, Ramp ramp) {
    if (noise(x / 2, y, variant) < 0.03) return ramp[4];
    // Looks one row up, which puts the darker shade right beneath a pebble.
    return noise(x / 2, y - 1, variant) < 0.03 || noise(x, y, variant + 5) < 0.02 ? ramp[2]
                                                                                  : ramp[3];
}

int path(const Spot& spot) {
    const double edge = distance_to(
        spot, [&](int right, int down) { return spot.beside(right, down) == Ground::lawn; });
    if (edge < 1.5) return grass[3];
    if (edge < 2.5) return grass[2];
    return edge < 3.5 ? sand[2] : pebbly(spot.x, spot.y, 0, sand);
}

int water(const Spot& spot, int frame) {
    const bool underground = spot.terrain.underground;
    const Ramp depths = underground ? teal : sea;
    const double shore = distance_to(spot, [&](int right, int down) {
        return spot.beside(right, down) != Ground::water &&
               spot.beside(right, down) != Ground::jetty;
    });
    if (shore < 0.8) return underground ? stone[3] : grass[3];
    if (shore < 1.8) return underground ? stone[4] : grass[2];
    if (shore < 4.6) return underground ? stone[shore < 3 ? 2 : 1] : sand[shore < 3.6 ? 4 : 3];
    // The rim reaches to 5.4, 6.0 and 6.6 in frames 0, 1 and 2, so it laps at the shore.
    if (shore < 5.4 + 0.6 * frame) return depths[underground ? 3 : 5];
    if (shore < 8.8) return depths[underground ? 2 : 3];

    for (const Xy wave : {Xy{2 + frame, 4}, Xy{13 - frame, 14}}) {
        const int along = spot.x - wave.x;
        if (along >= 0 && along < 5 && spot.y == wave.y + (along == 0 || along == 4))
            return depths[underground ? 2 : 3];
    }
    return depths[underground ? 1 : 2];
}

int jetty(const Spot& spot, int frame) {
    const bool runs_across =
        spot.beside(-1, 0) != Ground::water || spot.beside(1, 0) != Ground::water;
    const int along = runs_across ? spot.x : spot.y;
    // Whole steps from the middle line: 0 at pixels 9 and 10, 9 at 0 and 19. Posts are tested
    // before the water because they stick out into that outermost row.
    const int side = std::abs(2 * (runs_across ? spot.y : spot.x) - 19) / 2;
    if (side >= 7 && along >= 8 && along < 12) return wood[side == 9 || along == 11 ? 0 : 2];
    if (side > 8) return water(spot, frame);
    return wood[side == 8 ? 1 : along % 5 == 4 ? 2 : 4];
}

int boards(const Spot& spot) {
    const bool shaded = spot.beside(0, -1) == Ground::plaster && spot.y < 3;
    // The upright joints of the four planks fall at x = 0, 13, 6 and 19, so they never line up.
    const bool seam = spot.y % 5 == 4 || spot.x == spot.y / 5 * 13 % tile_size;
    return wood[(seam || noise(spot.x / 3, spot.y) < 0.04 ? 3 : 4) - shaded];
}

int plaster(const Spot& spot) {
    if (spot.beside(0, 1) == Ground::plaster)
        return spot.x < 2 ? wood[2] : sand[spot.y < 3 ? 3 : 4];
    if (spot.y >= 14) return wood[spot.y == 14 ? 3 : spot.y == 19 || spot.x % 5 == 0 ? 1 : 2];
    return spot.x < 2 ? wood[2] : sand[4];
}

int gravel(const Spot& spot) {
    const bool shaded = is_rock(spot.beside(0, -1)) && spot.y < 3 + spot.x / 2 % 2;
    // This takes 1 from the finished colour and not from the ramp's index, so it counts on the
    // next darker shade being the number just below.
    return pebbly(spot.x, spot.y, spot.variant(3), stone) - shaded;
}

// Rock is seen from above, but in a cave its southern tiles show a cliff face. Indoors it is the
// dark beyond the walls.
int rock(const Spot& spot) {
    const auto is_face = [&](int right, int down) {
        return spot.terrain.underground && !is_rock(spot.beside(right, down + 1));
    };
    if (is_face(0, 0)) {
        // Crooked columns of three widths, each lit on its left and darker towards the foot.
        const int x = (spot.x + std::abs(spot.y % 14 - 7) / 3) % tile_size;
        // The columns are 8, 5 and 7 pixels wide, together one tile, so they join up sideways. For
        // example, x = 10 is pixel 2 of the second.
        const int across = x < 8 ? x : x < 13 ? x - 8 : x - 13;
        if (spot.y == tile_size - 1 || across == 0) return stone[0];
        return slate[2 + (across == 1) - (across > 4) - (spot.y > 11 + across) - (spot.y > 17)];
    }
    // A neighbouring cliff face counts as foreign too, which gives the top of the cliff a rim.
    // Through is_face this can read the ground two rows down.
    const double edge = distance_to(spot, [&](int right, int down) {
        return !is_rock(spot.beside(right, down)) || is_face(right, down);
    });
    if (!spot.terrain.underground) return edge < 4 ? wood[edge < 1.5 ? 1 : 2] : ink;
    if (edge < 1) return stone[1];
    if (edge < 7) return slate[3 - (edge > 2.5) - (edge > 4.5)];
    // A trail of glints gives away a tunnel.
    if (spot.beside(0, 0) == Ground::tunnel && noise(spot.x, spot.y) < 0.03) return teal[3];
    return noise(spot.x / 2, spot.y / 2) < 0.03 ? stone[1] : stone[0];
}

}  // namespace

Ground Terrain::at(int column, int row) const {
    // Needs at least one row and one column, or the upper limit would be -1, below the lower. The
    // width is taken from the chosen row.
    const auto& line = rows[std::clamp<int>(row, 0, std::ssize(rows) - 1)];
    return line[std::clamp<int>(column, 0, std::ssize(line) - 1)];
}

int Terrain::color(int x, int y, int frame) const {
    // x and y must not be negative, since / and % round towards zero. Pixel (45, 7) is pixel (5,
    // 7) of tile (2, 0).
    const Spot spot = {*this, {x / tile_size, y / tile_size}, x % tile_size, y % tile_size};
    switch (spot.beside(0, 0)) {
        case Ground::lawn: return lawn(spot.x, spot.y, spot.variant(4));
        case Ground::path: return path(spot);
        case Ground::water: return water(spot, frame);
        case Ground::jetty: return jetty(spot, frame);
        case Ground::boards: return boards(spot);
        case Ground::plaster: return plaster(spot);
        case Ground::gravel: return gravel(spot);
        case Ground::rock:
        case Ground::tunnel: break;
    }
    return rock(spot);
}

}  // namespace keldrave::sample
