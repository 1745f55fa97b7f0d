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

}  // namespace sumweave
