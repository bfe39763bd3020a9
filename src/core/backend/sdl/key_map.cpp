/*
 * Turns the place of a key, as SDL reports it, into the key code that the game works with, through
 * one switch that keeps no state. Several positions may give the same key, since the PC's
 * scancodes tell many twin keys apart only by a prefix, which is dropped here. The mapping
 * therefore cannot be turned round: from Key::enter nobody can tell which of the two Enter keys
 * was pressed.
 */
#include "core/backend/sdl/key_map.h"

namespace keldrave::sdl {

// Goes by position and not by the letter printed there, so the layout has no say: on a French
// keyboard the key right of Tab types an A, but arrives as SDL_SCANCODE_Q and gives Key::q.
Key key_for(SDL_Scancode position) {
    switch (position) {
        case SDL_SCANCODE_ESCAPE: return Key::escape;
        case SDL_SCANCODE_1: return Key::digit_1;
        case SDL_SCANCODE_2: return Key::digit_2;
        case SDL_SCANCODE_3: return Key::digit_3;
        case SDL_SCANCODE_4: return Key::digit_4;
        case SDL_SCANCODE_5: return Key::digit_5;
        case SDL_SCANCODE_6: return Key::digit_6;
        case SDL_SCANCODE_7: return Key::digit_7;
        case SDL_SCANCODE_8: return Key::digit_8;
        case SDL_SCANCODE_9: return Key::digit_9;
        case SDL_SCANCODE_0: return Key::digit_0;
        case SDL_SCANCODE_MINUS: return Key::minus;
        case SDL_SCANCODE_EQUALS: return Key::equals;
        case SDL_SCANCODE_BACKSPACE: return Key::backspace;
        case SDL_SCANCODE_TAB: return Key::tab;
        case SDL_SCANCODE_Q: return Key::q;
        case SDL_SCANCODE_W: return Key::w;
        case SDL_SCANCODE_E: return Key::e;
        case SDL_SCANCODE_R: return Key::r;
        case SDL_SCANCODE_T: return Key::t;
        case SDL_SCANCODE_Y: return Key::y;
        case SDL_SCANCODE_U: return Key::u;
        case SDL_SCANCODE_I: return Key::i;
        case SDL_SCANCODE_O: return Key::o;
        case SDL_SCANCODE_P: return Key::p;
        case SDL_SCANCODE_LEFTBRACKET: return Key::left_bracket;
        case SDL_SCANCODE_RIGHTBRACKET: return Key::right_bracket;
        // On a PC the keypad's Enter sends the main Enter's code, 1C, after the prefix E0; without
        // the prefix they are one key.
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::enter;
        // Both Ctrl keys share a code in the same way, as do both Alt keys further down. The two
        // Shift keys have codes of their own and stay apart.
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::ctrl;
        case SDL_SCANCODE_A: return Key::a;
        case SDL_SCANCODE_S: return Key::s;
        case SDL_SCANCODE_D: return Key::d;
        case SDL_SCANCODE_F: return Key::f;
        case SDL_SCANCODE_G: return Key::g;
        case SDL_SCANCODE_H: return Key::h;
        case SDL_SCANCODE_J: return Key::j;
        case SDL_SCANCODE_K: return Key::k;
        case SDL_SCANCODE_L: return Key::l;
        case SDL_SCANCODE_SEMICOLON: return Key::semicolon;
        case SDL_SCANCODE_APOSTROPHE: return Key::apostrophe;
        case SDL_SCANCODE_GRAVE: return Key::grave;
        case SDL_SCANCODE_LSHIFT: return Key::left_shift;
        // The key beside Enter on European keyboards has its own number in SDL, but sends the same
        // PC scancode as the American backslash.
        case SDL_SCANCODE_BACKSLASH:
        case SDL_SCANCODE_NONUSHASH: return Key::backslash;
        case SDL_SCANCODE_Z: return Key::z;
        case SDL_SCANCODE_X: return Key::x;
        case SDL_SCANCODE_C: return Key::c;
        case SDL_SCANCODE_V: return Key::v;
        case SDL_SCANCODE_B: return Key::b;
        case SDL_SCANCODE_N: return Key::n;
        case SDL_SCANCODE_M: return Key::m;
        case SDL_SCANCODE_COMMA: return Key::comma;
        case SDL_SCANCODE_PERIOD: return Key::period;
        // The keypad's division key is a prefixed slash.
        case SDL_SCANCODE_SLASH:
        case SDL_SCANCODE_KP_DIVIDE: return Key::slash;
        case SDL_SCANCODE_RSHIFT: return Key::right_shift;
        // Print Screen sends the code of the keypad's star behind a prefix, so it shares that key.
        case SDL_SCANCODE_KP_MULTIPLY:
        case SDL_SCANCODE_PRINTSCREEN: return Key::keypad_star;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return Key::alt;
        case SDL_SCANCODE_SPACE: return Key::space;
        case SDL_SCANCODE_CAPSLOCK: return Key::caps_lock;
        case SDL_SCANCODE_F1: return Key::f1;
        case SDL_SCANCODE_F2: return Key::f2;
        case SDL_SCANCODE_F3: return Key::f3;
        case SDL_SCANCODE_F4: return Key::f4;
        case SDL_SCANCODE_F5: return Key::f5;
        case SDL_SCANCODE_F6: return Key::f6;
        case SDL_SCANCODE_F7: return Key::f7;
        case SDL_SCANCODE_F8: return Key::f8;
        case SDL_SCANCODE_F9: return Key::f9;
        case SDL_SCANCODE_F10: return Key::f10;
        case SDL_SCANCODE_F11: return Key::f11;
        case SDL_SCANCODE_F12: return Key::f12;
        // Pause and Num Lock both end in code 45 on a PC, and so cannot be told apart here.
        case SDL_SCANCODE_PAUSE:
        case SDL_SCANCODE_NUMLOCKCLEAR: return Key::pause;
        case SDL_SCANCODE_SCROLLLOCK: return Key::scroll_lock;
        // From here on the keypad's digits join the navigation keys with which they share their
        // codes. Num Lock is not looked at: the keypad's 7 is Key::home whether the lock is on or
        // off.
        case SDL_SCANCODE_HOME:
        case SDL_SCANCODE_KP_7: return Key::home;
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_KP_8: return Key::up;
        case SDL_SCANCODE_PAGEUP:
        case SDL_SCANCODE_KP_9: return Key::page_up;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_KP_4: return Key::left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_KP_6: return Key::right;
        case SDL_SCANCODE_END:
        case SDL_SCANCODE_KP_1: return Key::end;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_KP_2: return Key::down;
        case SDL_SCANCODE_PAGEDOWN:
        case SDL_SCANCODE_KP_3: return Key::page_down;
        case SDL_SCANCODE_INSERT:
        case SDL_SCANCODE_KP_0: return Key::insert;
        case SDL_SCANCODE_DELETE:
        case SDL_SCANCODE_KP_PERIOD: return Key::del;
        // The middle of the keypad has no twin among the navigation keys, so it keeps a key of its
        // own, like the keypad's minus and plus.
        case SDL_SCANCODE_KP_5: return Key::keypad_5;
        case SDL_SCANCODE_KP_MINUS: return Key::keypad_minus;
        case SDL_SCANCODE_KP_PLUS: return Key::keypad_plus;
        // The additional key that European keyboards have beside the left Shift; unlike the one
        // beside Enter it does not count as a backslash.
        case SDL_SCANCODE_NONUSBACKSLASH: return Key::extra_backslash;
        case SDL_SCANCODE_LGUI: return Key::left_system;
        case SDL_SCANCODE_RGUI: return Key::right_system;
        case SDL_SCANCODE_APPLICATION: return Key::context_menu;
        // Whatever is not listed, such as F13 or the media keys, ends here, so callers must be
        // ready for Key::none.
        default: return Key::none;
    }
}

}  // namespace keldrave::sdl
