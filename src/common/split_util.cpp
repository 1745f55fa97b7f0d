/*
 * Cuts composite texts and level files into parts, and builds the lookups by level number.
 * SplitViews does the cutting for the other splitters, which then copy, convert or filter its
 * views. Those views borrow the caller's text, so it must outlive them; LevelLines and the string
 * lists hold copies instead.
 */
#include "common/split_util.h"

namespace sumweave::SplitUtil {
namespace {

constexpr int kFirstFiledBattleLevel = 11;
// Counted from 0 among the non-empty parts, so an empty part earlier in the line shifts it.
constexpr size_t kEquationLinesPart = 3;

std::vector<std::string> Copy(const std::vector<std::string_view>& parts) {
  return {parts.begin(), parts.end()};
}

}  // namespace

// The last part is stored before the loop returns, as substr(0, npos) is the whole rest. An empty
// text gives no parts, or one empty part when `removeEmpty` is false.
std::vector<std::string_view> SplitViews(std::string_view text, char separator, bool removeEmpty) {
  std::vector<std::string_view> parts;
  while (true) {
    const size_t end = text.find(separator);
    const std::string_view part = text.substr(0, end);
    if (!removeEmpty || !part.empty()) parts.push_back(part);
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> Split(std::string_view selfString, SplitChar level, bool removeEmpty) {
  return Copy(SplitViews(selfString, GetSplitChar(level), removeEmpty));
}

// One bad part rejects the whole text, yet an empty text succeeds with an empty list.
std::optional<std::vector<int>> SplitInts(std::string_view text, SplitChar level) {
  std::vector<int> numbers;
  for (const std::string_view part : SplitViews(text, GetSplitChar(level))) {
    const auto number = ParseInt(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

std::vector<std::string_view> LevelAssetLines(std::string_view levelAsset) {
  std::vector<std::string_view> lines = SplitViews(levelAsset, '\n');
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  // Must follow the loop above: a line holding only a carriage return becomes empty there.
  std::erase_if(lines, [](std::string_view line) { return line.empty(); });
  return lines;
}

// Lines "ab" and "cde" become the text "abcde" with ends 2 and 5.
LevelLines::LevelLines(const std::vector<std::string_view>& lines) {
  std::size_t length = 0;
  for (const std::string_view line : lines) length += line.size();
  m_Text.reserve(length);
  m_Ends.reserve(lines.size());
  for (const std::string_view line : lines) {
    m_Text += line;
    m_Ends.push_back(static_cast<std::uint32_t>(m_Text.size()));
  }
}

std::string_view LevelLines::Line(int number) const {
  if (!contains(number)) return {};
  const std::uint32_t begin = number == 1 ? 0 : m_Ends[number - 2];
  return std::string_view(m_Text).substr(begin, m_Ends[number - 1] - begin);
}

LevelLines SplitLevelAsset(std::string_view levelAsset) { return LevelLines(LevelAssetLines(levelAsset)); }

BattleLevelLines SplitBattleLevelAsset(std::string_view levelAsset) {
  BattleLevelLines battle{SplitLevelAsset(levelAsset)};
  for (const auto& [number, line] : battle.levels) {
    if (number < kFirstFiledBattleLevel) continue;
    const auto parts = SplitViews(line, Level3);
    // Such a line stays in `levels` but is not filed by count.
    if (parts.size() <= kEquationLinesPart) continue;
    // For "a;b;c;x,y" the part is "x,y", so the level is filed under 2.
    const auto formulaCount = static_cast<int>(SplitViews(parts[kEquationLinesPart], Level2).size());
    battle.formulaDic[formulaCount].push_back(number);
  }
  return battle;
}

std::vector<std::string> SplitNameAsset(std::string_view nameAsset) {
  return Copy(SplitViews(nameAsset, '\n'));
}

// "-25" has a single non-empty part and gives nothing.
std::optional<LevelId> SplitLevelString(std::string_view levelStr) {
  const auto parts = SplitViews(levelStr, '-');
  if (parts.size() != 2) return std::nullopt;
  const auto levelType = ParseInt(parts[0]);
  const auto level = ParseInt(parts[1]);
  if (!levelType || !level) return std::nullopt;
  return LevelId{*levelType, *level};
}

// Separators at the end are cut first, so "a/b/" gives "b". A path of separators alone gives an
// empty name.
std::string GetShortName(std::string_view path) {
  constexpr std::string_view kSeparators = "/|\\";
  // npos + 1 is 0, which is the right answer both times.
  path = path.substr(0, path.find_last_not_of(kSeparators) + 1);
  return std::string(path.substr(path.find_last_of(kSeparators) + 1));
}

}  // namespace sumweave::SplitUtil
