/*
 * Lists the services a shop offers, with an exit below them, and runs the chosen one before going
 * back to the menu. A service's result says whether the shop stays open, and only an inn whose
 * script has started closes it. A shop with a single service runs it straight away and then
 * closes, whatever the result. `needf` is shared with the caller and the inn, so a fade asked for
 * in one place can be carried out in another.
 */
#include "party/shops/shop_menu.h"

#include <string>
#include <vector>

#include "core/base/numbers.h"
#include "core/input/keyboard.h"
#include "core/video/boxes.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/text/global_texts.h"
#include "party/menu_sounds.h"
#include "party/rules/levels.h"
#include "party/screens/equip_screen.h"
#include "party/screens/hero_picker.h"
#include "party/screens/menu_screen.h"
#include "party/screens/order_screen.h"
#include "party/screens/save_slot_screen.h"
#include "party/shops/buy_screen.h"
#include "party/shops/inn_screen.h"
#include "party/shops/pending_fade.h"
#include "party/shops/sell_screen.h"
#include "party/walking_pictures.h"
#include "script/instances.h"

namespace keldrave {
namespace {

// The words are looked up by service, so they must stand in the order of the `ShopService` values.
constexpr EnumArray<ShopService, GlobalText, shop_service_count> service_words{
    {texts::buy, texts::sell, texts::hire, texts::inn, texts::equip, texts::save, texts::map,
     texts::team}};

struct ShopVisit {
    int shop = 0;
    int& needf;
    const WorldServices& world;
    // Members are initialised in the order they are declared, so `shop` must stay above this line.
    ShopData record = load_shop(shop);
    // Taken as the visit begins, before the menu has drawn anything.
    VideoPage background = video_pages[visible_page];  // shared with the inn

    std::vector<ShopService> services{};
    std::vector<std::string> labels{};  // of the services, and last of the exit
    int cursor = 0;
};

// Both lists grow together, so a service and its label have the same index. The exit is added last
// and has a label only.
void list_services(ShopVisit& visit) {
    for (int number = 0; number < shop_service_count; ++number) {
        const ShopService service{number};
        if (!visit.record.offers(service)) continue;
        visit.services.push_back(service);
        visit.labels.push_back(read_global_string(service_words[service]));
    }
    visit.labels.push_back(read_global_string(texts::exit_shop));
}

// A shop with two services has them at entries 0 and 1, and the exit at 2.
int exit_entry(const ShopVisit& visit) {
    return static_cast<int>(visit.services.size());
}

// The common way out for cancel, the exit entry and an inn's script.
ScreenStep leave_shop() {
    play_menu_sound(MenuSound::cancel);
    spend_use_and_cancel();
    return ScreenStep::leave;
}

// An inn's script can only run once the shop has closed.
ScreenStep visit_inn(const ShopVisit& visit) {
    // The party is restored only after a yes, and by then the gold has been taken.
    if (!inn_screen(visit.record.inn_price, visit.needf, visit.background)) return ScreenStep::stay;
    inn_restore_party();
    if (visit.record.inn_script > 0) {
        // If the script does not start, the shop stays open. There is no fade here for an inn with
        // a script.
        return start_trigger(visit.record.inn_script, "inn") ? leave_shop() : ScreenStep::stay;
    }
    // Leaves the countdown at 1, so the menu fades in again after its next frame. Where the inn is
    // the only service, the menu closes and the countdown is left to the caller.
    fade_out_for_the_night(visit.needf);
    return ScreenStep::stay;
}

void equip_a_hero() {
    const std::optional<PartySlot> slot =
        pick_party_hero(read_global_string(texts::shop_equip_who));
    if (slot) equip_menu(*slot);
}

void save_in_shop(const WorldServices& world) {
    const int slot = save_slot_menu(SaveSlotMode::save);
    // A negative number means that no slot was chosen, and nothing is saved.
    if (slot >= 0) world.save_game(slot);
    reload_party_sprites();
}

// The visit is const, but `needf` is a reference, so the inn can still change the countdown
// through it.
ScreenStep run_service(const ShopVisit& visit, ShopService service) {
    switch (service) {
        case ShopService::buy: shop_buy_menu(visit.shop, BuyMode::buy, visit.record); break;
        case ShopService::sell: shop_sell_menu(visit.shop, visit.record); break;
        case ShopService::hire: shop_buy_menu(visit.shop, BuyMode::hire, visit.record); break;
        case ShopService::inn: return visit_inn(visit);
        case ShopService::equip: equip_a_hero(); break;
        case ShopService::save: save_in_shop(visit.world); break;
        case ShopService::map: visit.world.show_minimap(); break;
        case ShopService::team: party_order_screen(PartyOrderMode::team); break;
    }
    return ScreenStep::stay;
}

ScreenStep update(ShopVisit& visit) {
    on_up_or_down([&](int step) {
        // The cursor stops at both ends and does not go round. The exit is the last entry it can
        // reach.
        visit.cursor = clamp(visit.cursor + step, 0, exit_entry(visit));
        play_menu_sound(MenuSound::cursor);
    });
    // Tested before use, so cancel wins when both are pressed in one frame.
    if (control_pressed(Control::cancel)) return leave_shop();

    // With nothing to choose between, the menu never shows.
    if (visit.services.size() == 1) {
        // Of the services only the inn fades in by itself; the others would run in the dark.
        if (visit.services.front() != ShopService::inn) fade_in_now_if_pending(visit.needf);
        run_service(visit, visit.services.front());
        return ScreenStep::leave;
    }
    if (!control_pressed(Control::use)) return ScreenStep::stay;
    // Has to be tested before the lookup below, because the exit's entry is one past the end of
    // `services`.
    if (visit.cursor == exit_entry(visit)) return leave_shop();
    return run_service(visit, visit.services[visit.cursor]);
}

void draw(const ShopVisit& visit, Blink blink) {
    // Three services make the box 50 high, from y 104 to 154, with the four labels at 109, 119,
    // 129 and 139.
    const int height = 10 * exit_entry(visit) + 20;
    centerbox(160, 104 + height / 2, 96, height, main_box_style);
    centerbox(160, 90, text_width(visit.record.name) + 8, 16, main_box_style);
    print_caption(visit.record.name, 160, 85);
    for (int entry = 0; entry <= exit_entry(visit); ++entry) {
        print_text_centered(visit.labels[entry], 160, 109 + 10 * entry,
                            entry_color(entry == visit.cursor, blink));
    }
}

}  // namespace

void shop_menu(int shop, int& needf, const WorldServices& world) {
    ShopVisit visit{shop, needf, world};
    list_services(visit);
    // The services are tested and not the labels, which hold the exit even when nothing is
    // offered.
    if (visit.services.empty()) return;

    play_menu_sound(MenuSound::accept);
    poll_keys();
    run_menu_screen(
        [&] { return update(visit); }, [&](Beat beat) { draw(visit, beat.blink); },
        {.background = &visit.background, .after_show = [&] { count_down_to_fade_in(needf); }});
}

}  // namespace keldrave
