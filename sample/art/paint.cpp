/*
 * Paints pictures as grids of colour numbers and turns finished ones into sprites. The shapes all
 * end in paint, which asks a shader about each pixel of an area and skips those for which it
 * answers `clear`; ovals, balls and strokes get there through paint_oval, polygons through
 * encloses. Shapes change the grid they are given, so whatever is drawn later covers what was
 * there, while outlined, moved, cropped and symmetric return a new grid. add_sprite comes last,
 * because it replaces the colour numbers with places in a small palette.
 */
#include "sample/art/paint.h"

#include <cmath>
#include <cstdint>

namespace keldrave::sample {

namespace {

// clang-format off
const Legend letters = {
    {'k', ink},       {'w', white},
    {'1', slate[1]},  {'2', slate[2]},  {'3', slate[3]},  {'4', slate[4]},  {'5', slate[5]},
    {'r', red[2]},    {'R', red[3]},    {'q', red[4]},
    {'o', gold[2]},   {'y', gold[3]},   {'Y', gold[4]},
    {'g', grass[2]},  {'G', grass[4]},  {'l', grass[5]},
    {'b', sea[1]},    {'B', sea[3]},
    {'v', violet[2]}, {'V', violet[3]}, {'u', violet[5]},
    {'n', wood[1]},   {'N', wood[3]},   {'m', wood[4]},
    {'p', skin[2]},   {'s', skin[3]},   {'S', skin[4]},
};
// clang-format on

Area bounds_of(Oval shape) {
    // The casts drop fractions, so the box has a margin and paint_oval makes the exact test. With
    // x 25 and radius 2.6 the box covers columns 21 to 28, the oval only 22.4 to 27.6.
    return {static_cast<int>(shape.x - shape.x_radius) - 1,
            static_cast<int>(shape.y - shape.y_radius) - 1,
            static_cast<int>(2 * shape.x_radius) + 3, static_cast<int>(2 * shape.y_radius) + 3};
}

// The shader gets positions within a circle of radius 1.
void paint_oval(Grid& picture, Oval shape, const std::function<int(double, double)>& shader) {
    paint(picture, bounds_of(shape), [&](int x, int y) {
        // The middle of the pixel is what counts, hence the 0.5. Only points strictly inside reach
        // the shader, which ball needs for its square root.
        const double across = (x + 0.5 - shape.x) / shape.x_radius;
        const double down = (y + 0.5 - shape.y) / shape.y_radius;
        return across * across + down * down < 1 ? shader(across, down) : clear;
    });
}

bool encloses(const std::vector<Xy>& corners, double x, double y) {
    // Each edge that passes to the right of the point flips the answer, so an odd number means
    // inside. Starting from the last corner closes the shape; there must be at least one corner.
    bool inside = false;
    Xy from = corners.back();
    for (const Xy to : corners) {
        const bool crosses_row = (from.y > y) != (to.y > y);
        // The first condition also guards the division: an edge that crosses the row cannot have
        // both ends at the same height.
        if (crosses_row && x < from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

}  // namespace

Grid pixels(const Art& rows, Legend legend) {
    // insert keeps the entries that are already there, so the caller's letters win over the common
    // ones.
    legend.insert(letters.begin(), letters.end());
    return Grid::from_art(rows, legend);
}

double noise(int x, int y, int seed) {
    // Unsigned arithmetic wraps around, so negative positions work as well. The upper 16 bits
    // become the result, at most 65535 / 65536.
    std::uint32_t bits = x * 0x9e3779b1U + y * 0x85ebca77U + (seed + 1) * 0xc2b2ae3dU;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
    bits = (bits ^ bits >> 12) * 0x297a2d39U;
    return (bits >> 16) / 65536.0;
}

int blend(const std::vector<int>& colors, double position, int x, int y) {
    constexpr int order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Dithering only the middle of each step leaves bands of clean colour.
    const double threshold = 0.2 + 0.6 * order[y & 3][x & 3] / 15;
    // With five colours, position 0.375 gives step 1.5: half the pixels of each 4 x 4 block get
    // colour 1, the others colour 2. The threshold stays at or below 0.8, so position 1 cannot run
    // past the list.
    const double step = std::clamp(position, 0.0, 1.0) * static_cast<double>(colors.size() - 1);
    return colors[static_cast<int>(step + threshold)];
}

void paint(Grid& picture, Area area, const Shader& shader) {
    // What lies left of or above the picture is cut off, not shifted, as the end of the loop still
    // counts from the area's own corner.
    for (int y = std::max(area.y, 0); y < area.y + area.height; ++y) {
        for (int x = std::max(area.x, 0); x < area.x + area.width; ++x) {
            if (const int color = shader(x, y); color != clear) picture.set({x, y}, color);
        }
    }
}

void oval(Grid& picture, Oval shape, int color) {
    paint_oval(picture, shape, [&](double, double) { return color; });
}

void polygon(Grid& picture, const std::vector<Xy>& corners, const Shader& shader) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Xy::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Xy::y);
    // Corners lie on the lines between pixels, so the rightmost column and the bottom row are left
    // out: from 0 to 20 means pixels 0 to 19.
    paint(picture, {left.x, top.y, right.x - left.x, bottom.y - top.y},
          [&](int x, int y) { return encloses(corners, x + 0.5, y + 0.5) ? shader(x, y) : clear; });
}

void polygon(Grid& picture, const std::vector<Xy>& corners, int color) {
    polygon(picture, corners, [&](int, int) { return color; });
}

void stroke(Grid& picture, const std::vector<Xy>& points, double width, int color) {
    Xy from = points.front();
    for (const Xy to : points) {
        // One dab for each pixel of the longer direction leaves no gaps. The first point is
        // compared with itself, and the minimum of 1 avoids a division by zero there and makes a
        // single point a dot.
        const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
        for (int step = 0; step <= steps; ++step) {
            const double part = static_cast<double>(step) / steps;
            const double x = std::round(from.x + part * (to.x - from.x));
            const double y = std::round(from.y + part * (to.y - from.y));
            // At point 5, width 1 covers pixel 5 alone, and width 2 covers pixels 4 and 5.
            const double centre = std::fmod(width, 2) / 2;  // even pens sit between pixels
            oval(picture, {x + centre, y + centre, width / 2}, color);
        }
        from = to;
    }
}

void ball(Grid& picture, Oval shape, Ramp ramp, int shade) {
    paint_oval(picture, shape, [&](double x, double y) {
        // The root is the height of a dome over the oval, and the minus signs put the light at the
        // upper left. The middle has light 0.5 and gets `shade` itself.
        const double light = -0.5 * x - 0.7 * y + 0.5 * std::sqrt(1 - x * x - y * y);
        return ramp[shade - 2 + (light > -0.5) + (light > 0.05) + (light > 0.8)];
    });
}

Grid outlined(const Grid& picture, int color) {
    Grid result;
    // One more column and row make room for the line at the right and the bottom. At column 0 or
    // row 0 there is no such room, so pictures should keep clear of them.
    paint(result, {0, 0, picture.width() + 1, picture.height() + 1}, [&](int x, int y) {
        const bool touches = picture.at(x - 1, y) || picture.at(x + 1, y) || picture.at(x, y - 1) ||
                             picture.at(x, y + 1);
        return touches ? color : clear;
    });
    return result.paste({}, picture);
}

Grid moved(const Grid& picture, Xy by) {
    return Grid().paste(by, picture);
}

Grid cropped(const Grid& picture, Area area) {
    Grid result;
    for (int y = 0; y < area.height; ++y) {
        // Clear pixels are set as well, which paint would not do, so that the result fills the
        // whole area.
        for (int x = 0; x < area.width; ++x) result.set({x, y}, picture.at(area.x + x, area.y + y));
    }
    return result;
}

Grid symmetric(const Grid& picture, int half_width) {
    // Shading is mirrored too, so anything lit from one side has to be added afterwards.
    Grid result = cropped(picture, {0, 0, half_width, picture.height()});
    return result.paste({half_width, 0}, result.mirrored());
}

void add_sprite(GameBuilder& game, SpriteKind kind, int id, std::vector<Grid> frames) {
    std::vector<int> colors = {clear};
    for (Grid& frame : frames) {
        // A colour's place in the list becomes its pixel value. `clear` was put in first and stays
        // 0, and all frames share the list, so one palette serves them all.
        paint(frame, {0, 0, frame.width(), frame.height()}, [&](int x, int y) {
            const int value = std::ranges::find(colors, frame.at(x, y)) - colors.begin();
            if (value == std::ssize(colors)) colors.push_back(frame.at(x, y));
            return value;
        });
    }
    const int palette = std::ssize(game.palettes);
    // This has to come before the resize, which would silently drop the surplus colours.
    require(colors.size() <= 16, "sprite " + std::to_string(id) + " has too many colours");
    colors.resize(16);
    std::ranges::copy(colors, game.palette(palette).colors.begin());
    game.sprite(kind, id) = {.frames = frames, .palette = palette};
}

}  // namespace keldrave::sample
