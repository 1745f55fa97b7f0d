/*
 * Checks how a level is picked for the main, daily and battle modes, and how a level file is
 * judged whole or cut. Daily picks depend on the records passed in and on used lists kept in the
 * preferences; battle picks depend on the request, whose used list the test fills itself. Sizes
 * are the number of equations, found by building a board from the chosen text.
 */
#include "game/levels/level_files.h"

#include <numeric>

#include "engine/core/files.h"
#include "game/rules_test.h"

namespace sumweave {
namespace {

using namespace testing;

class LevelFilesTest : public RulesTest {
 protected:
  LevelFilesTest() { files.Load(); }

  static int CountLines(const LevelChoice& choice) {
    return static_cast<int>(History::GetConfig(choice.level, choice.configStr, false)->LineDic().size());
  }

  // Draws until every level that the request can get has been used, and returns their sizes in order.
  std::vector<int> UseUp(BattleLevelRequest& request) {
    // Ends because the pool is finite: once it is used up, a draw repeats a level. The request is
    // taken by reference and keeps its filled used list, which the caller goes on to rely on.
    std::vector<int> sizes;
    while (true) {
      const LevelChoice choice = files.GetBattleLevelConfig(request);
      if (std::ranges::count(request.usedList, choice.level) > 0) return sizes;
      request.usedList.push_back(choice.level);
      sizes.push_back(CountLines(choice));
    }
  }

