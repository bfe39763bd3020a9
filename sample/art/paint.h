// Brushes. Every picture is a Grid in the colours of "palette.h", lit from the upper left.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "sample/art/palette.h"
#include "sample/parts.h"

namespace keldrave::sample {

using Legend = std::map<char, int>;

// Pixel art in the letters that paint.cpp lists; `legend` adds letters of its own.
Grid pixels(const Art& rows, Legend legend = {});

// A number in [0, 1) that looks random but depends only on the arguments.
double noise(int x, int y, int seed = 0);

// The colour at `position` (0..1) along the list, dithered for pixel (x, y).
int blend(const std::vector<int>& colors, double position, int x, int y);

// Gives the colour of a pixel, or `clear` to leave it alone.
using Shader = std::function<int(int x, int y)>;

struct Oval {
    double x;
    double y;
    double x_radius;
    double y_radius = x_radius;
};

void paint(Grid& picture, Area area, const Shader& shader);
void oval(Grid& picture, Oval shape, int color);
void polygon(Grid& picture, const std::vector<Xy>& corners, const Shader& shader);
void polygon(Grid& picture, const std::vector<Xy>& corners, int color);

// A line through the points, drawn with a round pen.
void stroke(Grid& picture, const std::vector<Xy>& points, double width, int color);

// An oval that bulges: mostly of the given shade, with one lighter and two darker ones.
void ball(Grid& picture, Oval shape, Ramp ramp, int shade);

// With a line around everything that is not clear.
Grid outlined(const Grid& picture, int color = ink);
Grid moved(const Grid& picture, Xy by);
Grid cropped(const Grid& picture, Area area);

// The left `half_width` columns, and their mirror image to the right of them.
Grid symmetric(const Grid& picture, int half_width);

// Adds a sprite with a palette of its own, made of the at most 15 colours of its frames.
void add_sprite(GameBuilder& game, SpriteKind kind, int id, std::vector<Grid> frames);

}  // namespace keldrave::sample
