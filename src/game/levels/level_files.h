#pragma once

#include <array>
#include <map>
#include <string>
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
