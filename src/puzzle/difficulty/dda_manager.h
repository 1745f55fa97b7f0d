#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/singleton.h"

namespace sumweave {

class History;
class LevelRecord;

// Dynamic difficulty adjustment: learns from the player's times in the main modes, and says how many
// blanks a new level should gain or lose.
class DDAManager : public Singleton<DDAManager> {
 public:
  static constexpr bool LogEnable = true;

  // For a level being built: below 0 the blanks to fill in, above 0 the given numbers to open.
  int GetLevel(int modeType, int levelType, int levelID) const;
  // Learns from a win, also while the adjustment is switched off.
  void UpdateLevel(const History& history, const LevelRecord& record);
  // The mode's difficulty, or -100 while the adjustment is switched off.
  int GetAnalyticLevel(int modeType) const;

  // Whether these seconds per tile raise the difficulty whatever came before.
  static bool IsMasterPlayer(int modeType, int levelType, float cellTime);

  static int GetDDALevel(int modeType);
  static void SetDDALevel(int modeType, int ddaLevel);
  static std::optional<int> GetLastChangeValue(int modeType);
  static void SetLastChangeValue(int modeType, int changeValue);
  // The reference seconds per tile.
  static bool HasDDADefaultTime(int modeType, int levelType);
  static float GetDDADefaultTime(int modeType, int levelType);
  static void SetDDADefaultTime(int modeType, int levelType, float cellTime);
  // The recent judgements, each -1, 0 or +1; none when the stored text is damaged.
  static std::vector<int> GetDDACacheList(int modeType, int levelType);
  static void SetDDACacheList(int modeType, int levelType, const std::vector<int>& window);

 protected:
  void OnInit() override;

 private:
  // The judgement windows by mode and level type.
  std::map<std::pair<int, int>, std::vector<int>> m_LevelCacheDic;
};

}  // namespace sumweave
