/*
 * Solves a board by forced moves alone, without guessing. Run asks for one move at a time; the
 * search tries tiles on the real board, takes them back, and gathers which values each blank can
 * still hold. A move is forced when a blank keeps one value or when the tray leaves a value no
 * other place. The board passed in is changed, and moves made stay on it even when the solver gets
 * stuck.
 */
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
    // After a move the count starts again at 1, because the new tile may have left another line
    // with a single blank.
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

  // Only the values that a blank still keeps are tried in it.
  void TryFillings(const LineData& line, std::span<CellData* const> blanks, std::size_t filled,
                   const Candidates& kept, Candidates& found) {
    if (filled == blanks.size()) {
      if (line.State() != LineState::Vaild) return;
      for (CellData* blank : blanks) found[blank].insert(blank->NowNum()->Value());
      return;
    }
    const auto keeps = kept.find(blanks[filled]);
    std::set<int> tried;
    for (NumData* tile : m_Board.NumList()) {
      // Equal tiles give equal fillings, so with 7, 7 and 3 free only two values are tried.
      if (!tile->IsUseful() || !tried.insert(tile->Value()).second) continue;
      if (keeps != kept.end() && !keeps->second.contains(tile->Value())) continue;
      m_Board.NumTakeUp(blanks[filled], tile);
      TryFillings(line, blanks, filled + 1, kept, found);
      // Each trial is undone before the next, so the board is as it was once the search returns.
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

  // What a blank keeps narrows every line through it in turn, until a blank keeps one value, or a value
  // fits only as many blanks as it has tiles.
  bool MakeForcedMove(std::size_t maxBlanks) {
    Candidates candidates;
    for (bool narrowed = true; narrowed;) {
      narrowed = false;
      for (const LineData& line : m_Board.LineDic()) {
        const auto blanks = EmptyBlanks(line.CellList());
        if (blanks.empty() || blanks.size() > maxBlanks) continue;
        Candidates inLine;
        TryFillings(line, blanks, 0, candidates, inLine);
        for (CellData* blank : blanks) {
          // The first line to reach a blank sets its values; later lines only remove some. Values
          // 2 and 5 followed by 5 and 7 leave 5. Each repeat of the outer loop needs a removal, so
          // it ends.
          const auto [entry, isNew] = candidates.try_emplace(blank, inLine[blank]);
          narrowed |=
              std::erase_if(entry->second, [&](int value) { return !inLine[blank].contains(value); }) > 0;
          if (entry->second.size() == 1) return Place(blank, *entry->second.begin());
        }
      }
      if (maxBlanks > 1 && PlaceByTheTray(candidates)) return true;
    }
    return false;
  }

  bool PlaceByTheTray(const Candidates& candidates) {
    std::map<int, int> tiles;
    // Adds 1 for a free tile and 0 for a used one.
    for (const NumData* tile : m_Board.NumList()) tiles[tile->Value()] += tile->IsUseful();
    std::vector<CellData*> open;
    for (const Vec2Int pos : m_Board.WaitNumList()) {
      if (CellData* cell = m_Board.GetCell(pos); !cell->NowNum()) open.push_back(cell);
    }
    for (const auto& [value, count] : tiles) {
      std::vector<CellData*> fits;
      for (CellData* blank : open) {
        const auto keeps = candidates.find(blank);
        // A blank that no line has narrowed yet could hold anything, so it counts as a fit for
        // every value.
        if (keeps == candidates.end() || keeps->second.contains(value)) fits.push_back(blank);
      }
      // With two free sevens and two blanks that can take a 7, both must get one. Only the first
      // is placed here; the next call finds the other.
      if (count > 0 && std::ssize(fits) == count) return Place(fits.front(), value);
    }
    return false;
  }

  History& m_Board;
};

}  // namespace

bool SolveWith(Technique technique, History& board) {
  // With a limit of 1 the tray is never consulted, so only lines with a single blank lead to a
  // move.
  return Solver(board).Run(technique == Technique::LastBlank ? 1 : 4);
}

}  // namespace sumweave
