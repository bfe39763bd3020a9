/*
 * Loads, saves and runs the animation patterns of a tile set. A record is moved between its words
 * and the patterns by one shared field list. Each tick, a pattern runs steps from where its
 * progress stands until it meets a wait or the step limit, adding up their movements in the
 * caller's offset.
 */
#include "data/map/tile_animation.h"

#include "core/base/numbers.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/encoding/record_fields.h"
#include "data/general/tags.h"

namespace keldrave {
namespace {

// Stops a pattern that never waits.
constexpr int max_steps_per_tick = 10;

using AnimationWords = std::array<int, 40>;

Path animation_file() {
    return game_lump(".tap");
}

// Each pattern takes 2 + 9 + 9 = 20 words, so two fill the 40 of a record. All nine operations
// come before the nine values.
void move_animation(RecordFields fields, TileAnimation& animation) {
    for (TilePattern& pattern : animation) {
        fields.move(pattern.first_tile, pattern.disabling_condition);
        for (TileStep& step : pattern.steps) fields.move(step.operation);
        for (TileStep& step : pattern.steps) fields.move(step.value);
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

// A tag check whose condition holds lets the pattern go on; one that fails acts like an end.
bool restarts(const TileStep& step) {
    if (step.operation == TileOperation::check_tag) return !check_tag_condition(step.value, false);
    return step.operation == TileOperation::end;
}

}  // namespace

TileAnimation load_tile_animation(int set) {
    AnimationWords words{};
    read_record(animation_file(), set, words);
    TileAnimation animation;
    move_animation({words, RecordFields::Way::read}, animation);
    return animation;
}

void save_tile_animation(int set, TileAnimation animation) {
    AnimationWords words{};
    move_animation({words, RecordFields::Way::write}, animation);
    write_record(animation_file(), set, words);
}

void advance_tile_pattern(const TilePattern& pattern, TilePatternProgress& progress, int& offset) {
    // An empty pattern leaves alone the offset that a script gave it.
    if (pattern.steps[0].operation == TileOperation::end) return;
    // Leaves before the wait is counted down, so a disabled pattern later resumes exactly where it
    // stopped.
    if (check_tag_condition(pattern.disabling_condition, false)) return;

    // After a wait of 3, the next step runs three ticks later. A negative wait is raised to 0 here
    // and so lasts one tick.
    progress.wait = larger(progress.wait - 1, 0);
    for (int done = 0; done < max_steps_per_tick && progress.wait == 0; ++done) {
        const TileStep& step = pattern.steps[progress.step];
        if (restarts(step)) {
            progress.step = 0;
            offset = 0;
            // A restart counts towards the limit too; otherwise a failing tag check in the first
            // step would loop forever.
            continue;
        }
        if (step.operation == TileOperation::wait) progress.wait = step.value;
        offset = wrapping_add(offset, movement_of(step));
        // After the ninth step the pattern goes on with the first but, unlike after an end, keeps
        // the offset it has reached.
        progress.step = (progress.step + 1) % tile_step_count;
    }
}

}  // namespace keldrave
