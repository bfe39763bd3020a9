// The sizes of the records that have grown over the kit's versions. "binsize.bin" says which size
// a game was written with. All sizes are in bytes.
#pragma once

namespace keldrave {

enum class BinSize {
    attack_extension,  // "attack.bin"
    shop_stuff,        // ".stf"
    song_name,         // "songdata.bin"
    sound_name,        // "sfxdata.bin"
    map_header,        // ".map"
    menu,              // "menus.bin"
    menu_item,         // "menuitem.bin"
    ui_colors,         // "uicolors.bin"
    text_box,          // ".say"
};

constexpr int binsize_count = 9;

// The size from before "binsize.bin" existed; 0 when the lump did not exist then.
int get_default_binsize(BinSize id);

int get_current_binsize(BinSize id);

// The size that the open game stores, 0..65535.
int get_binsize(BinSize id);

// The stored size in words; half a word is rounded to the even number.
int stored_record_words(BinSize id);

// The number of words that hold a record of the stored or the current size.
int get_binsize_words(BinSize id);

// Returns whether the file now holds that size. It is replaced in one step, and only if need be;
// one that is there but cannot be read, or is too long for any game, is left as it is.
bool set_binsize(BinSize id, int size);

}  // namespace keldrave
