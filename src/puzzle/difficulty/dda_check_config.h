#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "common/singleton.h"
#include "puzzle/game_const.h"

namespace sumweave {

// Whether difficulty adjusts to the player, from which level on, and how a win is judged.
class DDACheckConfig : public Singleton<DDACheckConfig> {
 public:
  struct Row {
    int ModeType = 0;
    int LevelID = 0;  // the adjustment applies to the levels after this one

    bool operator==(const Row&) const = default;
  };

  // Applies three remote texts, each as a whole or not at all:
  // "1;20001,20;20002,20" (switch and rows), "3,5,3,-5,5" (the five window settings) and "0.7,1.3".
  void UpdateConfig(std::string_view enableConfig, std::string_view intervalConfig,
                    std::string_view checkConfig);

  // Whether a level is adjusted when it is built.
  bool IsUnlocked(int modeType, int levelID) const;
  // Whether winning a level may move the difficulty.
  bool IsDDALevel(int modeType, int levelID) const;
  // Judges seconds per tile against the reference: +1 fast, -1 slow, else 0.
  int GetLevel(float defaultTime, float cellTime) const;
  // Whether the change would take the difficulty out of bounds.
  bool IsLimitLevel(int ddaLevel, int changeValue) const;

  std::vector<Row> ConfigList{{GameConst::RelaxModeType, 20}, {GameConst::ExpertModeType, 20}};
  bool IsEnable = false;
  int IntervalLevel = 3;  // levels from one check to the next
  int CheckCount = 5;     // judgements that a check needs
  int RemainCount = 3;    // judgements kept after a check
  int MinLevel = -5;
  int MaxLevel = 5;
  std::array<float, 2> CheckTimes{0.7f, 1.3f};  // fast and slow, as factors of the reference time

 private:
  void UpdateSwitch(std::string_view text);
  void UpdateWindow(std::string_view text);
  void UpdateFactors(std::string_view text);
  // Absent while the adjustment is off for the mode.
  std::optional<int> StartLevel(int modeType) const;
};

}  // namespace sumweave
