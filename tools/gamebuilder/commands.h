// A name for every built-in script command, with its arguments beside it.
#pragma once

#include "gamebuilder/script.h"

namespace keldrave::builder {
inline namespace dsl {
namespace cmd {

// Waiting.
constexpr BuiltIn noop{0};
constexpr BuiltIn wait{1};  // ticks
constexpr BuiltIn wait_for_all{2};
constexpr BuiltIn wait_for_hero{3};  // hero
constexpr BuiltIn wait_for_npc{4};   // npc
constexpr BuiltIn wait_for_key{9};   // control, or -1 for any
constexpr BuiltIn wait_for_camera{42};
constexpr BuiltIn wait_for_text_box{59};
constexpr BuiltIn wait_for_scancode{244};  // scancode

// Suspending parts of map mode.
constexpr BuiltIn suspend_npcs{5};
constexpr BuiltIn resume_npcs{7};
constexpr BuiltIn suspend_player{6};
constexpr BuiltIn resume_player{8};
constexpr BuiltIn suspend_obstruction{47};
constexpr BuiltIn resume_obstruction{48};
constexpr BuiltIn suspend_hero_walls{49};
constexpr BuiltIn resume_hero_walls{51};
constexpr BuiltIn suspend_npc_walls{50};
constexpr BuiltIn resume_npc_walls{95};
constexpr BuiltIn suspend_caterpillar{57};
constexpr BuiltIn resume_caterpillar{58};
constexpr BuiltIn suspend_caterpillar_again{118};
constexpr BuiltIn resume_caterpillar_again{119};
constexpr BuiltIn suspend_random_battles{62};
constexpr BuiltIn resume_random_battles{63};
constexpr BuiltIn suspend_random_battles_again{168};
constexpr BuiltIn resume_random_battles_again{169};
constexpr BuiltIn suspend_box_advance{84};
constexpr BuiltIn resume_box_advance{85};
constexpr BuiltIn suspend_overhead{27};
constexpr BuiltIn resume_overhead{65};
constexpr BuiltIn suspend_map_music{256};
constexpr BuiltIn resume_map_music{257};

// Requests and screens.
constexpr BuiltIn show_text_box{11};  // box
constexpr BuiltIn advance_text_box{86};
constexpr BuiltIn use_door{15};         // door
constexpr BuiltIn fight_formation{16};  // formation
constexpr BuiltIn use_npc{35};          // npc
constexpr BuiltIn teleport{61};         // map, x, y
constexpr BuiltIn dismount_vehicle{34};
constexpr BuiltIn game_over{73};
constexpr BuiltIn open_shop{37};  // shop
constexpr BuiltIn item_screen{153};
constexpr BuiltIn minimap_screen{151};
constexpr BuiltIn status_screen{150};  // party slot
constexpr BuiltIn spells_screen{152};  // party slot
constexpr BuiltIn equip_screen{154};   // party slot
constexpr BuiltIn order_screen{157};
constexpr BuiltIn team_screen{158};

// Saved games, in slots numbered from 1.
constexpr BuiltIn save_screen{155};
constexpr BuiltIn pick_save_slot{170};  // really save
constexpr BuiltIn load_screen{234};     // really load
constexpr BuiltIn save_in_slot{166};    // slot
constexpr BuiltIn load_from_slot{174};  // slot
constexpr BuiltIn last_save_slot{167};
constexpr BuiltIn save_slot_used{171};  // slot
constexpr BuiltIn delete_save{175};     // slot
constexpr BuiltIn import_globals{172};  // slot, first, last
constexpr BuiltIn export_globals{173};  // slot, first, last

// Tags, globals, timers and other scripts.
constexpr BuiltIn check_tag{12};          // condition
constexpr BuiltIn set_tag{13};            // tag, on
constexpr BuiltIn read_global{114};       // id
constexpr BuiltIn write_global{115};      // id, value
constexpr BuiltIn set_timer{260};         // timer, count, speed, script, string, flags
constexpr BuiltIn stop_timer{261};        // timer
constexpr BuiltIn read_timer{262};        // timer
constexpr BuiltIn run_script_by_id{176};  // id, arguments...
constexpr BuiltIn set_death_script{74};   // script
constexpr BuiltIn days_of_play{92};
constexpr BuiltIn hours_of_play{93};
constexpr BuiltIn minutes_of_play{94};

// Money, items and equipment, in slots numbered from 1.
constexpr BuiltIn give_money{20};  // amount
constexpr BuiltIn lose_money{21};  // amount
constexpr BuiltIn pay_money{22};   // amount
constexpr BuiltIn party_money{249};
constexpr BuiltIn set_money{250};          // amount
constexpr BuiltIn get_item{17};            // item, count
constexpr BuiltIn delete_item{18};         // item, count
constexpr BuiltIn count_item{82};          // item
constexpr BuiltIn equip_where{60};         // party slot, item
constexpr BuiltIn unequip{23};             // party slot, equipment slot
constexpr BuiltIn force_equip{24};         // party slot, equipment slot, item
constexpr BuiltIn equipped_item{91};       // party slot, equipment slot
constexpr BuiltIn get_default_weapon{55};  // party slot
constexpr BuiltIn set_default_weapon{56};  // party slot, item

// The party.
constexpr BuiltIn leader{19};
constexpr BuiltIn free_active_slots{70};
constexpr BuiltIn find_hero{90};      // hero id
constexpr BuiltIn hero_by_slot{133};  // party slot
constexpr BuiltIn hero_by_rank{134};  // rank
constexpr BuiltIn rank_of_hero{31};   // hero id
constexpr BuiltIn lock_hero{71};      // hero id
constexpr BuiltIn unlock_hero{72};    // hero id
constexpr BuiltIn pick_hero{145};
constexpr BuiltIn rename_hero_by_slot{146};  // party slot
constexpr BuiltIn add_hero{66};              // hero id
constexpr BuiltIn delete_hero{67};           // hero id
constexpr BuiltIn swap_out_hero{68};         // hero id
constexpr BuiltIn swap_in_hero{69};          // hero id
constexpr BuiltIn swap_party_slots{89};      // party slot, party slot
constexpr BuiltIn get_hero_stat{64};         // party slot, stat, maximum
constexpr BuiltIn set_hero_stat{83};         // party slot, stat, value, maximum
constexpr BuiltIn set_hero_picture{110};     // party slot, picture, walkabout
constexpr BuiltIn set_hero_palette{111};     // party slot, palette, walkabout
constexpr BuiltIn get_hero_picture{112};     // party slot, walkabout
constexpr BuiltIn get_hero_palette{113};     // party slot, walkabout

// Levels and spells; `spell` is an attack's id + 1.
constexpr BuiltIn set_hero_level{183};        // party slot, level, forget
constexpr BuiltIn give_experience{184};       // party slot or -1, amount
constexpr BuiltIn levels_gained{185};         // party slot
constexpr BuiltIn spell_learned{186};         // party slot, n or -1
constexpr BuiltIn total_experience{269};      // party slot
constexpr BuiltIn experience_for_level{270};  // level
constexpr BuiltIn experience_needed{271};     // party slot
constexpr BuiltIn set_experience{272};        // party slot, total, forget
constexpr BuiltIn teach_spell{127};           // party slot, spell, learned at
constexpr BuiltIn forget_spell{128};          // party slot, spell
constexpr BuiltIn read_spell{129};            // party slot, list, entry
constexpr BuiltIn write_spell{130};           // party slot, list, entry, spell
constexpr BuiltIn knows_spell{131};           // party slot, spell
constexpr BuiltIn can_learn_spell{132};       // party slot, spell, learned at
constexpr BuiltIn get_level_mp{287};          // party slot, level
constexpr BuiltIn set_level_mp{288};          // party slot, level, value
constexpr BuiltIn outside_battle_cure{304};   // attack, target, caster

// Camera and backdrop.
constexpr BuiltIn camera_follows_hero{38};  // hero
constexpr BuiltIn camera_follows_npc{39};   // npc
constexpr BuiltIn pan_camera{40};           // direction, tiles, speed
constexpr BuiltIn focus_camera{41};         // x, y, speed
constexpr BuiltIn put_camera{137};          // pixel x, pixel y
constexpr BuiltIn camera_x{142};
constexpr BuiltIn camera_y{143};
constexpr BuiltIn show_backdrop{32};  // backdrop
constexpr BuiltIn hide_backdrop{33};

// The master palette.
constexpr BuiltIn fade_out{75};  // red, green, blue (0..63)
constexpr BuiltIn fade_in{76};
constexpr BuiltIn reset_palette{103};
constexpr BuiltIn load_palette{268};  // palette
constexpr BuiltIn tint_palette{104};  // red, green, blue, first, last
constexpr BuiltIn grey_palette{109};  // first, last
constexpr BuiltIn read_color{105};    // entry, component
constexpr BuiltIn write_color{106};   // entry, component, value
constexpr BuiltIn update_palette{107};
constexpr BuiltIn get_color{263};      // entry
constexpr BuiltIn set_color{264};      // entry, colour
constexpr BuiltIn rgb{265};            // red, green, blue
constexpr BuiltIn extract_color{266};  // colour, component

// Music and sound.
constexpr BuiltIn play_song{28};  // song
constexpr BuiltIn stop_song{29};
constexpr BuiltIn current_song{203};
constexpr BuiltIn get_music_volume{187};
constexpr BuiltIn set_music_volume{188};  // volume
constexpr BuiltIn load_sound_slot{195};   // slot, sound
constexpr BuiltIn free_sound_slot{196};   // slot
constexpr BuiltIn play_sound{197};        // sound, loop, restart
constexpr BuiltIn pause_sound{198};       // sound
constexpr BuiltIn stop_sound{199};        // sound
constexpr BuiltIn sound_playing{236};     // sound
constexpr BuiltIn sound_slots{237};

// Plot strings; each takes the string's number first.
constexpr BuiltIn get_hero_name{204};    // party slot
constexpr BuiltIn set_hero_name{205};    // party slot
constexpr BuiltIn get_item_name{206};    // item
constexpr BuiltIn get_map_name{207};     // map
constexpr BuiltIn get_attack_name{208};  // attack - 1
constexpr BuiltIn get_global_text{209};  // text
constexpr BuiltIn get_song_name{233};    // song
constexpr BuiltIn clear_string{211};
constexpr BuiltIn append_character{212};     // code
constexpr BuiltIn append_number{213};        // number
constexpr BuiltIn copy_string{214};          // source
constexpr BuiltIn concatenate_strings{215};  // source
constexpr BuiltIn string_length{216};
constexpr BuiltIn delete_character{217};      // position
constexpr BuiltIn replace_character{218};     // position, code
constexpr BuiltIn character_at{219};          // position
constexpr BuiltIn strings_equal{229};         // other
constexpr BuiltIn search_string{238};         // other, start
constexpr BuiltIn trim_string{239};           // start or -1, count
constexpr BuiltIn string_from_text_box{240};  // box, line, expand
constexpr BuiltIn expand_string{241};
constexpr BuiltIn set_string{251};       // literal
constexpr BuiltIn append_string{252};    // literal
constexpr BuiltIn position_string{220};  // x, y
constexpr BuiltIn string_x{224};
constexpr BuiltIn string_y{225};
constexpr BuiltIn string_color{223};    // colour, background
constexpr BuiltIn set_string_bit{221};  // bit, on
constexpr BuiltIn get_string_bit{222};  // bit
constexpr BuiltIn trace{232};
constexpr BuiltIn show_string{210};

// The debug line.
constexpr BuiltIn show_value{77};  // number
constexpr BuiltIn show_no_value{79};

// Enemies and formations.
constexpr BuiltIn get_formation_song{189};  // formation
constexpr BuiltIn set_formation_song{190};  // formation, value
constexpr BuiltIn read_enemy_word{230};     // enemy, word
constexpr BuiltIn write_enemy_word{231};    // enemy, word, value

// Keys, joysticks, mouse, clock and chance.
constexpr BuiltIn key_state{30};         // scancode
constexpr BuiltIn key_held{235};         // key, joystick
constexpr BuiltIn joystick_button{242};  // button, joystick
constexpr BuiltIn joystick_axis{243};    // axis, scale, joystick
constexpr BuiltIn init_mouse{159};
constexpr BuiltIn mouse_x{160};
constexpr BuiltIn mouse_y{161};
constexpr BuiltIn mouse_button{162};  // button
constexpr BuiltIn put_mouse{163};     // x, y
constexpr BuiltIn mouse_area{164};    // left, right, top, bottom
constexpr BuiltIn system_hour{200};
constexpr BuiltIn system_minute{201};
constexpr BuiltIn system_second{202};
constexpr BuiltIn system_day{226};
constexpr BuiltIn system_month{227};
constexpr BuiltIn system_year{228};
constexpr BuiltIn milliseconds{273};
constexpr BuiltIn seed_random{108};  // seed

// NPCs; `npc` is a definition's number, or -1 - n for placed NPC n.
constexpr BuiltIn walk_npc{52};                // npc, direction, tiles
constexpr BuiltIn set_npc_direction{54};       // npc, direction
constexpr BuiltIn set_npc_frame{26};           // npc, frame
constexpr BuiltIn set_npc_position{88};        // npc, x, y
constexpr BuiltIn put_npc{136};                // npc, pixel x, pixel y
constexpr BuiltIn npc_x{45};                   // npc
constexpr BuiltIn npc_y{46};                   // npc
constexpr BuiltIn npc_pixel_x{140};            // npc
constexpr BuiltIn npc_pixel_y{141};            // npc
constexpr BuiltIn npc_direction{101};          // npc
constexpr BuiltIn npc_frame{192};              // npc
constexpr BuiltIn npc_moving{177};             // npc
constexpr BuiltIn npc_standing{117};           // npc
constexpr BuiltIn npc_reference{120};          // definition, copy
constexpr BuiltIn npc_at_tile{121};            // x, y, n or -1
constexpr BuiltIn npc_at_pixel{165};           // x, y, n or -1
constexpr BuiltIn get_npc_definition{122};     // npc
constexpr BuiltIn count_npcs{123};             // definition
constexpr BuiltIn change_npc_definition{124};  // npc, definition
constexpr BuiltIn create_npc{125};             // definition, x, y, direction
constexpr BuiltIn destroy_npc{126};            // npc
constexpr BuiltIn get_npc_extra{193};          // npc, which
constexpr BuiltIn set_npc_extra{194};          // npc, which, value
constexpr BuiltIn read_npc{182};               // npc, field
constexpr BuiltIn alter_npc{78};               // npc, field, value
constexpr BuiltIn check_npc_wall{259};         // npc, direction

// Heroes on the map; `hero` is a place 0..3 in the walking party.
constexpr BuiltIn walk_hero{10};           // hero, direction, tiles
constexpr BuiltIn set_hero_direction{53};  // hero, direction
constexpr BuiltIn hero_direction{102};     // hero
constexpr BuiltIn set_hero_speed{81};      // hero, speed
constexpr BuiltIn set_hero_frame{25};      // hero, frame
constexpr BuiltIn hero_frame{191};         // hero
constexpr BuiltIn hero_moving{116};        // hero
constexpr BuiltIn hero_x{43};              // hero
constexpr BuiltIn hero_y{44};              // hero
constexpr BuiltIn hero_pixel_x{138};       // hero
constexpr BuiltIn hero_pixel_y{139};       // hero
constexpr BuiltIn set_hero_position{87};   // hero, x, y
constexpr BuiltIn put_hero{135};           // hero, pixel x, pixel y
constexpr BuiltIn set_hero_z{96};          // hero, height
constexpr BuiltIn check_hero_wall{258};    // hero, direction

// General data and the map.
constexpr BuiltIn read_general{147};      // word
constexpr BuiltIn write_general{148};     // word, value
constexpr BuiltIn read_map_header{178};   // word
constexpr BuiltIn write_map_header{179};  // word, value
constexpr BuiltIn current_map{80};
constexpr BuiltIn map_width{180};
constexpr BuiltIn map_height{181};
constexpr BuiltIn read_map_tile{97};          // x, y[, layer]
constexpr BuiltIn write_map_tile{98};         // x, y, tile[, layer]
constexpr BuiltIn read_pass_tile{99};         // x, y
constexpr BuiltIn write_pass_tile{100};       // x, y, bits
constexpr BuiltIn load_tileset{144};          // set[, layer]
constexpr BuiltIn change_tileset{305};        // set, layer
constexpr BuiltIn layer_tileset{306};         // layer
constexpr BuiltIn set_animation_offset{253};  // pattern, offset[, layer]
constexpr BuiltIn get_animation_offset{254};  // pattern[, layer]
constexpr BuiltIn animation_start_tile{255};  // tile[, layer]
constexpr BuiltIn save_map_state{245};        // parts, slot or -1
constexpr BuiltIn load_map_state{246};        // parts, slot or -1
constexpr BuiltIn reset_map_state{247};       // parts
constexpr BuiltIn delete_map_state{248};      // parts

// Menus; `menu` and `item` are handles.
constexpr BuiltIn main_menu{267};
constexpr BuiltIn open_menu{274};  // record, allow duplicate
constexpr BuiltIn create_menu{279};
constexpr BuiltIn close_menu{280};          // menu
constexpr BuiltIn bring_menu_forward{282};  // menu
constexpr BuiltIn top_menu{281};
constexpr BuiltIn bottom_menu{289};
constexpr BuiltIn previous_menu{290};           // menu
constexpr BuiltIn next_menu{291};               // menu
constexpr BuiltIn get_menu_id{298};             // menu
constexpr BuiltIn find_menu_id{301};            // record
constexpr BuiltIn menu_is_open{302};            // menu
constexpr BuiltIn read_menu_int{275};           // menu, offset
constexpr BuiltIn write_menu_int{276};          // menu, offset, value
constexpr BuiltIn read_menu_item_int{277};      // item, offset
constexpr BuiltIn write_menu_item_int{278};     // item, offset, value
constexpr BuiltIn add_menu_item{283};           // menu
constexpr BuiltIn delete_menu_item{284};        // item
constexpr BuiltIn get_menu_item_caption{285};   // item, string
constexpr BuiltIn set_menu_item_caption{286};   // item, string
constexpr BuiltIn menu_item_by_slot{292};       // menu, slot, visible only
constexpr BuiltIn previous_menu_item{293};      // item, visible only
constexpr BuiltIn next_menu_item{294};          // item, visible only
constexpr BuiltIn selected_menu_item{295};      // menu
constexpr BuiltIn select_menu_item{296};        // item
constexpr BuiltIn parent_menu{297};             // item
constexpr BuiltIn menu_item_slot{303};          // item
constexpr BuiltIn swap_menu_items{299};         // item, item
constexpr BuiltIn find_menu_item_caption{300};  // menu, string, visible only, after

// Ids that do nothing.
constexpr BuiltIn unused_14{14};
constexpr BuiltIn unused_36{36};
constexpr BuiltIn unused_149{149};
constexpr BuiltIn unused_156{156};

}  // namespace cmd
}  // namespace dsl
}  // namespace keldrave::builder
