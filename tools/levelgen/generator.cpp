/*
 * Draws a figure, its numbers and its blanks in turn, discarding what fails, until a level meets
 * the recipe or the tries run out. All stages share one dice, so an extra draw anywhere shifts the
 * later levels of the file.
 */
#include "levelgen/generator.h"

#include <algorithm>

#include "common/split_util.h"
#include "levelgen/blanking.h"
#include "levelgen/numbering.h"

namespace sumweave::levelgen {
namespace {

constexpr std::size_t kRecentFigureCount = 36;
// Spreads the seeds so that mode types do not overlap: seed 2 with mode type 5 gives 2 * 100003 +
// 5 = 200011.
constexpr std::uint64_t kFileSeedStep = 100003;

constexpr int kFiguresPerLevel = 20000;
constexpr int kNumberingsPerFigure = 12;
constexpr int kBlankingsPerNumbering = 6;

}  // namespace

std::optional<std::string> Generator::MakeLevel(int modeType, int level, const Recipe& recipe) {
  // m_Made is kept, so lines made for an earlier file are still refused.
  if (level == 1) {
    m_Dice = Dice(m_Seed * kFileSeedStep + static_cast<std::uint64_t>(modeType));
    m_RecentFigures.clear();
    m_TriteFacts = {};
  }
  // Drawn once, or the sizes that are easiest to make would take over.
  const int tileCount = m_Dice.Within(recipe.tiles);
  for (int i = 0; i < kFiguresPerLevel; ++i) {
    const int lineCount = tileCount - m_Dice.Within(recipe.surplus);
    const auto figure = DrawFigure(lineCount, recipe.arithmetic.longPercent, m_Dice);
    if (!figure || std::ranges::count(m_RecentFigures, Canonical(*figure)) > 0) continue;
    const auto draft = Furnish(*figure, tileCount, recipe);
    // The insert both tests for a repeat and records the lines.
    if (!draft || !m_Made.insert(draft->LinesText()).second) continue;

    m_RecentFigures.push_back(Canonical(*figure));
    if (m_RecentFigures.size() > kRecentFigureCount) m_RecentFigures.pop_front();
    m_TriteFacts.Count(*draft);
    return SplitUtil::JoinFields(SplitChar::Level3, modeType, level, recipe.levelType, draft->LinesText());
  }
  return std::nullopt;
}

std::optional<Draft> Generator::Furnish(const Figure& figure, int tileCount, const Recipe& recipe) {
  // Built when an arithmetic first appears, then reused for equal ones.
  const EquationBook& book = m_Books.try_emplace(recipe.arithmetic, recipe.arithmetic).first->second;
  for (int numbering = 0; numbering < kNumberingsPerFigure; ++numbering) {
    Draft draft(figure);
    if (!ChooseNumbers(draft, book, m_TriteFacts.Allowance(), m_Dice)) continue;
    // A figure gets at most 12 * 6 = 72 blankings.
    for (int blanking = 0; blanking < kBlankingsPerNumbering; ++blanking) {
      if (ChooseBlanksSparingTheTray(draft, tileCount, recipe, m_Dice)) return draft;
    }
  }
  return std::nullopt;
}

}  // namespace sumweave::levelgen
