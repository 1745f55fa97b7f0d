/*
 * Formats times and looks up operator signs, with bounds checks that turn an unknown index into a
 * space.
 */
#include "puzzle/game_const.h"

#include <fmt/format.h>

namespace sumweave::GameConst {
namespace {

// The operator code is the index, so the order matters. Division is left out because its sign
// depends on a style.
constexpr std::array<OperatorGlyph, 4> kGlyphs{{{"=", 2.76f}, {"+", 3.05f}, {"-", 3.29f}, {"×", 3.26f}}};
constexpr std::array<OperatorGlyph, 3> kDivisionGlyphs{{{"/", -0.5f}, {":", 7}, {"÷", 3.3f}}};

template <std::size_t N>
OperatorGlyph GlyphAt(const std::array<OperatorGlyph, N>& glyphs, int index) {
  return index >= 0 && index < std::ssize(glyphs) ? glyphs[index] : OperatorGlyph{" ", 0};
}

}  // namespace

std::string ToTimeStr(int seconds, bool hasZero) {
  if (seconds <= 0) return hasZero ? "00:00" : "--:--";
  // Minutes are not split into hours: 3725 seconds read "62:05".
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

OperatorGlyph GetOperator(int operatorValue, int diviIndex) {
  return operatorValue == OperatorCode::kDivide ? GetDiviOperator(diviIndex)
                                                : GlyphAt(kGlyphs, operatorValue);
}

OperatorGlyph GetDiviOperator(int diviIndex) { return GlyphAt(kDivisionGlyphs, diviIndex); }

}  // namespace sumweave::GameConst
