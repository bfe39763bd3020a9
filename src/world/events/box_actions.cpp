#include "world/events/box_actions.h"

#include <cstdlib>

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/video/pages.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "party/menu_sounds.h"
#include "party/roster.h"
#include "party/rules/automatic_tags.h"
#include "party/rules/inventory.h"
#include "party/rules/levels.h"
#include "party/screens/joining.h"
#include "party/shops/inn_screen.h"
#include "party/walking_pictures.h"
#include "script/instances.h"
#include "world/events/battles.h"
#include "world/events/doors.h"
#include "world/events/map_entry.h"
#include "world/events/services.h"
#include "world/events/text_boxes.h"
#include "world/map/map_loading.h"
#include "world/state/npcs.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"

namespace keldrave {
namespace {

// Each is tested only when its turn has come, since the actions before it may change tags.
bool applies(const auto& action) {
    return check_tag_condition(action.condition, false);
}

void remove_backdrop(const BoxLook& box_look) {
    if (box_look.backdrop < 1) return;
    gen[Gen::text_box_backdrop] = 0;
    load_backdrop();
}

void take_choice(const BoxChoice& choice) {
    play_menu_sound(MenuSound::accept);
    apply_tag_setting(choice.tag);
}

void give_or_take_item(int item_plus_1) {
    if (item_plus_1 > 0) add_items(item_plus_1, 1);
    if (item_plus_1 < 0) remove_items(-item_plus_1, 1);
}

void offer_inn(int price) {
    if (!inn_screen(price, needf, video_pages[visible_page])) return;
    fade_out_for_the_night(needf);
    inn_restore_party();
}

void visit_shop_or_inn(int value) {
    if (value > 0) {
        visit_shop(value - 1);
    } else if (value < 0) {
        offer_inn(-value);
    } else {
        inn_restore_party();
    }
}

void go_on_to(int next) {
    if (next >= 0) {
        load_box_state(next);
    } else {
        start_trigger(-next, "textbox");
    }
}

void carry_out_actions(const TextBox& box) {
    remove_backdrop(box.look);
    if (box.has_choice) take_choice(box.choices[box_choice_cursor]);
    if (box.restores_music) play_map_music(/*resume_saved_song=*/true);
    if (applies(box.money)) add_gold(box.money.value);
    if (applies(box.battle)) fight_battle(box.battle.value, BattleCause::text_box);
    if (applies(box.item)) give_or_take_item(box.item.value);
    if (applies(box.shop)) visit_shop_or_inn(box.shop.value);
    if (applies(box.heroes)) apply_box_hero_actions(box.heroes);
    if (applies(box.door)) use_door(box.door.value);
    if (applies(box.next)) go_on_to(box.next.value);
}

void turn_speaker_back() {
    if (!box_npc || !box_npc_facing) return;
    NPCInst& npc = npc_insts[*box_npc];
    if (is_shown(npc) && definition_of(npc).facing == NpcFacing::face_leader_and_turn_back) {
        npc.direction = *box_npc_facing;
    }
}

void end_conversation(const TextBox& last_box) {
    update_party_tags();
    reload_party_sprites();
    update_npc_visibility();
    turn_speaker_back();
    remove_backdrop(last_box.look);  // the party's death takes a box away, but not this
    discard_text_box();
    poll_keys();
    clear_controls();
}

}  // namespace

// The box is taken off the screen before its actions run, because `box_shown` is how they answer:
// an action that shows another box (the next one, say) sets it again, and the conversation then
// goes on in that box. A box still unshown after them all ends the conversation.
void finish_text_box() {
    const TextBox box = open_box;  // an action may open another
    if (is_box_shown()) {
        box_shown = 0;
        carry_out_actions(box);
    }
    if (!is_box_shown()) end_conversation(box);
}

void apply_box_hero_actions(const BoxHeroAction& action) {
    if (action.join_or_leave > 0) {
        if (const auto slot = find_party_slot(empty_slot)) join_hero(action.join_or_leave, *slot);
    }
    if (action.join_or_leave < 0) remove_hero(-action.join_or_leave);
    reload_party_sprites();
    if (action.swap_in_or_out > 0) move_hero_to_active_party(action.swap_in_or_out);
    if (action.swap_in_or_out < 0) move_hero_to_reserve(-action.swap_in_or_out);
    set_hero_locked(std::abs(action.unlock_or_lock), action.unlock_or_lock < 0);
}

}  // namespace keldrave
