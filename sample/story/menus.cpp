// The main menu, and Wren's notebook, which says what to do next.

#include "sample/story/writing.h"

namespace keldrave::sample {

namespace {

// It lists the errand that is due.
Menu notebook(GameBuilder& game) {
    // Each call of `errand` adds one entry whose conditions depend on the call before it, so the
    // calls must stay in the order of the story.
    Menu menu = {.name = "Notebook", .box_style = static_cast<int>(BoxStyle::villager)};
    // The first errand has no errand before it, so it starts from 0, the value that stands for no
    // condition.
    int known_if = 0;
    const auto errand = [&](const std::string& caption, int done_tag, std::string_view note) {
        menu.entries.push_back({.caption = caption,
                                .action = MenuAction::text_box(talk(game, {wren(note)})),
                                .needs_tag = known_if,
                                .needs_other_tag = -done_tag,
                                .hidden_when_disabled = true,
                                .closes_menu = true});
        // Hands this errand's tag to the next one, so entries take turns. "Fetch the sail" needs
        // `frog_joined` set and, through the minus sign, `has_sail` unset; once the sail is won it
        // hides and "Find the flame" takes over.
        known_if = done_tag;
    };
    errand("Borrow a boat", tag::frog_joined,
           "Leave Tallow Cove by the west road and follow it to the pond. Puddock lives in the "
           "purple toadstool.");
    errand("Fetch the sail", tag::has_sail,
           "The Grumpcap who has it is east of Puddock's pond, at the foot of the mountains.");
    errand("Find the flame", tag::has_flame,
           "Board the boat at Puddock's jetty and sail west to Hollow Rock. The moth is at the "
           "very back of the cave.");
    errand("Light the lamp", tag::lamp_relit,
           "Out of the cave, west by boat to Tallow Cove, and in at the lighthouse door!");

    const int advice =
        talk(game, {wren("When my bar is full, I choose what to do. Spells hit hard. "
                         "Holding Esc runs away, which Gran calls tactics.")});
    // This entry has no tags, so it stays in the list whatever the story has reached, even when
    // the last errand is done.
    menu.entries.push_back(
        {.caption = "How to fight", .action = MenuAction::text_box(advice), .closes_menu = true});
    return menu;
}

}  // namespace

void add_menus(GameBuilder& game) {
    Menu& main = game.menu(menu_id::main);
    // Replaces the whole menu, so the entries have to be filled in after this line.
    main = {.name = "Main", .min_characters = 12};
    main.entries = {{.caption = "Notebook",
                     .action = MenuAction::menu(menu_id::notebook),
                     .closes_menu = true}};
    using enum MenuScreen;
    for (const MenuScreen screen : {items, spells, equip, status, map, save, load, volume, quit})
        main.entries.push_back({.action = MenuAction::screen(screen)});
    // The right side runs first, so the notebook's text boxes are already in the game when its
    // menu is stored.
    game.menu(menu_id::notebook) = notebook(game);
}

}  // namespace keldrave::sample
