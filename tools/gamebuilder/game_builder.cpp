/*
 * Records live in maps keyed by id, and the accessors create them on first use, so a game can be
 * described in whatever order suits the caller. lumps() turns that description into named byte
 * strings: it copies the game, fills the copy, lays it out, then replays the queued changes over
 * the result. The archive and folder writers both go through lumps(), so they give the same
 * content. Nothing is cached, and edits made after one call show up in the next.
 */
#include "gamebuilder/game_builder.h"

#include <algorithm>

#include "gamebuilder/layout/layout.h"

namespace keldrave::builder {

namespace {

Menu usual_main_menu() {
    using enum MenuScreen;
    Menu menu{.translucent = true, .min_characters = 14};
    for (const MenuScreen screen :
         {items, spells, status, equip, team_or_order, map, save, quit, volume}) {
        // Here map and save are the enumerators that using enum brings in.
        menu.entries.push_back({.action = MenuAction::screen(screen),
                                .hidden_when_disabled = screen == map || screen == save});
    }
    return menu;
}

// The upgrade gives an old game fixed record counts, so its lumps must be that long.
void fill_fixed_tables(GameBuilder& game) {
    constexpr int first_format_with_counts = 3;
    constexpr int item_count_fix = 1 << 6;
    if (game.version.format < first_format_with_counts) {
        game.tileset(14);
        game.attack(200);
        game.hero(59);
        game.enemy(500);
        game.formation(1000);
        game.box(999);
    }
    // Tested apart from the format, because a game of a newer format may still lack this bit.
    if ((game.version.fixes_done & item_count_fix) == 0) game.item(254);
}

// Takes the game as const, so the tables must have been filled before this runs.
Lumps lay_out(const GameBuilder& game) {
    Lumps lumps;
    add_general_lumps(lumps, game);
    add_graphics_lumps(lumps, game);
    add_map_lumps(lumps, game);
    add_text_lumps(lumps, game);
    add_party_lumps(lumps, game);
    add_battle_lumps(lumps, game);
    add_audio_lumps(lumps, game);
    add_script_lumps(lumps, game);
    return lumps;
}

}  // namespace

Version Version::old(int format) {
    // text_box is not named here, so it keeps its default of 400. The attack size of 0 leaves just
    // the first 80 bytes of each attack. With no fix bits set, lumps() also extends the items to
    // 254.
    return {.format = format,
            .record_sizes = {.attack = 0,
                             .ware = 64,
                             .song = 0,
                             .sound = 0,
                             .map = 40,
                             .menu = 0,
                             .menu_entry = 0,
                             .ui_colors = 0},
            .stores_record_sizes = false,
            .true_color = false,
            .latest_password_form = false,
            .fixes_done = 0};
}

GameBuilder::GameBuilder() {
    map(0).name = "Room";
    // The bare call is enough to create the record with its defaults.
    hero(0);
    item(0) = {.name = "Sword", .worn = Worn::weapon, .weapon_attack = 0};
    attack(0).name = "Attack";
    enemy(0);
    formation(0).enemies = {{.enemy = 0}};
    menu(0) = usual_main_menu();
}

GameBuilder::GameBuilder(const GameBuilder& other) = default;
GameBuilder& GameBuilder::operator=(const GameBuilder& other) = default;
GameBuilder::~GameBuilder() = default;

// Like the accessors below, this relies on std::map, whose elements stay in place while others are
// added. Assigning a whole game to this one can still end such a reference.
Map& GameBuilder::map(int id) {
    return maps[id];
}

Box& GameBuilder::box(int id) {
    return boxes[id];
}

Vehicle& GameBuilder::vehicle(int id) {
    return vehicles[id];
}

Menu& GameBuilder::menu(int id) {
    return menus[id];
}

Hero& GameBuilder::hero(int id) {
    return heroes[id];
}

Item& GameBuilder::item(int id) {
    return items[id];
}

Shop& GameBuilder::shop(int id) {
    return shops[id];
}

Attack& GameBuilder::attack(int id) {
    return attacks[id];
}

Enemy& GameBuilder::enemy(int id) {
    return enemies[id];
}

Formation& GameBuilder::formation(int id) {
    return formations[id];
}

FormationSet& GameBuilder::formation_set(int id) {
    return formation_sets[id];
}

MasterPalette& GameBuilder::master_palette(int id) {
    return master_palettes[id];
}

SpritePalette& GameBuilder::palette(int id) {
    return palettes[id];
}

Tileset& GameBuilder::tileset(int id) {
    return tilesets[id];
}

Backdrop& GameBuilder::backdrop(int id) {
    return backdrops[id];
}

AudioFile& GameBuilder::song(int id) {
    return songs[id];
}

AudioFile& GameBuilder::sound(int id) {
    return sounds[id];
}

Script& GameBuilder::script(int id) {
    return scripts[id];
}

std::string& GameBuilder::global_text(int id) {
    return global_texts[id];
}

std::string& GameBuilder::tag_name(int tag) {
    return tag_names[tag];
}

// The kind indexes a fixed array without a check, so it must be below sprite_kind_count.
Sprite& GameBuilder::sprite(SpriteKind kind, int id) {
    return sprites[static_cast<int>(kind)][id];
}

int GameBuilder::add_script(const Exprs& body, int args, const std::string& name) {
    const int id = last_id(scripts) + 1;
    script(id) = {.name = name, .args = args, .body = body};
    return id;
}

int GameBuilder::add_trigger(int script_id, const std::string& name) {
    // Asks contains() first, because script() would create the missing record.
    const bool named_by_script = name.empty() && scripts.contains(script_id);
    triggers.push_back({script_id, named_by_script ? script(script_id).name : name});
    return first_trigger + std::ssize(triggers) - 1;
}

void GameBuilder::set_lump(const std::string& name, const Bytes& content) {
    changes_.push_back({name, content});
}

void GameBuilder::patch_lump(const std::string& name, int offset, const Bytes& content) {
    changes_.push_back({name, content, offset});
}

void GameBuilder::remove_lump(const std::string& name) {
    changes_.push_back({name});
}

Lumps GameBuilder::lumps() const {
    // The prefix is applied here and not when a change is queued, so it may be set after
    // set_lump(). With the prefix "game", ".x" becomes "game.x".
    const auto full_name = [&](const std::string& name) {
        return name.starts_with('.') ? prefix + name : name;
    };

    // Filling adds records, so it works on a copy and the caller's game keeps its own.
    GameBuilder complete = *this;
    fill_fixed_tables(complete);
    Lumps result;
    for (auto& [name, content] : lay_out(complete)) result[full_name(name)] = std::move(content);

    for (const auto& [name, content, offset] : changes_) {
        // Creates an empty lump if there is none, so a patch can also start a new one, even after
        // a removal.
        Bytes& lump = result[full_name(name)];
        if (!content) {
            // Also drops the entry that the lookup above may just have made.
            result.erase(full_name(name));
        } else if (!offset) {
            lump = *content;
        } else {
            // Grows the lump first, since replace() needs an offset within it. Four bytes at
            // offset 8 of a 10-byte lump make it 12 long; a patch that ends earlier leaves the
            // length alone.
            lump.resize(std::max(lump.size(), *offset + content->size()));
            lump.replace(*offset, content->size(), *content);
        }
    }
    return result;
}

Bytes GameBuilder::archive() const {
    return archive_of(lumps());
}

void GameBuilder::write_archive(const std::string& file) const {
    write_file(file, archive());
}

void GameBuilder::write_folder(const std::string& folder) const {
    write_lumps(folder, lumps());
}

}  // namespace keldrave::builder
