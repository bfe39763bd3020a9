// A whole game, described in plain structs and written as an archive or a folder of lumps.
//
//     GameBuilder game;
//     game.box(1) = {.lines = {"Take this."}, .gives_item = 1};
//     game.item(1) = {.name = "Potion", .use = ItemUse::consumed};
//     game.map(0).add_npc({5, 6}, {.text_box = 1});
//     game.write_archive("game.rpg");
//
// A new builder is a playable game: one empty room of 16 x 10 tiles with the party at (5, 5);
// hero 0 with item 0 as its weapon, which strikes with attack 0; enemy 0 in formation 0; the usual
// main menu; and a picture of every kind.
//
// Naming a record creates it, and the reference stays valid. Records below the highest one that
// were never named get the defaults of their struct. A description that does not fit the files,
// such as a name that is too long, throws std::invalid_argument when the lumps are made.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamebuilder/archive.h"
#include "gamebuilder/battle.h"
#include "gamebuilder/general.h"
#include "gamebuilder/graphics.h"
#include "gamebuilder/map.h"
#include "gamebuilder/menu.h"
#include "gamebuilder/party.h"
#include "gamebuilder/script.h"
#include "gamebuilder/text_box.h"

namespace keldrave::builder {

// A song or a sound effect. "gamebuilder/music.h" makes them.
struct AudioFile {
    std::string name;
    std::string extension;  // without the dot; when empty, there is no file
    Bytes content;
};

class GameBuilder {
public:
    GameBuilder();
    GameBuilder(const GameBuilder& other);
    GameBuilder& operator=(const GameBuilder& other);
    ~GameBuilder();

    Map& map(int id);
    Box& box(int id);
    Vehicle& vehicle(int id);
    Menu& menu(int id);
    Hero& hero(int id);
    Item& item(int id);
    Shop& shop(int id);
    Attack& attack(int id);
    Enemy& enemy(int id);
    Formation& formation(int id);
    FormationSet& formation_set(int id);  // from 1, as on a map
    MasterPalette& master_palette(int id);
    SpritePalette& palette(int id);
    Tileset& tileset(int id);
    Backdrop& backdrop(int id);
    Sprite& sprite(SpriteKind kind, int id);
    AudioFile& song(int id);
    AudioFile& sound(int id);
    Script& script(int id);  // from 1
    std::string& tag_name(int tag);

    // A word of the interface. The file cannot leave out texts below its last one, so those are
    // written with their usual wording.
    std::string& global_text(int id);

    // Adds a script under the next id, which it returns.
    int add_script(const Exprs& body, int args = 0, const std::string& name = "");

    // Adds a record to the trigger table and returns its trigger number, which can stand wherever
    // a script's id can. Id 0 gives a script that was never imported.
    int add_trigger(int script_id, const std::string& name = "");

    // Changes to the finished lumps, made in the order given. A name that begins with a dot gets
    // the game's prefix.
    void set_lump(const std::string& name, const Bytes& content);
    void patch_lump(const std::string& name, int offset, const Bytes& content);
    void remove_lump(const std::string& name);

    Lumps lumps() const;
    Bytes archive() const;
    void write_archive(const std::string& file) const;
    void write_folder(const std::string& folder) const;

    General general;
    Version version;
    std::string prefix = "game";
    Bytes font;  // 256 characters of 8 columns; when empty, placeholder_font()

    std::map<int, Map> maps;
    std::map<int, Box> boxes;
    std::map<int, Vehicle> vehicles;
    std::map<int, Menu> menus;
    std::map<int, Hero> heroes;
    std::map<int, Item> items;
    std::map<int, Shop> shops;
    std::map<int, Attack> attacks;
    std::map<int, Enemy> enemies;
    std::map<int, Formation> formations;
    std::map<int, FormationSet> formation_sets;
    std::map<int, MasterPalette> master_palettes;
    std::map<int, SpritePalette> palettes;
    std::map<int, Tileset> tilesets;
    std::map<int, Backdrop> backdrops;
    std::array<std::map<int, Sprite>, sprite_kind_count> sprites;
    std::map<int, AudioFile> songs;
    std::map<int, AudioFile> sounds;
    std::map<int, std::string> tag_names;
    std::map<int, std::string> global_texts;
    std::map<int, Script> scripts;
    std::vector<ScriptName> triggers;

private:
    struct Change {
        std::string lump;
        std::optional<Bytes> content;  // none removes the lump
        std::optional<int> offset;     // none replaces all of it
    };

    std::vector<Change> changes_;
};

}  // namespace keldrave::builder
