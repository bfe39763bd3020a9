// The random variation of amounts.
#pragma once

namespace keldrave {

// With c as `percent` of n, rounded: a number in n - c .. n + c - 1, or n when c is 0. It always
// takes one draw.
int random_spread(int n, int percent);

// The same, for the damage of an attack.
int damage_spread(int n, int percent);

}  // namespace keldrave
