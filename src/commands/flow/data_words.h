// Commands that reach the game's state by number: tags, globals, and the words of the general data,
// the map header, the enemies and the formations.
#pragma once

#include <array>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "core/video/map_drawing.h"
#include "data/combat/enemies.h"
#include "data/combat/formations.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "data/map/map_header.h"
#include "script/variables.h"
#include "world/state/npcs.h"

namespace keldrave::commands {

inline bool test_tag(int condition) {
    return check_tag_condition(condition, false);
}

// A tag outside the range is ignored. The visibility of NPCs is updated after the tag is set, so
// that it follows the new value.
inline void write_tag(int tag, bool on) {
    if (!in_range(tag, first_named_tag, last_script_tag)) return;
    set_tag(tag, on);
    update_npc_visibility();
}

// Scripts reach only the first gen_public_size words. Any other number yields 0, which a script
// cannot tell from a stored 0.
inline int read_general_word(int word) {
    return in_range(word, 0, gen_public_size - 1) ? gen[word] : 0;
}

inline void write_general_word(int word, int value) {
    if (in_range(word, 0, gen_public_size - 1)) gen[word] = value;
}

inline int read_map_header_word(int word) {
    return in_range(word, 0, map_header_public_size - 1) ? gmap[word] : 0;
}

// Any new edge mode takes the outside tile away; it shows again once it is written too.
inline void write_map_header_word(int word, int value) {
    if (!in_range(word, 0, map_header_public_size - 1)) return;
    // The word is stored before the checks below, because edge_mode reads it back from gmap. A
    // script that wants an outside tile must write the mode first and the tile second: in the
    // other order, the mode's write puts wrap_around in place of the tile.
    gmap[word] = value;
    if (word == to_int(MapWord::edge_mode)) set_outside_tile(wrap_around);
    if (word == to_int(MapWord::outside_tile) && edge_mode(gmap) == EdgeMode::outside_tile) {
        set_outside_tile(value);
    }
}

// A wrong number is not refused but moved to the nearer end: enemy -3 means enemy 0.
inline int nearest_enemy(int enemy) {
    return clamp(enemy, 0, gen[Gen::last_enemy]);
}

inline int nearest_enemy_word(int word) {
    return clamp(word, 0, enemy_record_words - 1);
}

inline int enemy_word(int enemy, int word) {
    return read_enemy_word(nearest_enemy(enemy), nearest_enemy_word(word));
}

// Since both numbers are clamped, a write with a wrong one still changes a word of some enemy.
inline void set_enemy_word(int enemy, int word, int value) {
    write_enemy_word(nearest_enemy(enemy), nearest_enemy_word(word), value);
}

// The last formation has always been out of reach of these two commands.
inline bool has_scriptable_music(int formation) {
    // With last_formation at 10, formations 0 to 9 pass and 10 is refused.
    return formation >= 0 && formation < gen[Gen::last_formation];
}

// The range is checked before the formation is loaded, so a refused number costs no load.
inline int formation_music(int formation) {
    return has_scriptable_music(formation) ? load_formation(formation).music : refused;
}

// Yields 0 on success and -1 on refusal. Both numbers are checked before anything is written, and
// a negative song is refused, so this command cannot store -1 as the music.
inline int set_formation_music(int formation, int music) {
    if (!has_scriptable_music(formation) || !in_range(music, 0, gen[Gen::last_song])) {
        return refused;
    }
    write_formation_music(formation, music);
    return 0;
}

constexpr std::array data_word_commands = {
    entry<CommandId::test_tag, test_tag>,
    entry<CommandId::set_tag, write_tag>,
    entry<CommandId::read_global, read_script_global>,
    entry<CommandId::write_global, write_script_global>,
    entry<CommandId::read_general_word, read_general_word>,
    entry<CommandId::write_general_word, write_general_word>,
    entry<CommandId::read_map_header_word, read_map_header_word>,
    entry<CommandId::write_map_header_word, write_map_header_word>,
    entry<CommandId::read_enemy_word, enemy_word>,
    entry<CommandId::write_enemy_word, set_enemy_word>,
    entry<CommandId::formation_music, formation_music>,
    entry<CommandId::set_formation_music, set_formation_music>,
};

}  // namespace keldrave::commands
