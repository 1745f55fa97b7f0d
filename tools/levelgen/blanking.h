#pragma once

#include "levelgen/draft.h"
#include "levelgen/recipe.h"

namespace sumweave::levelgen {

// Turns `tileCount` numbers into blanks, at least one on every line, so that the level asks what the
// recipe aims at. False when this try came to nothing; the draft can then be tried again.
bool ChooseBlanks(Draft& draft, int tileCount, const Recipe& recipe, Dice& dice);

// As `ChooseBlanks`, but of a few tries keeps the one whose tray gives least away (see `CountLoneTiles`).
bool ChooseBlanksSparingTheTray(Draft& draft, int tileCount, const Recipe& recipe, Dice& dice);

// The tiles that fit only one blank when the board is new, and so place themselves at a glance. A value
// fits a blank when every line through it can still be made true with the rest of the tray.
int CountLoneTiles(const Draft& draft);

}  // namespace sumweave::levelgen
