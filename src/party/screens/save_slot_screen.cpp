/*
 * Runs the slot menu as a loop over one SlotScreen, whose cursor doubles as the result: slots
 * count from 0 and the two buttons are -1 and -2. Opening reads a preview of each slot once, so
 * drawing works from memory. While the screen is open, update moves the cursor or settles a
 * choice, and draw paints boxes, games and buttons from the same state. Saving over a used slot
 * runs a second, nested loop that asks first. A slot that is taken is noted in last_save_slot,
 * which places the cursor when a later save opens.
 */
#include "party/screens/save_slot_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/video/boxes.h"
#include "core/video/palette16.h"
#include "core/video/sprite_cache.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/save/save_file.h"
#include "data/save/save_preview.h"
#include "data/text/global_texts.h"
#include "party/menu_sounds.h"
#include "party/screens/menu_screen.h"
#include "party/walking_pictures.h"

namespace keldrave {

int last_save_slot = 0;

namespace {

constexpr int last_slot = menu_save_slot_count - 1;
constexpr int slot_spacing = 44;

struct ShownHero {
    PartySlot slot = 0;
    SharedSprites sprites;
    SharedPalette palette;
};

struct ShownGame {
    std::array<std::string, 4> lines;  // the leader's name and level, the play time and the map
    std::vector<ShownHero> heroes;
};

struct SlotScreen {
    bool is_saving = false;
    VideoPage background{};
    std::string first_button;
    std::string exit_button = read_global_string(texts::exit_load);
    std::array<std::optional<ShownGame>, menu_save_slot_count> games;

