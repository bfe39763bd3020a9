// The ground of a map, painted pixel by pixel. Textures repeat with every tile and edges depend
// only on the next tiles, so that the whole picture falls into few different tiles.
#pragma once

#include <vector>

#include "sample/art/paint.h"

namespace keldrave::sample {

constexpr int tile_size = 20;
constexpr int water_frames = 3;

enum class Ground { lawn, path, water, jetty, boards, plaster, gravel, rock, tunnel };

struct Terrain {
    // Beyond the map's edge, the nearest tile goes on.
    Ground at(int column, int row) const;

    int color(int x, int y, int frame) const;

    std::vector<std::vector<Ground>> rows;
    bool underground = false;
};

}  // namespace keldrave::sample
