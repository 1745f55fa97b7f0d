/*
 * Builds a draft from the strokes of a figure and writes it out as the text of a level. The
 * constructor gives each point one number, shared by the strokes that pass through it, and links
 * numbers and lines by index in both directions. The blank count and the text follow those links.
 */
#include "levelgen/draft.h"

#include <algorithm>
#include <map>

#include "common/split_util.h"
#include "puzzle/board/cell_data.h"

namespace sumweave::levelgen {
namespace {

char Symbol(Operator op) { return CellData::GetOperator(OperatorCode::kPlus + static_cast<int>(op)); }

std::string Formula(const Draft& draft, const Draft::Line& line) {
  std::string formula;
  const int last = line.stroke.length - 1;
  for (int place = 0; place <= last; ++place) {
    const Draft::Number& number = draft.numbers[line.numbers[place]];
    if (place > 0) formula += place == last ? '=' : Symbol(line.equation.operators[place - 1]);
    formula += std::to_string(number.value);
    // A blank still carries its answer: a hidden 12 is written as 12?.
    if (number.isBlank) formula += '?';
  }
  return formula;
}

}  // namespace

Draft::Draft(const Figure& figure) {
  std::map<Point, int> numberAt;
  for (const Stroke& stroke : figure) {
    Line line{stroke};
    for (int place = 0; place < stroke.length; ++place) {
      // For a point that an earlier stroke has taken, emplace changes nothing and gives back the
      // number already there.
      const auto [entry, isNew] = numberAt.emplace(stroke.At(place), numbers.size());
      if (isNew) numbers.emplace_back();
      // The line is added only after this loop, so the present size is the index it will get.
      numbers[entry->second].lines.push_back(static_cast<int>(lines.size()));
      line.numbers.push_back(entry->second);
    }
    lines.push_back(std::move(line));
  }
}

int Draft::CountBlanks(const Line& line) const {
  return static_cast<int>(
      std::ranges::count_if(line.numbers, [this](int index) { return numbers[index].isBlank; }));
}

// Board positions count from 1, with y growing upwards.
std::string Draft::LinesText() const {
  // Rows of a figure grow downwards, so heights on the board are measured from the lowest row that
  // a line reaches.
  int bottomRow = 0;
  for (const Line& line : lines) bottomRow = std::max(bottomRow, line.stroke.At(line.stroke.length - 1).row);
  return SplitUtil::Join(lines, [&](const Line& line) {
    const auto& [isDown, start, length] = line.stroke;
    // Neighbouring numbers lie two positions apart, which leaves one between them for the
    // operator. With a bottom row of 4, a start at column 2, row 1 becomes x = 5, y = 7.
    return SplitUtil::JoinFields(SplitChar::Level1, 2 * start.column + 1, 2 * (bottomRow - start.row) + 1,
                                 isDown ? Direction::Down : Direction::Right, Formula(*this, line));
  });
}

}  // namespace sumweave::levelgen
