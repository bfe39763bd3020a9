#include "data/upgrade/upgrade.h"

#include "core/files/game_paths.h"
#include "core/files/scratch_file.h"
#include "core/files/write_failure.h"
#include "data/color/ui_color_sets.h"
#include "data/combat/attacks.h"
#include "data/encoding/record_sizes.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "data/party/shops.h"
#include "data/text/menus.h"
#include "data/text/names.h"
#include "data/upgrade/formats.h"
#include "data/upgrade/lump_edits.h"
#include "data/upgrade/new_lumps.h"
#include "data/upgrade/one_time_fixes.h"
#include "data/upgrade/password.h"
#include "data/upgrade/progress.h"

namespace keldrave {
namespace {

bool work_dir_is_writable() {
    return static_cast<bool>(ScratchFile(work_file("writetest")).file());
}

// Makes "binsize.bin" hold every size, so that setting one leaves no gap of zeros before it.
void store_record_sizes() {
    for (int number = 0; number < binsize_count; ++number) {
        const auto id = static_cast<BinSize>(number);
        set_binsize(id, get_binsize(id));
    }
}

void widen_grown_records() {
    resize_lump_records(attack_extension_file(), BinSize::attack_extension);
    resize_lump_records(shop_stuff_file(), BinSize::shop_stuff);
    resize_lump_records(song_names_file(), BinSize::song_name);
    resize_lump_records(work_file("sfxdata.bin"), BinSize::sound_name);
    resize_lump_records(map_header_file(), BinSize::map_header);
    resize_lump_records(menu_set().menus, BinSize::menu);
    resize_lump_records(menu_set().items, BinSize::menu_item);
}

// The program may end anywhere in here. A step is therefore marked as done only once its work is
// stored, and the next opening of a folder game can take up whichever step was cut short.
void run_steps() {
    upgrade_formats();
    add_archinym();
    add_vehicles();
    store_record_sizes();
    add_attack_extensions();
    add_song_names();
    add_master_palettes();
    widen_grown_records();
    add_default_menu();
    resize_lump_records(ui_colors_file(), BinSize::ui_colors);
    add_ui_colors();
    move_password_to_third_form();
    apply_one_time_fixes();
    save_gen();
}

}  // namespace

void rpgfix() {
    if (!work_dir_is_writable()) {
        upgrade_log(work_dir.string() + " not writable");
        upgrade_log("Making no attempt to upgrade");
        return;
    }
    // To go on when the disk is full would mark as done what is not.
    if (!run_until_write_fails(run_steps)) upgrade_log(work_dir.string() + " not writable");
}

}  // namespace keldrave
