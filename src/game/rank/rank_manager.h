#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/enum_util.h"
#include "common/singleton.h"
#include "engine/core/log.h"
#include "game/rank/rank_season_data.h"
#include "game/rank/rank_total_data.h"

namespace sumweave {

class BattleSeasonData;

// Why the rank-change panel should open.
struct RankChange {
  bool isRankUp = false;
  bool hasRankReward = false;
};

// Keeps the three leaderboards: the hat week, the all-time hat board and the battle month. A season's reward
// is granted the moment it ends; the next season is then held back until a screen has shown the finished one.
// While a board is locked, calls about it change nothing and give nothing.
class RankManager : public MonoSingleton<RankManager> {
 public:
  using Season = std::shared_ptr<RankSeasonData>;
  static constexpr bool LogEnable = false;

  template <class... Args>
  static void ShowLog(fmt::format_string<Args...> format, Args&&... args) {
    if (LogEnable) LogInfo("RankLog: {}", fmt::format(format, std::forward<Args>(args)...));
  }

  // The day on which a board's daily limits were last reset.
  static DateTime GetLastUpdateDate(RankType rankType);
  static void SetLastUpdateDate(RankType rankType, DateTime nowDate);

  // Each is null until it is needed; a `New` one is the season being held back.
  const std::shared_ptr<RankTotalData>& CommonTotalData() const { return m_CommonTotalData; }
  const Season& CommonSeasonData() const { return m_Week.current; }
  const Season& CommonNewSeason() const { return m_Week.held; }
  const Season& BattleSeasonData() const { return m_Month.current; }
  const Season& BattleNewSeason() const { return m_Month.held; }

  // A row of the current season, or without `isSeason` of the all-time board; null when there is none.
  std::shared_ptr<RankUserData> GetUserData(RankType rankType, bool isSeason, int rank);
  std::shared_ptr<RankUserData> GetMasterData(RankType rankType, bool isSeason);
  // The time left in the current season, which is built for this even while it is locked.
  std::string GetRemainTime(RankType rankType);

  // Nothing when the game that has just ended leaves nothing to show.
  std::optional<RankChange> CanShowRankChange(RankType rankType, bool isSuccess);
  // The user's final place in a finished season whose reward is still to be shown.
  std::optional<int> HasSeasonReward(RankType rankType);
  // Makes the season that was held back the current one, and tells whether there was one.
  bool UpdateNewSeason(RankType rankType);

  // `from` is a `HatFrom`.
  void GainDoctoralHat(int num, int from);

  // For the battle manager: before it reads its seasons, after that, when a season begins, and after a win.
  void InitBattleData();
  void UpdateBattleData();
  void BattleSeasonStart(const sumweave::BattleSeasonData& battleData);
  void GainExp(int num, float gameCount, int level, int exp);

 private:
  // The seasons of one kind of board.
  struct Seasons {
    RankType type;
    const char* saveKey;
    Season current;
    Season held;
  };

  void OnInit() override;
  void InitClassicData();
  void UpdateSeason();

  Seasons& GetSeasons(RankType rankType) { return rankType == RankType::Battle ? m_Month : m_Week; }
  // The current season, built if it is missing. Null only during the battle manager's set-up.
  Season InitSeason(RankType rankType);
  Season GetUnlockedSeason(RankType rankType);
  std::shared_ptr<RankBoard> GetBoard(RankType rankType, bool isSeason);
  RankTotalData& InitCommonTotal();

  // Reads the stored season and lets its rivals make up for the time that the app was closed.
  void LoadSeason(Seasons& seasons);
  void UpdateLastDate(Seasons& seasons);
  void UpdateCommonData(DateTime nowTime);
  // Pays the current season's reward, and tells whether there was one.
  bool PayReward(const Seasons& seasons);
  void CreateNewSeason(DateTime nowTime, bool isUpdate);
  void CreateNewBattle(const sumweave::BattleSeasonData& battleData, DateTime nowTime, bool isUpdate);
  void ReportSeasonEnd(const Seasons& seasons);
  void BeginSeason(Seasons& seasons, Season season, bool isUpdate);

  void SaveCommonTotal() const;
  static void SaveSeason(const Seasons& seasons);

  std::shared_ptr<RankTotalData> m_CommonTotalData;
  Seasons m_Week{RankType::DoctoralHat, "Common_Week_RankData"};
  Seasons m_Month{RankType::Battle, "Battle_RankData"};
};

}  // namespace sumweave
