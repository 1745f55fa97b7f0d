#pragma once

#include "engine/core/color.h"

namespace sumweave {

class Image;
class Label;
class Node;

// How cells, tiles and sample cells are drawn, so that they are alike.
namespace CellLook {

// The indices of the colour tables in GameConst.
inline constexpr int kGiven = 0;
inline constexpr int kEmpty = 1;
inline constexpr int kWrong = 2;
inline constexpr int kFilled = 3;

// Each adds a child that fills `cell`; the shadow lies a little lower.
Image& AddShadow(Node& cell, const char* name, Color color);
Image& AddFill(Node& cell);
Image& AddOutline(Node& cell);
// For a parent of the design size.
Label& AddText(Node& parent);

void PaintFill(Image& fill, int index);
void PaintOutline(Image& outline, int index);
void ShowNumber(Label& text, int value);
void ShowOperator(Label& text, int operatorCode, int diviSignIndex);

}  // namespace CellLook
}  // namespace sumweave
