/*
 * Composes one frame of map mode on `draw_page`, from back to front. Either a backdrop or the map
 * with its walkers comes first, then the text box, the map's name, menus, debug line, plot strings
 * and debuggers, so what is drawn later covers what came before. Drawing also moves state on: name
 * ticks run down, box lines are revealed, tiles animate and the tag debugger reads its keys. One
 * call per tick therefore keeps these at their pace.
 */
#include "world/display/map_screen.h"

#include "core/base/numbers.h"
#include "core/video/map_drawing.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "data/map/tilesets.h"
#include "party/menus/menu_drawing.h"
#include "script/debugger/debugger.h"
#include "script/plot_strings.h"
#include "world/display/box_drawing.h"
#include "world/display/tag_debugger.h"
#include "world/display/walker_drawing.h"
#include "world/map/camera.h"
#include "world/map/map_loading.h"
#include "world/state/current_map.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"

namespace keldrave {
namespace {

constexpr int ground_layer = 0;
constexpr int layer_below_walkers = 1;
constexpr int layer_above_walkers = 2;

void draw_layer(int layer, OverheadMode mode = OverheadMode::all) {
    if (!shows_layer(gmap, layer)) return;
    draw_map_layer(bind_map(map_tiles, pass_map), {camera_x, camera_y}, layer, mode,
                   tilesets[layer]->graphics, draw_page,
                   layer == ground_layer ? Opacity::opaque : Opacity::transparent);
}

void draw_walkers() {
    // Whichever group is drawn second covers the other where they overlap.
    if (npcs_cover_party(gmap)) {
        draw_party_walkers();
        draw_npcs();
    } else {
        draw_npcs();
        draw_party_walkers();
    }
}

void draw_map() {
    const bool has_overhead = !is_suspended(Suspend::overhead_layer);
    // The ground layer is drawn in two passes, with its overhead tiles held back until the walkers
    // and the upper layers are done, so that they cover the party. With overhead suspended, one
    // pass draws all of it underneath.
    draw_layer(ground_layer, has_overhead ? OverheadMode::ground_only : OverheadMode::all);
    draw_layer(layer_below_walkers);
    draw_walkers();
    draw_layer(layer_above_walkers);
    if (has_overhead) draw_layer(ground_layer, OverheadMode::overhead_only);
    // Animation rests outside the first phase, and also while a backdrop stands in for the map.
    if (is_first_phase()) animate_tilesets(tilesets);
}

void draw_map_name() {
    // The map's own display time is the upper limit. With 10 ticks in the header, a count of 15 is
    // dropped to 0 unseen, while a count of 10 is drawn ten times. A header of 0 shows no name.
    if (!in_range(map_name_ticks, 1, gmap[MapWord::name_ticks])) {
        map_name_ticks = 0;
        return;
    }
    --map_name_ticks;
    print_caption(map_name_text, 160, 180);
}

void draw_plot_strings() {
    // Strings later in the list cover earlier ones.
    for (const PlotString& string : plot_strings) {
        if (!string.has(PlotStringBit::visible)) continue;
        if (string.has(PlotStringBit::draws_background)) {
            print_with_ink(string.text, string.x, string.y, {string.color, string.background});
        } else {
            print_text_outlined(string.text, string.x, string.y, string.color);
        }
    }
}

}  // namespace

void draw_map_screen() {
    if (is_backdrop_shown()) {
        copy_page(backdrop_page, draw_page);
    } else {
        draw_map();
    }
    if (is_box_shown()) draw_text_box();
    draw_map_name();
    draw_open_menus();
    print_text_outlined(debug_line, 0, 190, ui_colors[UiColor::text]);
    draw_plot_strings();
    if (tag_debugger_shown) draw_tag_debugger();
    if (script_debug_flags.level != DebugLevel::off) debug_viewer(ViewerMode::draw_only);
}

}  // namespace keldrave
