// A text box and what closing it does.
#pragma once

#include <string>
#include <vector>

#include "gamebuilder/basics.h"

namespace keldrave::builder {

struct Box {
    struct Choice {
        std::string caption;
        int sets_tag = 0;
    };

    std::vector<std::string> lines;  // at most 8 of 38 characters
    std::vector<Choice> choices;     // none or two

    // Each action happens when it is given and the condition that ends its group holds. Where a
    // group offers one thing or its opposite, a box can have only one of them.
    int instead_box = none;
    int instead_script = 0;
    int instead_if = always;

    int sets_tag = 0;
    int sets_other_tag = 0;
    int tags_if = always;

    int money = 0;
    int money_if = always;

    int battle = none;
    int battle_if = always;

    int gives_item = none;
    int takes_item = none;
    int item_if = always;

    int shop = none;
    int inn_price = none;  // 0 is a rest without a question
    int shop_if = always;

    int adds_hero = none;
    int removes_hero = none;
    int swaps_in_hero = none;
    int swaps_out_hero = none;
    int unlocks_hero = none;
    int locks_hero = none;
    int heroes_if = always;

    int door = none;
    int door_if = always;

    int next_box = none;
    int next_script = 0;
    int next_if = always;

    int position = 0;  // steps of 4 pixels downwards
    int shrink = 0;    // steps of 4 pixels
    int text_color = 0;
    int style = 0;
    bool hides_box = false;
    bool solid = false;
    int backdrop = none;
    int song = none;
    bool restores_music = false;
};

}  // namespace keldrave::builder
