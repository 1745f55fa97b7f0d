#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "puzzle/sample_cell_data.h"

namespace sumweave {

// How an operator is shown: its UTF-8 text and the vertical offset that centres it in a cell.
struct OperatorGlyph {
  std::string_view text;
  float posY = 0;
};

// Identifiers, limits, sizes, times and colours that the whole game shares.
namespace GameConst {

inline constexpr int RelaxModeType = 20001;
inline constexpr int ExpertModeType = 20002;
inline constexpr int DailyModeType = 20003;
inline constexpr int BattleModeType = 20004;
inline constexpr std::array ModeTypeList{RelaxModeType, ExpertModeType};

inline constexpr int EasyLevelType = 10001;
inline constexpr int MediumLevelType = 10002;
inline constexpr int HardLevelType = 10003;
// The harder of expert mode's two hard levels. Only the difficulty tables tell it from the other.
inline constexpr int HardLevelType1 = 11003;
inline constexpr int ExpertLevelType = 10004;
inline constexpr int DailyLevelType = 10005;
inline constexpr int BattleLevelType = 10006;
inline constexpr std::array LevelTypeList{EasyLevelType, MediumLevelType, HardLevelType, ExpertLevelType};
inline constexpr std::array LevelTypeList1{EasyLevelType, MediumLevelType, HardLevelType, HardLevelType1,
                                           ExpertLevelType};

inline constexpr int MaxDailyErrorNum = 3;
inline constexpr int ReviveCoinNum = 200;
// The opening battles, played in file order.
inline constexpr int BattleTestLevel = 10;
inline constexpr int NameMinLength = 2;
inline constexpr int NameMaxLength = 12;
inline constexpr int UnlockChallengeCompleteNum = 5;
inline constexpr int UnlockBattleCompleteNum = 20;
inline constexpr int UnlockDailyTaskCompleteNum = 5;
inline constexpr int UnlockCommonRankCompleteNum = 7;
inline constexpr int RankCompetitorCount = 100;
inline constexpr int CommonRankLastRewardRank = 3;
inline constexpr int BattleRankLastRewardRank = 10;

// The game screen's layout, in UI units of its design size.
inline constexpr float ScreenWidth = 1080;
inline constexpr float ScreenHeight = 1920;
inline constexpr float ScreenAdapterHeight = 2290;
inline constexpr float Screen3DHeight = 10;
inline constexpr float PlaneDistance = 100;
inline constexpr float MaxCellSide = 110;
inline constexpr float CellSpacing = 2;
inline constexpr float NumRegion_LeftRight = 40;
inline constexpr float NumRegion_TopBottom = 30;
inline constexpr float MaxNumSide_1 = 120;
inline constexpr float MaxNumSide_2 = 105;
inline constexpr float MaxNumSide_3 = 90;
inline constexpr float NumSpacingRatio = 0.33f;
inline constexpr float TitleHeight = 158;
inline constexpr float TitleAdapterSpacing = 50;
inline constexpr float RegionSpacing = 20;
inline constexpr float NumRegionHeight_2 = 310;
inline constexpr float NumRegionHeight_3 = 410;
inline constexpr float PropRegionHeight = 170;
inline constexpr float PropAdapterSpacing = 120;
inline constexpr float BannerHeight = 168;
inline constexpr float NumItemUpHeight = 240;
inline constexpr float DefaultSide = 100;
inline constexpr Vec2 DefaultSize{DefaultSide, DefaultSide};

// Animation times in seconds.
inline constexpr float NumUpTime = 0.12f;
inline constexpr float NumFlyTime = 0.15f;
inline constexpr float NumChangeTime = 0;
inline constexpr float NumPutTime = 0;
inline constexpr float NumBackTime = 0.1f;
inline constexpr float NumSortTime = 0.15f;
inline constexpr float GameFailureDelayTime = 0.3f;
inline constexpr float WinStreakOnceTime = 0.2f;

// The pulse that runs along a line that has become valid.
inline constexpr float Line_CellInterval_Time = 0.033333335f;
inline constexpr float Line_Cell_Time1 = 0.06666667f;
inline constexpr float Line_Cell_Scale1 = 0.72f;
inline constexpr float Line_Cell_Time2 = 0.025f;
inline constexpr float Line_Cell_Time3 = 0.11666667f;
inline constexpr float Line_Cell_Time = 0.20833334f;
inline constexpr float Line_ShadowInterval_Time = 0.016666668f;
inline constexpr float Line_Shadow_Time = 0.06666667f;

inline constexpr Color HideColor{1, 1, 1, 0};
inline constexpr Color Text_Config_Color = Color::Hex(0x514034);
inline constexpr Color Text_WaitNum_Color = Color::Hex(0x119D1B);
inline constexpr Color Text_Error_Color = Color::Hex(0xC92B23);

// By a cell's look: 0 given, 1 empty or pressed, 2 on a wrong line, 3 filled or on a valid line.
inline constexpr std::array CellBGColors{Color::Hex(0xFBE795), Color::Hex(0xFFFBE9), Color::Hex(0xFFD7D7),
                                         Color::Hex(0xDCFFD3)};
inline constexpr std::array CellOutlineColors{Color::Hex(0xB99070), Color::Hex(0xB99070),
                                              Color::Hex(0xEE4F4F), Color::Hex(0x0C9B1C)};

// The worked examples of the rules page.
inline constexpr SampleRow Sameples0 = MakeSampleRow({5, '+', 4, '*', 5, '=', 5, '+', 20, '=', 25});
inline constexpr SampleRow Sameples1 = MakeSampleRow({36, '/', 6, '*', 2, '=', 6, '*', 2, '=', 12});
inline constexpr SampleRow Sameples2 = MakeSampleRow({8, '+', 2, '-', 5, '=', 10, '-', 5, '=', 5});

constexpr bool IsMainMode(int modeType) { return modeType == RelaxModeType || modeType == ExpertModeType; }

// The low digits of a level type: 1 for easy up to 4 for expert, 5 for daily, 6 for battle.
constexpr int GetDifficultyStep(int levelType) { return levelType % 10000; }

// The level type under which the difficulty tables know a level.
constexpr int GetLevelType(int modeType, int levelType, int level) {
  const bool isHarder = modeType == ExpertModeType && levelType == HardLevelType && level % 4 == 3;
  return isHarder ? HardLevelType1 : levelType;
}

// How long a tile flies to its cell: only a tapped one has a way to go.
constexpr float GetNumPutTime(bool isDrag, bool isChange) {
  if (isDrag) return NumPutTime;
  return isChange ? NumChangeTime : NumFlyTime;
}

// "mm:ss", with as many minutes as it takes. No time at all reads "00:00" with `hasZero`, else "--:--".
std::string ToTimeStr(int seconds, bool hasZero);

// Both give a space for an unknown code or division style.
OperatorGlyph GetOperator(int operatorValue, int diviIndex);
OperatorGlyph GetDiviOperator(int diviIndex);

}  // namespace GameConst
}  // namespace sumweave
