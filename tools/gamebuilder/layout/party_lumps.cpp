// Heroes, items and shops.

#include "gamebuilder/layout/layout.h"
#include "gamebuilder/layout/record.h"

namespace keldrave::builder {

namespace {

// Serves both as the limit on a shop's wares and as the number of slots its block takes in `.stf`,
// so another value also moves the shops after the first.
constexpr int wares_in_a_shop = 50;

void put_points(Record& record, int first, const std::array<Xy, 2>& points) {
    record.words(first, {points[0].x, points[0].y, points[1].x, points[1].y});
}

// The four lists follow one another from word 47, with 24 pairs of attack and level in each, while
// names and types have blocks of their own further on. Spell 3 of list 1, for example, goes to
// words 101 and 102.
void put_spell_list(Record& record, int number, const SpellList& list) {
    require_room(list.spells.size(), 24, "spells");
    for (int i = 0; i < std::ssize(list.spells); ++i) {
        const auto [attack, level] = list.spells[i];
        record.words(47 + 48 * number + 2 * i, {plus_one(attack), plus_one(level)});
    }
    record.word_string(243 + 11 * number, list.name, 10);
    record.words(288 + number, {list.type});
}

Bytes hero_record(const Hero& hero) {
    Record record(636);
    record.word_string(0, hero.name, 16);
    record.words(17, {hero.battle_picture, hero.battle_palette, hero.walk_picture,
                      hero.walk_palette, hero.level, hero.weapon});
    record.stats(23, hero.stats, 2);
    // Starts one word after the first set with the same stride of 2, so the two alternate: hp in
    // words 23 and 24, mp in 25 and 26, and so on up to word 46, just before the spells.
    record.stats(24, hero.stats_at_99.value_or(hero.stats), 2);
    for (int list = 0; list < 4; ++list) put_spell_list(record, list, hero.spell_lists[list]);
    record.traits(240, hero.traits);
    // `traits` covers bits 0 to 31 counted from word 240, and its `types` begin at bit 24 just as
    // these flags do. A hero's `types` must therefore stay empty, or they would switch the flags
    // on.
    record.bits(240, 24, {hero.named_on_joining, hero.renamed_from_status, hero.hides_empty_lists});
    record.words(292, {hero.have_tag, hero.alive_tag, hero.leader_tag, hero.active_tag,
                       hero.max_name_length});
    put_points(record, 297, hero.hand_points);
    return record;
}

Bytes item_record(const Item& item) {
    Record record(200);
    record.word_string(0, item.name, 8);
    record.word_string(9, item.description, 35);
    record.words(46, {item.value, plus_one(item.battle_attack), plus_one(item.weapon_attack),
                      item.worn, plus_one(item.teaches)});
    // One word holds either choice: outside attack 4 is stored as 5, text box 7 as -7, and an item
    // with both is refused.
    record.words(51, {either(plus_one(item.outside_attack), item.text_box), item.weapon_picture,
                      item.weapon_palette});
    record.stats(54, item.bonus);
    // A missing list lets every hero wear the item, but an empty one sets no bit at all. Hero 20
    // is bit 4 of word 67.
    if (item.wearers) {
        record.listed_bits(66, 0, *item.wearers, 64);
    } else {
        record.words(66, {0xffff, 0xffff, 0xffff, 0xffff});
    }
    record.traits(70, item.traits);
    record.bits(70, 25, {item.allows_renaming});
    record.words(73, {item.use, item.have_tag, item.inventory_tag, item.equipped_tag,
                      item.active_equipped_tag});
    put_points(record, 78, item.handle_points);
    return record;
}

Bytes shop_record(const Shop& shop) {
    Record record(40);
    record.word_string(0, shop.name, 15);
    // A shop without wares lists one blank record, which is out of stock.
    record.words(16, {std::max<int>(std::ssize(shop.wares) - 1, 0)});
    record.bits(
        17, 0,
        {shop.buy, shop.sell, shop.hire, shop.inn, shop.equip, shop.save, shop.map, shop.team});
    record.words(18, {shop.inn_price, shop.inn_script});
    return record;
}

// Counts are stored less one, and the first trade-in lies apart from its count.
void put_trade_ins(Record& record, const std::vector<ItemCount>& trade_ins) {
    require_room(trade_ins.size(), 4, "trade-ins");
    for (int i = 0; i < std::ssize(trade_ins); ++i) {
        // The items go to words 25, 31, 33 and 35 and their counts to 30, 32, 34 and 36. Words 26
        // to 29 hold what `ware_record` stores about the sale.
        record.words(i == 0 ? 25 : 29 + 2 * i, {plus_one(trade_ins[i].item)});
        record.words(30 + 2 * i, {trade_ins[i].count - 1});
    }
}

Bytes ware_record(const Ware& ware, const GameBuilder& game) {
    const bool is_hero = ware.hero != none;
    // Refuses a ware with both ids as well as one with neither. This has to come before the lookup
    // below, which takes the item's id whenever there is no hero.
    require(is_hero != (ware.item != none), "a ware is either an item or a hero");
    const std::string& own_name =
        is_hero ? entry_of(game.heroes, ware.hero).name : entry_of(game.items, ware.item).name;

    Record record(84);
    record.word_string(0, ware.name.empty() ? own_name : ware.name, 16);
    record.words(17, {is_hero, is_hero ? ware.hero : ware.item, ware.stock, ware.buy_if,
                      ware.sell_if, ware.tag_on_buying, ware.tag_on_selling, ware.price});
    // Both branches become a Word because an int and a scoped enum have no common type. The hire
    // level is stored without adding one, even when it is `none`.
    record.words(26, {is_hero ? Word(ware.hire_level) : Word(ware.on_sale), ware.sale_price,
                      plus_one(ware.sale_item.item), ware.sale_item.count - 1});
    put_trade_ins(record, ware.trade_ins);
    return record;
}

Bytes ware_list(const Shop& shop, const GameBuilder& game) {
    require_room(shop.wares.size(), wares_in_a_shop, "wares");
    const int size = game.version.record_sizes.ware;
    Bytes list;
    // Every ware is brought to the version's record size before the next is added, so ware n of a
    // shop starts at n * size within its block.
    for (const Ware& ware : shop.wares) list += padded(ware_record(ware, game), size);
    return padded(list, wares_in_a_shop * size);
}

}  // namespace

void add_party_lumps(Lumps& lumps, const GameBuilder& game) {
    lumps[".dt0"] = records_of(game.heroes, hero_record);
    lumps[".itm"] = records_of(game.items, item_record);
    lumps[".sho"] = records_of(game.shops, shop_record);
    // Goes through the same shops as `.sho`, so that both lumps list them alike. The lambda passes
    // on the game, where `ware_record` looks up names.
    lumps[".stf"] = records_of(game.shops, [&](const Shop& shop) { return ware_list(shop, game); });
}

}  // namespace keldrave::builder
