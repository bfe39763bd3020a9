// The numbers by which the game's records name each other, and the places that matter in it. They
// are plain enumerations because the builder takes plain numbers.
#pragma once

#include "gamebuilder/basics.h"

namespace keldrave::sample {

// clang-format off
namespace map_id { enum { village, inn, island, cave }; }
namespace door_id { enum { village_gate, inn_door, cave_mouth }; }  // on both its maps
namespace hero_id { enum { wren, puddock }; }
namespace item_id { enum { pole, reed, boathook, oilskin, pearl, bun, tea, salts, flame }; }
namespace shop_id { enum { chandler, inn }; }
namespace vehicle_id { enum { boat }; }
namespace menu_id { enum { main, notebook }; }
namespace element { enum { fire, water }; }

namespace attack_id {
// Numbers run from 0 in the order written, so a name put in the middle renumbers all that follow.
enum { whack, spark, bonfire, bubble, mend, drizzle, eat_bun, drink_tea, sniff_salts,
       bump, spores, wingbeat, dust_storm };
}

namespace enemy_id { enum { dewdrop, grumpcap, pinchling, flitter, moth }; }
namespace formation_id {
// Formations and enemies share names but not numbers: the moth is enemy 4 and formation 8. Plain
// enumerations all turn into int, so the compiler won't notice a mix-up.
enum { dewdrop, dewdrops, grumpcap, pinchling, flitters, shore,
       sail_thieves, toll_keepers, moth };
}

namespace encounters { enum { meadow = 1, cave }; }

namespace tag {
// Runs from 2 to 15.
enum { lamp_dark = 2, frog_joined, asked_nicely, has_sail, sailing, offers_toll, past_toll,
       has_flame, out_of_cave, moth_invited, lamp_relit, village_chest, cave_chest, hidden_chest };
}

namespace script_id {
// Runs from 1 to 11, so no script has the number 0.
enum { opening = 1, ending, trade, wake_at_the_inn, reach_the_island, fight_for_the_sail, toll,
       meet_the_moth, watch_the_tide, tide_comes_in, play_sound };
}

namespace walker {
// Each of these has its picture added in add_walkers; a new name needs a call there as well.
enum { wren, puddock, gran, innkeeper, chandler, fisher, child, cat, grumpcap, pinchling, moth,
       flame, boat, bare_boat, chest, open_chest, nothing };
}

namespace weapon_picture { enum { pole, reed, boathook }; }
namespace effect { enum { blow, flames, bubbles, sparkles, dust }; }
namespace backdrop_id { enum { title, meadow, cave, homecoming, homecoming_with_moth, the_end }; }
namespace song_id { enum { title, village, island, cave, battle, boss, victory, ending }; }

namespace sound_id {
// Each has its tones in add_sounds, which finds its place by this number.
enum { accept, cancel, cursor, text, hit, fire, splash, heal, wings, vanish, chime, rumble, croak };
}
// clang-format on

// In tiles, each on its own map.
namespace spot {
// Column first, then row. Gran's spot, {12, 8}, is thus the next tile to the right of this one.
constexpr builder::Xy start = {11, 8};
constexpr builder::Xy gran = {12, 8};
constexpr builder::Xy inn_door = {5, 6};
constexpr builder::Xy lighthouse_door = {20, 6};
// Column 0 is the map's left edge.
constexpr builder::Xy village_gate = {0, 9};

constexpr builder::Xy inn_exit = {7, 9};
constexpr builder::Xy chandler = {3, 4};
constexpr builder::Xy innkeeper = {9, 3};

// Names here may repeat those of other namespaces: this is a place, while map_id::village is the
// number of a map.
constexpr builder::Xy village = {19, 16};
constexpr builder::Xy puddock = {7, 6};
constexpr builder::Xy grumpcap = {17, 5};
constexpr builder::Xy home_mooring = {1, 8};
constexpr builder::Xy rock_mooring = {31, 13};
constexpr builder::Xy cave_mouth = {30, 9};

constexpr builder::Xy cave_exit = {4, 21};
constexpr builder::Xy toll_keeper = {9, 18};
constexpr builder::Xy cave_chest = {23, 17};
constexpr builder::Xy hidden_chest = {2, 9};
constexpr builder::Xy spring = {17, 9};
constexpr builder::Xy lair_entrance = {21, 7};
}  // namespace spot

}  // namespace keldrave::sample
