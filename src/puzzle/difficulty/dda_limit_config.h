#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "common/singleton.h"
#include "puzzle/game_const.h"

namespace sumweave {

// How far the player's difficulty may change a level of each mode and type.
class DDALimitConfig : public Singleton<DDALimitConfig> {
 public:
  struct Row {
    int ModeType = 0;
    int LevelType = 0;
    int Lower = 0;
    int Upper = 0;
    int MoreLevel = 0;  // added in the later levels

    bool IsSameType(int modeType, int levelType) const {
      return ModeType == modeType && LevelType == levelType;
    }
    int GetLimitLevel(int ddaLevel, int level) const;
    bool operator==(const Row&) const = default;
  };

  struct ModeTypes {
    int modeType;
    std::array<int, 4> levelTypes;
  };

  // The level types of each mode, in the order in which the remote text lists them.
  static constexpr std::array<ModeTypes, 2> LimitTypeDic{{
      {GameConst::RelaxModeType, GameConst::LevelTypeList},
      {GameConst::ExpertModeType,
       {GameConst::MediumLevelType, GameConst::HardLevelType, GameConst::HardLevelType1,
        GameConst::ExpertLevelType}},
  }};
  static constexpr auto GetAllTypeDic() { return LimitTypeDic; }

  DDALimitConfig();

  // Replaces the table, unless any part of the text fails to read. Modes are joined by ";", each as
  // the mode and its four "lower_upper_more" joined by ",".
  void UpdateConfig(std::string_view configString);
  std::optional<Row> GetConfig(int modeType, int levelType) const;

  std::vector<Row> ConfigList;
};

}  // namespace sumweave
