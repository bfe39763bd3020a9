/*
 * Checks how stick positions and buttons become controls, how the calibration screen works out its
 * thresholds, and how joyset.ini is written and read back. The fixture stands in for the game's
 * notion of a joystick in use: the hooks read and set in_use, while joy_calibration is shared with
 * the code under test. Most tests set a raw joystick state through the Driver and then let ticks
 * pass, because the controls change only when a tick reads them.
 */
#include "core/input/joystick.h"

#include <gmock/gmock.h>

#include "core/input/input_hooks.h"
#include "core/input/ticks.h"
#include "support/driver.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;

class Joystick : public testing::Test {
protected:
    Joystick() {
        input_hooks.joystick_in_use = [this] { return in_use; };
        input_hooks.start_using_joystick = [this] { in_use = true; };
    }

    void plug_in_calibrated(int id = 0) {
        // Thresholds are percentages of full travel in the order up, down, left, right, so y = -1
        // reads as -100 and passes -50.
        joy_calibration = {.thresholds = {-50, 50, -50, 50}, .use_button = 0, .menu_button = 1};
        in_use = true;
        player.set_joystick({}, id);
        find_joysticks();
    }

    std::vector<int> values_over(Control control, int frames) {
        std::vector<int> values;
        for (int i = 0; i < frames; ++i) {
            player.wait_frames(1);
            values.push_back(controls[control]);
        }
        return values;
    }

    void click_at(double x, double y, unsigned buttons) {
        // The release at the same position needs frames of its own, so that the next click is seen
        // as a new press.
        player.set_joystick({buttons, x, y});
        player.wait_frames(2);
        player.set_joystick({0, x, y});
        player.wait_frames(2);
    }

    // Declared before player, so it is initialized first and still exists while player is being
    // destroyed.
    bool in_use = false;
    Driver player{ticks()};
};

TEST_F(Joystick, AHeldStickPressesInEveryOtherTick) {
    plug_in_calibrated(1);
    player.set_joystick({.y = -1}, 1);
    // Values above 1 are presses: here in ticks 1, 2 and 4, for the later directions in ticks 1, 3
    // and 5.
    EXPECT_THAT(values_over(Control::up, 5), ElementsAre(3, 2, 1, 2, 1));
    const std::pair<RawJoystick, Control> others[] = {
        {{.y = 1}, Control::down}, {{.x = -1}, Control::left}, {{.x = 1}, Control::right}};
    for (const auto& [stick, control] : others) {
        player.set_joystick(stick, 1);
        EXPECT_THAT(values_over(control, 5), ElementsAre(3, 1, 2, 1, 2));
    }

    // Half travel is exactly 50 and does not pass a threshold of 50, so the 7 below comes from the
    // key alone.
    player.set_joystick({.x = 0.5, .y = -0.5}, 1);
    player.tap(Key::up);
    EXPECT_EQ(controls[Control::up], 7);
    EXPECT_EQ(controls[Control::right], 0);
}

TEST_F(Joystick, UseRepeatsAndLettingGoOfMenuCancels) {
    plug_in_calibrated();
    player.set_joystick({.buttons = 1});
    // Button presses arrive one tick late and then repeat every third tick.
    EXPECT_THAT(values_over(Control::use, 6), ElementsAre(0, 2, 1, 0, 2, 1));
    player.set_joystick({.buttons = 2});
    EXPECT_THAT(values_over(Control::menu, 3), ElementsAre(0, 2, 2));
    // Cancel has no button: it is pressed once, after the menu button is let go.
    player.set_joystick({});
    EXPECT_THAT(values_over(Control::cancel, 4), ElementsAre(0, 2, 1, 0));
}

TEST_F(Joystick, GivesNothingWhenNotInUseUncalibratedOrUnplugged) {
    const auto expect_nothing = [&] {
        for (int i = 0; i < 3; ++i) {
            player.wait_frames(1);
            // Only the first eight controls are compared, which leaves out the extra control 8.
            EXPECT_THAT(std::span(controls).first(8), Each(0));
        }
    };
    plug_in_calibrated();
    player.set_joystick({3, -1, -1});
    in_use = false;
    expect_nothing();

    in_use = true;
    joy_calibration = {};
    expect_nothing();

    plug_in_calibrated();
    player.set_joystick({.x = 1});
    // One tick with the stick pushed, so that unplugging has something to clear.
    player.wait_frames(1);
    player.unplug_joystick();
    expect_nothing();
    EXPECT_FALSE(joy_buttons[0]);
}

