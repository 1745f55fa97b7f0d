#pragma once

#include <optional>
#include <string>

namespace sumweave {

class BoardBase;
class Driver;

// The board of the tutorial or of the game screen; null while no level is laid out.
const BoardBase* FindBoard();

// Finishes the level on screen by touches, without a mistake: the tutorial's, or one of any mode, from
// whatever state it is in. It waits for a page turn or a countdown, and returns once the last tile has
// landed. Gives the reason when it can't.
std::optional<std::string> SolveLevel(Driver& driver);

// Puts a tile by touches where it makes a line of the level on screen wrong, and returns in the frame of the
// put. Gives the reason when it can't.
std::optional<std::string> MakeMistake(Driver& driver);

}  // namespace sumweave
