/*
 * Loads and saves the animation patterns of a tileset and plays them tick by tick. Both file
 * directions go through for_each_field, so they cannot disagree on the order of the words. Playing
 * keeps its state with the caller: the current step and the remaining wait in the progress, and
 * the window's shift in tiles in the offset.
 */
#include "data/tile_animation.h"

#include <cstddef>

#include "core/base/enum_array.h"
#include "core/base/numbers.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/tags.h"

namespace keldrave {
namespace {

// Stops a pattern that never waits.
constexpr int max_steps_per_tick = 10;

using AnimationWords = std::array<int, 40>;

Path animation_lump() {
    return game_lump(".tap");
}

// Calls visit(field) for each field in the order of the record.
void for_each_field(auto& animation, auto visit) {
    // All operations of a pattern come before all of its values, unlike the pairs in memory.
    for (auto& pattern : animation) {
        visit(pattern.first_tile);
        visit(pattern.disabling_condition);
        for (auto& step : pattern.steps) visit(step.operation);
        for (auto& step : pattern.steps) visit(step.value);
    }
}

// How many tiles a step moves the window by.
int movement_of(const TileStep& step) {
    switch (step.operation) {
        case TileOperation::up: return -step.value * tileset_columns;
        case TileOperation::down: return step.value * tileset_columns;
        case TileOperation::right: return step.value;
        case TileOperation::left: return -step.value;
        default: return 0;
    }
}

bool restarts(const TileStep& step) {
    // A tag check restarts the pattern when its condition does not hold; otherwise it passes as a
    // step without movement.
    if (step.operation == TileOperation::check_tag) return !check_tag_condition(step.value, false);
    return step.operation == TileOperation::end;
}

}  // namespace

TileAnimation load_tile_animation(int set) {
    AnimationWords words = {};
    read_record(animation_lump(), set, words);
    TileAnimation animation;
    std::size_t next = 0;
    for_each_field(animation, [&]<typename Field>(Field& field) {
        field = static_cast<Field>(words[next++]);
    });
    return animation;
}

void save_tile_animation(int set, const TileAnimation& animation) {
    AnimationWords words = {};
    std::size_t next = 0;
    for_each_field(animation, [&](auto field) { words[next++] = to_int(field); });
    write_record(animation_lump(), set, words);
}

void advance_tile_pattern(const TilePattern& pattern, TilePatternProgress& progress, int& offset) {
    // An empty pattern leaves alone the offset that a script gave it.
    if (pattern.steps[0].operation == TileOperation::end) return;
    // While disabled, the pattern freezes: step, wait and offset stay as they are.
    if (check_tag_condition(pattern.disabling_condition, false)) return;

    // A wait of 3 set in tick 1 counts down to 2, 1 and 0 in ticks 2 to 4, and the next step runs
    // in tick 4.
    progress.wait = larger(progress.wait - 1, 0);
    // Restarts count towards the limit too, so a check that fails at step 0 cannot loop forever.
    for (int done = 0; done < max_steps_per_tick && progress.wait == 0; ++done) {
        const TileStep& step = pattern.steps[progress.step];
        if (restarts(step)) {
            progress.step = 0;
            offset = 0;
            continue;
        }
        if (step.operation == TileOperation::wait) progress.wait = step.value;
        offset = wrapping_add(offset, movement_of(step));
        // Running off the last step goes back to the first but, unlike a restart, keeps the
        // offset, so movement adds up from pass to pass.
        progress.step = (progress.step + 1) % tile_step_count;
    }
}

}  // namespace keldrave