TEST_F(Joystick, CalibrationTakesAThirdOffEachDirectionAndIsSaved) {
    player.set_joystick({});
    player.tap_together({Key::ctrl, Key::j});
    click_at(0.5, 0.5, 1);  // too early to count
    EXPECT_SHOWN("Center Joystick and Press Button");
    player.wait_frames(5);

    // This reading becomes the center, 12 and 0, from which the other positions are measured; 12.5
    // is cut to 12.
    click_at(0.125, 0, 1);
    EXPECT_SHOWN("Push UP and Press Button");
    EXPECT_SHOWN("X=12 Y=0");
    EXPECT_EQ(position_of("This way!"), (Point{125, 41}));
    click_at(0, -1, 1);
    click_at(0, 0.75, 1);
    click_at(-1, 0, 3);
    EXPECT_EQ(joy_calibration.use_button, 0);
    EXPECT_SHOWN("Push RIGHT and Press Button");
    player.save_picture("joystick_calibration");
    click_at(1, 0, 1);
    EXPECT_SHOWN("Press the USE button");
    // Mask 2 is button 1, so it becomes the use button and the menu button gets the other one, 0.
    click_at(0, 0, 2);
    player.wait_frames(2);
    EXPECT_FALSE(in_use);
    player.wait_frames(1);

    EXPECT_TRUE(in_use);
    EXPECT_THAT(joy_buttons, ElementsAre(true, false));
    // Each threshold lies two thirds of the way from the center. Left: 12 + (-100 - 12) * 2 / 3 =
    // -62.7, saved as -63. Right: 12 + (100 - 12) * 2 / 3 = 70.7, saved as 71.
    EXPECT_EQ(file_bytes("joyset.ini"),
              "#Joystick/gamepad configuration\r\nUPTHRESH=-67\r\nDOWNTHRESH=50\r\n"
              "LEFTTHRESH=-63\r\nRIGHTTHRESH=71\r\nUSEBUTTON=1\r\nMENUBUTTON=0\r\n");
}

TEST_F(Joystick, EscapeAbandonsTheCalibration) {
    player.tap_together({Key::ctrl, Key::j});
    EXPECT_SHOWN("Calibrate Joystick");
    player.tap(Key::escape);
    // Space must work as an ordinary control again, which shows that the calibration screen is
    // gone.
    player.tap(Key::space);
    EXPECT_TRUE(control_pressed(Control::use));
    EXPECT_FALSE(in_use);
    EXPECT_FALSE(std::filesystem::exists("joyset.ini"));
}

TEST_F(Joystick, OneInUseIsNotCalibratedAgain) {
    plug_in_calibrated();
    player.tap_together({Key::ctrl, Key::j});
    EXPECT_NOT_SHOWN("Calibrate Joystick");
}

TEST_F(Joystick, TheSettingsFileIsReadLeniently) {
    load_joystick_config();
    EXPECT_FALSE(in_use);

    put_file("joyset.ini",
             "UPTHRESH=1\r\nupthresh= -4x0 \nDOWNTHRESH=none\nLEFTTHRESH =5\nusebutton=-3\n"
             "MENUBUTTON=7\n" +
                 std::string(93, '\n') + "RIGHTTHRESH=60\nRIGHTTHRESH=70\n");
    load_joystick_config();
    EXPECT_TRUE(in_use);
    EXPECT_THAT(joy_calibration.thresholds, FieldsAre(-40, 0, 150, 60));
    EXPECT_EQ(joy_calibration.use_button, 0);
    EXPECT_EQ(joy_calibration.menu_button, 1);

    // The value is trimmed and put in capitals. The c is the 33rd character after the equals sign
    // and is cut off.
    EXPECT_EQ(match_ini_key("key= a b " + std::string(27, ' ') + "c", "KEY"), "A B");
    EXPECT_EQ(match_ini_key("KE", "KEY"), std::nullopt);
}

}  // namespace
}  // namespace keldrave::test
