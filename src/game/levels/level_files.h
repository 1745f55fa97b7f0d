#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "common/split_util.h"

namespace sumweave {

class AllDailyRecord;
struct BattleLevelRequest;

// A level's number and its level string, which is empty when the file has none for it.
struct LevelChoice {
  int level = 0;
  std::string configStr;
};

// The level files of the four modes, and the rules by which a new game picks from them.
class LevelFiles {
 public:
  // What is wrong with the shipped level files, in one line; "" when nothing is. A file is damaged when it is
  // missing, when a line of it is no level, when its last line has no end, or when it has fewer levels than
  // the game draws from.
  static std::string CheckShippedFiles(const std::filesystem::path& assetsDir);
  // What is wrong with the text of one mode's file, or "".
  static std::string CheckLevels(int modeType, std::string_view text);

  // Reads the files, and which daily levels have been drawn.
  void Load();

  // Past the end of the file, the levels from `turnLevel` on repeat.
  static std::string GetLevelConfig(const SplitUtil::LevelLines& levelDic, int level, int turnLevel);
  // The same for a main mode.
  std::string GetLevelConfig(int modeType, int level) const;
  bool CheckHasLevel(int modeType, int level) const;

  // A day keeps the level it first drew. The more days of a month have been played, the harder the draw.
  LevelChoice GetDailyLevelConfig(DateTime date, const AllDailyRecord& records);

  // The opening battles come in file order. After them, a level of the wanted size that is not in the current
  // run of wins; failing that a smaller one; failing that any of the smallest size.
  LevelChoice GetBattleLevelConfig(const BattleLevelRequest& request) const;

 private:
  static constexpr int kDailyBandCount = 4;

  // How many levels a mode's file must have.
  static int LevelsNeeded(int modeType);

  int DrawDailyLevel(int bandIndex);
  int DrawBattleLevel(const BattleLevelRequest& request) const;

  std::map<int, SplitUtil::LevelLines> m_MainLevelDic;  // by mode
  SplitUtil::LevelLines m_DailyLevelDic;
  std::array<std::vector<int>, kDailyBandCount> m_DailyUsedDic;
  SplitUtil::LevelLines m_BattleLevelDic;
  // Level numbers by their count of equation lines, largest first.
  std::map<int, std::vector<int>, std::greater<>> m_BattleFormulaDic;
};

}  // namespace sumweave