    // A slot, or a button by the result that it gives.
    int cursor = 0;
};

struct ReplaceQuestion {
    std::string words = read_global_string(texts::replace_old_data);
    std::string yes = read_global_string(texts::replace_yes);
    std::string no = read_global_string(texts::replace_no);
    // Starts on no, so pressing use straight away replaces nothing.
    bool replace = false;
};

ShownGame shown_game(const SavePreview& preview) {
    ShownGame game;
    const auto& leader = preview.leader;
    // Without a leader the first two lines are blank but still there, so the play time and the map
    // keep to their rows.
    game.lines = {leader ? leader->name : "",
                  leader ? read_global_string(texts::level) + int_str(leader->level) : "",
                  preview.play_time, preview.map_name};
    for (PartySlot slot = 0; slot < active_party_size; ++slot) {
        const auto& look = preview.heroes[slot];
        if (!look) continue;
        const SharedSprites sprites = load_sprite_frames(SpriteType::hero, look->picture);
        if (!sprites) continue;
        game.heroes.push_back(
            {slot, sprites, load_palette16(look->palette, SpriteType::hero, look->picture)});
    }
    return game;
}

SlotScreen open_slot_screen(SaveSlotMode mode) {
    SlotScreen screen;
    screen.is_saving = mode == SaveSlotMode::save;
    // Turns the stored slot + 1 back into a cursor: 3 gives slot 2, and 0 gives -1, the cancel
    // button. The clamp keeps a number out of range from pointing past the slots. Loading starts
    // on slot 0.
    if (screen.is_saving) screen.cursor = clamp(last_save_slot - 1, no_save_slot, last_slot);
    if (mode != SaveSlotMode::load_on_title) screen.background = video_pages[visible_page];
    screen.first_button =
        read_global_string(screen.is_saving ? texts::cancel_save : texts::new_game);
    for (int slot = 0; slot <= last_slot; ++slot) {
        if (const auto preview = read_save_preview(slot)) screen.games[slot] = shown_game(*preview);
    }
    return screen;
}

// Drawing

int button_x(int button) {
    return button == exit_chosen ? 270 : 50;
}

// The cursor's box covers the plain one and a pixel all round.
void draw_entry_box(int entry, int style, int margin) {
    // Buttons are the negative entries. Slots run down the screen, so slot 2 is centred on 40 + 44
    // * 2 = 128. The margin counts twice because the box grows on both sides of its centre.
    if (entry < 0) {
        centerbox(button_x(entry), 10, 80 + 2 * margin, 12 + 2 * margin, style);
    } else {
        centerbox(160, 40 + slot_spacing * entry, 310 + 2 * margin, 42 + 2 * margin, style);
    }
}

void draw_game(const ShownGame& game, int slot, bool has_cursor, Beat beat) {
    const int top = 20 + slot_spacing * slot;
    for (const ShownHero& hero : game.heroes) {
        // Only the game under the cursor walks; the others hold frame 0. The hero in slot 2 stands
        // at 140 + 84 = 224 even when slot 1 is empty.
        draw_sprite(sprite_frame(hero.sprites, has_cursor ? beat.step() : 0), hero.palette.get(),
                    140 + 42 * hero.slot, top);
    }
    int y = top + 1;
    for (const std::string& line : game.lines) {
        print_text_outlined(line, 14, y, entry_color(has_cursor, beat.blink));
        y += 9;
    }
}

void draw(const SlotScreen& screen, Beat beat) {
    // Counting up from -2 takes in both buttons before the slots; saving starts at -1 and so has
    // no exit button.
    const int first_entry = screen.is_saving ? no_save_slot : exit_chosen;
    for (int entry = first_entry; entry <= last_slot; ++entry) {
        draw_entry_box(entry, plain_box_style, 0);
    }
    // Drawn after the plain boxes, one of which it must cover, and before the pictures and texts,
    // which it would hide.
    draw_entry_box(screen.cursor, screen.is_saving ? main_box_style : second_box_style, 1);

    for (int slot = 0; slot <= last_slot; ++slot) {
        const auto& game = screen.games[slot];
        if (game) draw_game(*game, slot, slot == screen.cursor, beat);
    }
    for (int button = first_entry; button < 0; ++button) {
        print_text_centered(button == exit_chosen ? screen.exit_button : screen.first_button,
                            button_x(button), 5, entry_color(button == screen.cursor, beat.blink));
    }
}

void draw(const ReplaceQuestion& question, int slot, Blink blink) {
    const int y = 14 + slot_spacing * slot;
    const int answer_width = larger(text_width(question.yes), text_width(question.no));
    centerbox(160, y, text_width(question.words) + answer_width + 40, 22, alert_box_style);
    print_right_aligned(question.words, 200, y - 5, ui_colors[UiColor::text]);
    print_text_outlined(question.yes, 216, y - 9, entry_color(question.replace, blink));
    print_text_outlined(question.no, 216, y, entry_color(!question.replace, blink));
}

// Input

ScreenStep update(ReplaceQuestion& question) {
    if (control_pressed(Control::cancel)) {
        // The answer is read after the loop has ended, so cancelling has to put it back to no even
        // when yes was marked.
        question.replace = false;
        play_menu_sound(MenuSound::cancel);
        return ScreenStep::leave;
    }
    if (control_pressed(Control::up) || control_pressed(Control::down)) {
        question.replace = !question.replace;
        play_menu_sound(MenuSound::cursor);
    }
    return control_pressed(Control::use) ? ScreenStep::leave : ScreenStep::stay;
}

// Runs its own loop within the slot screen's update and returns once the question is answered,
// with the slot screen drawn beneath it.
bool ask_to_replace(const SlotScreen& screen) {
    ReplaceQuestion question;
    const auto draw_both = [&](Beat beat) {
        draw(screen, beat);
        draw(question, screen.cursor, beat.blink);
    };
    play_menu_sound(MenuSound::accept);
    run_menu_screen([&] { return update(question); }, draw_both,
                    {.background = &screen.background});
    return question.replace;
}

// Needs a slot under the cursor, since a button's negative number would index outside games.
// Saving takes an empty slot at once and asks about a used one; loading takes only a used one.
bool may_take_slot(const SlotScreen& screen) {
    const bool is_used = screen.games[screen.cursor].has_value();
    return screen.is_saving ? !is_used || ask_to_replace(screen) : is_used;
}

ScreenStep choose(const SlotScreen& screen) {
    if (screen.cursor >= 0) {
        if (!may_take_slot(screen)) {
            play_menu_sound(MenuSound::cancel);
            return ScreenStep::stay;
        }
        last_save_slot = screen.cursor + 1;
    }
    play_menu_sound(screen.cursor == exit_chosen ? MenuSound::cancel : MenuSound::accept);
    return ScreenStep::leave;
}

void move_cursor(SlotScreen& screen) {
    on_up_or_down([&](int step) {
        play_menu_sound(MenuSound::cursor);
        // Up and down treat the two buttons as one row: exit, -2, is first raised to -1. Down from
        // either button goes to slot 0, and down from the last slot wraps to -1.
        screen.cursor =
            wrap_step(larger(screen.cursor, no_save_slot), no_save_slot, last_slot, step);
    });
    // Left and right matter only between the two buttons, and a save screen has just one.
    if (screen.is_saving || screen.cursor >= 0) return;
    on_left_or_right([&](int step) {
        play_menu_sound(MenuSound::cursor);
        screen.cursor = step < 0 ? no_save_slot : exit_chosen;
    });
}

// The cursor is left on the result.
ScreenStep update(SlotScreen& screen) {
    if (control_pressed(Control::cancel)) {
        play_menu_sound(MenuSound::cancel);
        // Cancelling gives the same result as the button that leaves: -1 for a save, -2 for a
        // load.
        screen.cursor = screen.is_saving ? no_save_slot : exit_chosen;
        return ScreenStep::leave;
    }
    move_cursor(screen);
    return control_pressed(Control::use) ? choose(screen) : ScreenStep::stay;
}

}  // namespace

int save_slot_menu(SaveSlotMode mode) {
    SlotScreen screen = open_slot_screen(mode);
    const auto is_used = [](const auto& game) { return game.has_value(); };
    // With nothing to load the screen never opens, and the caller gets -1, the same answer as for
    // a new game.
    if (!screen.is_saving && std::ranges::none_of(screen.games, is_used)) return no_save_slot;

    // In place of the title, the screen opens in the dark and in silence.
    const bool on_title = mode == SaveSlotMode::load_on_title;
    if (!on_title) play_menu_sound(MenuSound::accept);
    run_menu_screen([&] { return update(screen); }, [&](Beat beat) { draw(screen, beat); },
                    {.background = &screen.background,
                     .counts_as_play = screen.is_saving,
                     .after_show = on_title ? delayed_fade_in() : nullptr});
    if (on_title) clear_page(walking_picture_page);
    spend_use_and_cancel();
    return screen.cursor;
}

}  // namespace keldrave
