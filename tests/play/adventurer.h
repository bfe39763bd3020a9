// Someone playing the sample game. It acts by keys alone, and in battle goes by what is on the
// screen, so it copes with whatever the dice bring.
#pragma once

#include <string_view>

#include "sample/ids.h"
#include "support/play.h"

namespace keldrave::test {

class Adventurer : public Play {
public:
    // Stands at the title screen.
    Adventurer();

    // Walks there, fighting what comes on the way.
    void go_to(builder::Xy tile);

    // Goes to that side of the tile and presses the use key at it.
    void go_and_use(builder::Xy tile, Direction side = Direction::down);

    // Closes every text box, with the given answer to a question, until the party is free again or
    // a battle or another screen opens.
    void read_on(int answer = 0);

    // Reads on until the text is on the screen.
    void read_until(std::string_view text, int answer = 0);

    // Plays the battle that has begun to its end. The picture is taken at the first turn.
    void fight(std::string_view picture = "");

    void open_from_menu(std::string_view entry);
    void close_menus();
    void save_in_first_slot();

    // Steps off the boat onto the shore in that direction.
    void land(Direction shore);

    int battles() const { return battles_; }

private:
    void take_turn();
    // Uses a spell or an item on whom it is first aimed at. When it cannot, the turn is not spent.
    bool use_from(std::string_view list, std::string_view entry);

    int battles_ = 0;
};

}  // namespace keldrave::test