  LevelFiles files;
};

TEST_F(LevelFilesTest, LevelsPastTheEndLoopOverTheLaterPart) {
  // Past the end, play loops over levels 400 to 1000, 601 in all: 1001 gives 400, 1601 gives 1000
  // and 1602 gives 400 again. For INT_MAX the distance from 1001 leaves a remainder of 264, hence
  // 664. A file shorter than the loop start repeats its last level, and a level below 1 gives the
  // first.
  const struct {
    int count, level, plays;
  } cases[] = {{1000, 1000, 1000}, {1000, 1001, 400}, {1000, 1601, 1000}, {1000, 1602, 400},
               {300, 301, 300},    {300, 5000, 300},  {1000, -4, 1},      {1000, INT_MAX, 664}};
  for (const auto [count, level, plays] : cases) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += std::to_string(i) + "\n";
    EXPECT_EQ(LevelFiles::GetLevelConfig(SplitUtil::SplitLevelAsset(text), level, 400), std::to_string(plays))
        << level << " of " << count;
  }
  EXPECT_EQ(LevelFiles::GetLevelConfig({}, 1, 400), "");
}

TEST_F(LevelFilesTest, DailyLevelsClimbABandEveryFiveDaysPlayedAndStayWithTheirDay) {
  AllDailyRecord records;
  for (int day = 1; day <= 22; ++day) {
    const DateTime date(2026, 1, day);
    const LevelChoice choice = files.GetDailyLevelConfig(date, records);
    // Bands hold 1000 levels each, so level 1000 is in band 0 and 1001 in band 1. Days 1 to 5 give
    // band 0 and day 6 band 1; from day 16 on it stays at 3.
    EXPECT_EQ((choice.level - 1) / 1000, std::min((day - 1) / 5, 3)) << day;
    // Creating the record is what makes the day count as played. Asking again for the same date
    // must then return its level instead of drawing another.
    records.GetRecord(date, *History::GetConfig(choice.level, choice.configStr, false), day);
    EXPECT_EQ(files.GetDailyLevelConfig(date, records).level, choice.level);
  }
  // Days 6 to 10 drew from the second band, and the repeated queries added nothing to its list.
  EXPECT_THAT(PlayerPrefsUtil::GetIntList("DailyUsedList_2"), SizeIs(5));
  // A new month starts again in the lowest band, despite the 22 days recorded in January.
  EXPECT_LE(files.GetDailyLevelConfig(DateTime(2026, 2, 1), records).level, 1000);
}

TEST_F(LevelFilesTest, ADailyBandIsUsedUpBeforeItRepeats) {
  std::vector<int> used(1000);
  std::iota(used.begin(), used.end(), 1);
  std::erase(used, 617);
  PlayerPrefsUtil::SetIntList("DailyUsedList_1", used);
  // Loads again because the used list was written to the preferences after the constructor had
  // already loaded the files.
  files.Load();

  EXPECT_EQ(files.GetDailyLevelConfig(DateTime(2026, 1, 1), {}).level, 617);
  const int next = files.GetDailyLevelConfig(DateTime(2026, 1, 2), {}).level;
  // Level 617 was the last unused one, so the next draw starts the list afresh with itself as the
  // sole entry.
  EXPECT_EQ(Stored("DailyUsedList_1"), std::to_string(next));
}

TEST_F(LevelFilesTest, BattlesOpenInOrderThenTakeTheWantedSizeOrTheNextSmaller) {
  // Nine games played leads to level 10: the opening levels go by count. From ten games on the
  // size decides, and the levels drawn are all above 10.
  EXPECT_EQ(files.GetBattleLevelConfig({.gameCount = 9, .formulaCount = 12}).level, 10);

  BattleLevelRequest request{.gameCount = 10, .formulaCount = 11};
  const std::vector<int> sizes = UseUp(request);
  EXPECT_EQ(sizes.front(), 11);
  EXPECT_LT(sizes.back(), 11);
  EXPECT_TRUE(std::ranges::is_sorted(sizes, std::greater()));
  EXPECT_THAT(request.usedList, Each(Gt(10)));

  // With every level used, the draw falls back to one of the smallest size. Sizes beyond either
  // end are accepted too: -5 gives the smallest and INT_MAX one above 12.
  EXPECT_EQ(CountLines(files.GetBattleLevelConfig(request)), sizes.back());
  EXPECT_EQ(CountLines(files.GetBattleLevelConfig({.gameCount = 10, .formulaCount = -5})), sizes.back());
  EXPECT_GT(CountLines(files.GetBattleLevelConfig({.gameCount = 10, .formulaCount = INT_MAX})), 12);
}

// A file without a line feed after its last level, or with the line ends of another system, is whole; one cut
// inside its last level is not, even where what is left still reads.
TEST_F(LevelFilesTest, AFileIsCheckedAsTheGameReadsItWhateverItsLineEnds) {
  const std::string shipped =
      ReadAsset("AssetBundles/common/gamelevel/mainlevel/levelconfig20001.txt").value();
  ASSERT_TRUE(shipped.ends_with('\n'));
  std::string crlf;
  for (const std::string_view line : SplitUtil::SplitViews(shipped, '\n'))
    crlf += fmt::format("{}\r\n\r\n", line);
  // Dropping the final line feed lets the searches below find the start and the last marks of the
  // last level itself.
  const std::string_view withoutEnd = std::string_view(shipped).substr(0, shipped.size() - 1);
  const size_t lastLevel = withoutEnd.rfind('\n') + 1;
  const size_t lastEquation = withoutEnd.rfind(',');
  const size_t lastEquals = withoutEnd.rfind('=');
  // These two make sure that the cuts fall inside the last level; otherwise the expected faults
  // would not follow.
  ASSERT_GT(lastEquation, lastLevel);
  ASSERT_GT(lastEquals, lastEquation);

  const std::pair<std::string_view, std::string_view> cases[] = {
      {shipped, ""},
      {withoutEnd, ""},
      {crlf, ""},
      {std::string_view(crlf).substr(0, crlf.size() - 4), ""},
      {withoutEnd.substr(0, lastEquation), ""},  // cut between two equations: a smaller level, and whole
      {withoutEnd.substr(0, lastEquals + 1), "is cut short in line"},
      {withoutEnd.substr(0, lastLevel + 8), "has no level in line"},
  };
  // Every whole variant must give this many levels, so the blank lines doubled into the other line
  // ends may not count as levels.
  const size_t count = SplitUtil::SplitLevelAsset(shipped).size();
  for (const auto& [text, fault] : cases) {
    const std::string found = LevelFiles::CheckLevels(GameConst::RelaxModeType, text);
    if (fault.empty()) {
      EXPECT_EQ(found, "") << text.substr(text.size() - 30);
      EXPECT_EQ(SplitUtil::SplitLevelAsset(text).size(), count);
      EXPECT_EQ(SplitUtil::SplitLevelAsset(text).at(1), SplitUtil::SplitLevelAsset(shipped).at(1));
    } else {
      EXPECT_THAT(found, HasSubstr(fault)) << text.substr(text.size() - 30);
    }
  }
}

}  // namespace
}  // namespace sumweave
