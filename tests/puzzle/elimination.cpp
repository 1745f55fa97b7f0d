#include "puzzle/elimination.h"

#include <algorithm>
#include <map>
#include <set>

namespace sumweave {
namespace {

using Candidates = std::map<CellData*, std::set<int>>;

class Solver {
 public:
  explicit Solver(History& board) : m_Board(board) {}

  // Lines with many blanks are slow to try and seldom needed, so they are looked at last.
  bool Run(std::size_t maxBlanks) {
    for (std::size_t blanks = 1; blanks <= maxBlanks && !m_Board.IsSuccess();) {
      blanks = MakeForcedMove(blanks) ? 1 : blanks + 1;
    }
    return m_Board.IsSuccess();
  }

 private:
  static std::vector<CellData*> EmptyBlanks(std::span<CellData* const> cells) {
    std::vector<CellData*> blanks;
    for (CellData* cell : cells) {
      if (cell->IsBlank() && !cell->NowNum()) blanks.push_back(cell);
    }
    return blanks;
  }

  void TryFillings(const LineData& line, std::span<CellData* const> blanks, std::size_t filled,
                   Candidates& found) {
    if (filled == blanks.size()) {
      if (line.State() != LineState::Vaild) return;
      for (CellData* blank : blanks) found[blank].insert(blank->NowNum()->Value());
      return;
    }
    for (NumData* tile : m_Board.NumList()) {
      if (!tile->IsUseful()) continue;
      m_Board.NumTakeUp(blanks[filled], tile);
      TryFillings(line, blanks, filled + 1, found);
      m_Board.NumTakeDown(blanks[filled]);
    }
  }

  bool Place(CellData* blank, int value) {
    const auto tiles = m_Board.NumList();
    const auto tile = std::ranges::find_if(
        tiles, [&](NumData* each) { return each->IsUseful() && each->Value() == value; });
    if (tile != tiles.end()) m_Board.NumTakeUp(blank, *tile);
    return tile != tiles.end();
  }

  bool MakeForcedMove(std::size_t maxBlanks) {
    Candidates candidates;
    for (const LineData& line : m_Board.LineDic()) {
      const auto blanks = EmptyBlanks(line.CellList());
      if (blanks.empty() || blanks.size() > maxBlanks) continue;
      Candidates inLine;
      TryFillings(line, blanks, 0, inLine);
      for (CellData* blank : blanks) {
        std::set<int>& values = candidates.try_emplace(blank, inLine[blank]).first->second;
        std::erase_if(values, [&](int value) { return !inLine[blank].contains(value); });
        if (values.size() == 1) return Place(blank, *values.begin());
      }
    }
    return false;
  }

  History& m_Board;
};

}  // namespace

bool SolveWith(Technique technique, History& board) {
  return Solver(board).Run(technique == Technique::LastBlank ? 1 : 4);
}

}  // namespace sumweave
