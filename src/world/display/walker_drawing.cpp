/*
 * Draws the party and the NPCs at their places on the screen, skipping those the camera does not
 * see. Heroes take position, direction and height from their points on the trail, NPCs from their
 * instances. The NPC being ridden shares the leader's height, so vehicle and leader rise together.
 */
#include "world/display/walker_drawing.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/base/numbers.h"
#include "core/video/draw.h"
#include "core/video/ui_colors.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "party/walking_pictures.h"
#include "world/map/camera.h"
#include "world/map/npc_pictures.h"
#include "world/state/npcs.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

std::optional<Point> screen_position(Point walker) {
    return map_to_screen({walker.x, wrapping_add(walker.y, gmap[MapWord::walker_y_offset])});
}

void draw_hero(int hero) {
    const int point = trail_point_of(hero);
    if (const std::optional<Point> at = screen_position(trail_position(point))) {
        draw_walking_picture(hero, picture_frame(cat_dir[point], hero_walk_frame[hero]), at->x,
                             saturating_sub(at->y, cat_z[point]));
    }
}

bool is_party_inside_vehicle() {
    // While the party is still beside the vehicle it stays visible. Once riding, it is hidden
    // unless an option shows the leader or the whole party.
    return vehicle_state.riding && !is_beside_vehicle() &&
           !rides_with(VehicleOption::shows_leader_only) && !rides_with(VehicleOption::shows_party);
}

void draw_shadow(Point at) {
    // Two overlapping bars, 8 by 5 and 10 by 3, make one shape of 10 by 5 with its corners cut
    // off.
    fill_rect(at.x + 6, at.y + 13, 8, 5, ui_colors[UiColor::shadow]);
    fill_rect(at.x + 5, at.y + 14, 10, 3, ui_colors[UiColor::shadow]);
}

}  // namespace

int picture_frame(Direction direction, int walk_frame) {
    // Walk frames 0 and 1 give picture 0, and 2 and 3 give picture 1.
    return walking_frame(wrapped(direction), walk_frame / 2);
}

void draw_party_walkers() {
    if (is_party_inside_vehicle()) return;
    if (!has_option(GameOption::caterpillar_party) ||
        rides_with(VehicleOption::shows_leader_only)) {
        draw_hero(0);
        return;
    }
    // From the top of the screen down. On one line, those further ahead cover the others.
    std::array<int, active_party_size> heroes = {0, 1, 2, 3};
    // With heroes 0 to 3 at y 40, 20, 20 and 60, the drawing order is 2, 1, 0, 3. The negated
    // number puts hero 1 after hero 2, and so on top.
    std::ranges::sort(heroes, {},
                      [](int hero) { return std::pair(cat_y[trail_point_of(hero)], -hero); });
    std::ranges::for_each(heroes, draw_hero);
}

void draw_npcs() {
    for (int instance = 0; instance < npc_inst_count; ++instance) {
        const NPCInst& npc = npc_insts[instance];
        if (!is_shown(npc)) continue;
        const std::optional<Point> at = screen_position(npc_position(npc));
        if (!at) continue;
        const int height = is_ridden_npc(instance) ? cat_z[0] : 0;
        // The shadow stays at ground level and goes under the picture, which is drawn next and
        // raised by the height.
        if (height != 0 && !rides_with(VehicleOption::no_shadow)) draw_shadow(*at);
        draw_npc_picture(definition_number(npc), picture_frame(npc.direction, npc.walk_frame),
                         {at->x, saturating_sub(at->y, height)});
    }
}

}  // namespace keldrave
