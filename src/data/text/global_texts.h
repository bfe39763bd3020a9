// The words of the interface, every one of which the author may replace (the ".stt" lump).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/combat/stats.h"

namespace keldrave {

constexpr int global_text_count = 160;

struct GlobalText {
    int index = 0;
    std::string_view fallback;  // for a game whose lump ends before this text
    int max_length = 0;
};

// Empty when the author has blanked the text.
std::string read_global_string(const GlobalText& text);

// The lump is read once for as long as `game_base` stays the same, which it may from game to game.
void clear_global_text_cache();

// The first 33 texts as the party's screens print them: at their full length and with no fallback.
struct BasicNames {
    std::array<std::string, 33> texts;

    // Each gives an empty name for a number that has none.
    std::string stat(Stat which) const;
    std::string element(int number) const;
    std::string armour_slot(int equipment_slot) const;  // 1..4; slot 0 is texts::weapon
    std::string money() const;
};

BasicNames load_global_strings();

// Two screens may have different fallbacks for one index.
namespace texts {

// Used on several screens.
constexpr GlobalText mp{1, "MP", 10};
constexpr GlobalText level{43, "Level", 10};
constexpr GlobalText weapon{38, "Weapon", 10};
constexpr GlobalText learned{124, "learned", 10};
constexpr GlobalText cancel_spell{51, "(CANCEL)", 10};

// The main menu; the shop menu shares some of these.
constexpr GlobalText items{60, "Items", 10};
constexpr GlobalText spells{61, "Spells", 10};
constexpr GlobalText status{62, "Status", 10};
constexpr GlobalText equip{63, "Equip", 10};
constexpr GlobalText order{64, "Order", 10};
constexpr GlobalText team{65, "Team", 10};
constexpr GlobalText save{66, "Save", 10};
constexpr GlobalText quit{67, "Quit", 10};
constexpr GlobalText map{68, "Map", 10};
constexpr GlobalText volume{69, "Volume", 10};

// Choosing, arranging and naming heroes.
constexpr GlobalText whose_status{104, "Whose Status?", 20};
constexpr GlobalText whose_spells{106, "Whose Spells?", 20};
constexpr GlobalText equip_whom{108, "Equip Whom?", 20};
constexpr GlobalText which_hero{135, "Which Hero?", 20};
constexpr GlobalText name_the_hero{137, "Name the Hero", 20};
constexpr GlobalText remove_hero{48, "-REMOVE-", 10};

// The item screen.
constexpr GlobalText done{35, "DONE", 10};
constexpr GlobalText autosort{36, "AUTOSORT", 10};
constexpr GlobalText trash{37, "TRASH", 10};
constexpr GlobalText discard{41, "Discard", 10};
constexpr GlobalText cannot{42, "Cannot", 10};

// The equip screen.
constexpr GlobalText remove_equipment{39, "-REMOVE-", 8};
constexpr GlobalText exit_equip{40, "-EXIT-", 8};
constexpr GlobalText equip_nothing{110, "Nothing", 10};

// The spells screen.
constexpr GlobalText exit_spells{46, "Exit", 10};
constexpr GlobalText has_no_spells{133, "has no spells", 20};

// The status screen.
constexpr GlobalText experience{33, "Experience", 10};
constexpr GlobalText for_next{47, "for next", 10};
constexpr GlobalText weak_to{127, "Weak to", 10};
constexpr GlobalText strong_to{128, "Strong to", 10};
constexpr GlobalText absorbs{129, "Absorbs", 10};
constexpr GlobalText no_elemental_effects{130, "No Elemental Effects", 30};

// The shop menu and the inn.
constexpr GlobalText buy{70, "Buy", 10};
constexpr GlobalText sell{71, "Sell", 10};
constexpr GlobalText inn{72, "Inn", 10};
constexpr GlobalText hire{73, "Hire", 10};
constexpr GlobalText exit_shop{74, "Exit", 10};
constexpr GlobalText shop_equip_who{108, "Equip Who?", 20};
constexpr GlobalText pay_inn{49, "Pay", 10};
constexpr GlobalText cancel_inn{50, "Cancel", 10};
constexpr GlobalText inn_costs{143, "THE INN COSTS", 20};
constexpr GlobalText you_have{145, "You have", 20};

// Buying, hiring and selling.
constexpr GlobalText and_a{81, "and a", 10};
constexpr GlobalText and_several{153, "and", 10};
constexpr GlobalText buy_trade_for{85, "Trade for", 20};
constexpr GlobalText joins_for{87, "Joins for", 20};
constexpr GlobalText cannot_afford{89, "Cannot Afford", 20};
constexpr GlobalText cannot_hire{91, "Cannot Hire", 20};
constexpr GlobalText purchased{93, "Purchased", 20};
constexpr GlobalText joined{95, "Joined!", 20};
constexpr GlobalText in_stock{97, "in stock", 20};
constexpr GlobalText equips_as{99, "Equip:", 10};
constexpr GlobalText no_room_in_party{100, "No Room in Party", 20};
constexpr GlobalText cannot_sell{75, "CANNOT SELL", 20};
constexpr GlobalText worth{77, "Worth", 20};
constexpr GlobalText sell_trade_for{79, "Trade for", 20};
constexpr GlobalText worth_nothing{82, "Worth Nothing", 20};
constexpr GlobalText sold{84, "Sold", 10};

// The save and load screen.
constexpr GlobalText new_game{52, "New Game", 10};
constexpr GlobalText exit_load{53, "Exit", 10};
constexpr GlobalText cancel_save{59, "CANCEL", 10};
constexpr GlobalText replace_old_data{102, "Replace Old Data?", 20};
constexpr GlobalText replace_yes{44, "Yes", 10};
constexpr GlobalText replace_no{45, "No", 10};
constexpr GlobalText day{154, "day", 10};
constexpr GlobalText days{155, "days", 10};
constexpr GlobalText hour{156, "hour", 10};
constexpr GlobalText hours{157, "hours", 10};
constexpr GlobalText minute{158, "minute", 10};
constexpr GlobalText minutes{159, "minutes", 10};

// The quit prompt.
constexpr GlobalText quit_playing{55, "Quit Playing?", 20};
constexpr GlobalText quit_yes{57, "Yes", 10};
constexpr GlobalText quit_no{58, "No", 10};

// Battle.
constexpr GlobalText battle_item{34, "Item", 10};
constexpr GlobalText pause{54, "PAUSE", 10};
constexpr GlobalText cannot_run{147, "CANNOT RUN!", 20};
constexpr GlobalText miss{120, "miss", 20};
constexpr GlobalText fail{122, "fail", 20};
constexpr GlobalText has_nothing{111, "Has Nothing", 30};
constexpr GlobalText cannot_steal{114, "Cannot Steal", 40};
constexpr GlobalText stole{117, "Stole", 40};

// Victory.
constexpr GlobalText gold{32, "Gold", 10};
constexpr GlobalText exp{33, "Exp", 10};
constexpr GlobalText found_gold{125, "Found", 10};
constexpr GlobalText gained{126, "Gained", 10};
constexpr GlobalText found_one_item{139, "Found a", 20};
constexpr GlobalText found_items{141, "Found", 20};
constexpr GlobalText level_up_for{149, "Level up for", 20};
constexpr GlobalText levels_for{151, "levels for", 20};

}  // namespace texts
}  // namespace keldrave
