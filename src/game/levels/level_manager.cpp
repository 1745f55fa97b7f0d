/*
 * Holds at most one game per mode, a board with its record, and keeps it, the current levels and
 * the records in the player prefs. OnInit loads the records and restores unfinished main and daily
 * games. GetNowHistory then continues or begins a game for m_NowModeType, which must be set
 * beforehand, since Hold, the saves and the timer work on that mode's game. Battle games are not
 * restored, and their boards and records are not stored here.
 */
#include "game/levels/level_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/forward_timer.h"
#include "common/player_prefs_util.h"
#include "game/battle/battle_manager.h"
#include "game/daily/daily_day_data.h"
#include "game/economy/player_module.h"
#include "game/publishing/analytic_tools.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

using GameConst::BattleModeType;
using GameConst::DailyModeType;
using GameConst::IsMainMode;

constexpr char kCurrentLevelKey[] = "CurrentLevel1";
constexpr char kDailyRecordsKey[] = "DailyRecords";

std::string GetRecordKey(int levelType) { return fmt::format("LevelRecord_{}", levelType); }

bool IsSavedMode(int modeType) { return IsMainMode(modeType) || modeType == DailyModeType; }

bool IsInProgress(const HeldGame& game) { return game && game.record->State == LevelState::None; }

// A jump to another level leaves the old level's record in progress, so a mode may have several.
std::shared_ptr<LevelRecord> FindRecordInProgress(const LevelTypeRecord& records, const History& history) {
  for (const auto& record : records.ProgressList()) {
    if (record->ModeType == history.ModeType() && record->Level == history.Level()) return record;
  }
  return records.GetModeLastRecord(history.ModeType());
}

}  // namespace

void LevelManager::OnInit() {
  LoadCurrentLevels();
  // The records come before the boards: a board is restored only together with its record.
  for (const int levelType : GameConst::LevelTypeList) {
    const std::string text = PlayerPrefsUtil::GetString(GetRecordKey(levelType));
    m_LevelRecordDic.emplace(levelType, LevelTypeRecord::GetRecord(levelType, text));
  }
  for (const int modeType : GameConst::ModeTypeList) RestoreClassicGame(modeType);
  m_AllDailyRecord = AllDailyRecord::GetRecord(PlayerPrefsUtil::GetString(kDailyRecordsKey));
  RestoreDailyGame();
  m_Timer = &GetNode().Add<ForwardTimer>();
}

void LevelManager::LoadCurrentLevels() {
  const auto stored = PlayerPrefsUtil::GetDic<int>(kCurrentLevelKey);
  for (const int modeType : GameConst::ModeTypeList) {
    // A missing number, or one below 1, becomes 1.
    m_CurrentLevelDic.Set(modeType, std::max(stored.GetOr(modeType, 1), 1));
  }
  if (stored.empty()) SaveCurrentLevel();
}

void LevelManager::SaveCurrentLevel() const { PlayerPrefsUtil::SetDic(kCurrentLevelKey, m_CurrentLevelDic); }

bool LevelManager::JumpLevel(int modeType, int level) {
  // Checked first, so a refused jump leaves mode, level and board as they were.
  if (!CheckHasLevel(modeType, level)) return false;
  m_NowModeType = modeType;
  m_CurrentLevelDic.Set(modeType, level);
  SaveCurrentLevel();
  // Without this, GetNowHistory would go on with the board of the old level.
  ClearHistory(modeType);
  return true;
}

void LevelManager::RestoreClassicGame(int modeType) {
  const auto history = GetHistory(modeType);
  // Each step yields null when the one before it failed, so a board without books or record ends
  // in ClearHistory, which also deletes its saved text.
  const LevelTypeRecord* records = history ? FindRecords(history->LevelType()) : nullptr;
  const auto record = records ? FindRecordInProgress(*records, *history) : nullptr;
  if (!record) return ClearHistory(modeType);
  m_Games[modeType] = {history, record};
}

void LevelManager::RestoreDailyGame() {
  const HeldGame game{GetHistory(DailyModeType), m_AllDailyRecord.NowDailyRecord()};
  if (!game.record || !IsInProgress(game)) return ClearHistory(DailyModeType);
  // The restored board takes its number of mistakes from the record, not from its own saved text.
  game.history->UpdateMistakeNum(m_AllDailyRecord.NowDailyRecord()->ErrorNum);
  m_Games[DailyModeType] = game;
}

HeldGame LevelManager::GetNowHistory() {
  if (IsMainMode(m_NowModeType)) PrepareClassicGame();
  if (m_NowModeType == DailyModeType) PrepareDailyGame();
  if (m_NowModeType == BattleModeType) PrepareBattleGame();

  const HeldGame game = GetNowHistoryRecord();
  // Reported on each call that yields a game, for a continued one as well as a new one.
  if (game) AnalyticTools::GameStart(*game.history, *game.record);
  return game;
}

void LevelManager::PrepareClassicGame() {
  if (IsInProgress(GetNowHistoryRecord())) return;
  ClearHistory(m_NowModeType);
  const int level = GetCurrentLevel(m_NowModeType);
  // Reported only if a game began: a null board, or a level type without records, gives false.
  if (BeginClassicGame(History::GetConfig(level, GetLevelConfig(level), true))) {
    AnalyticTools::FirstGameStart(m_NowModeType);
  }
}

void LevelManager::PrepareDailyGame() {
  const auto day = PlayerModule::Instance().NowDayData();
  // Choosing another day drops the held daily game, even an unfinished one. With no day chosen,
  // nothing changes.
  if (!day || (HasDailyHistory(*day) && IsInProgress(GetNowHistoryRecord()))) return;
  ClearHistory(DailyModeType);
  const LevelChoice choice = m_Files.GetDailyLevelConfig(day->Date, m_AllDailyRecord);
  if (const auto history = History::GetConfig(choice.level, choice.configStr, false)) {
    Hold({history, m_AllDailyRecord.GetRecord(day->Date, *history, PlayerModule::EnterNewGame())});
  }
}

void LevelManager::PrepareBattleGame() {
  // A battle is never continued: each call picks a level and begins anew.
  ClearHistory(BattleModeType);
  const LevelChoice choice = m_Files.GetBattleLevelConfig(BattleManager::Instance().GetNextLevelData());
  if (const auto history = History::GetConfig(choice.level, choice.configStr, false)) {
    Hold({history, LevelRecord::CreateRecord(*history, PlayerModule::EnterNewGame())});
  }
}

bool LevelManager::BeginClassicGame(const std::shared_ptr<History>& history) {
  LevelTypeRecord* records = history ? FindRecords(history->LevelType()) : nullptr;
  if (!records) return false;
  Hold({history, records->GetRecord(*history, PlayerModule::EnterNewGame())});
  return true;
}

void LevelManager::Hold(HeldGame game) {
  // Stored under the current mode, where SaveHistory and SaveRecord then find it.
  m_Games[m_NowModeType] = std::move(game);
  SaveHistory();
  SaveRecord();
}

HeldGame LevelManager::GetGame(int modeType) const {
  const auto found = m_Games.find(modeType);
  return found != m_Games.end() ? found->second : HeldGame();
}

std::shared_ptr<DailyRecord> LevelManager::GetDailyGameRecord() const {
  // RestoreDailyGame and PrepareDailyGame fill the daily slot with daily records, so the cast
  // holds; without a game the result is null.
  return std::static_pointer_cast<DailyRecord>(GetGame(DailyModeType).record);
}

bool LevelManager::HasClassicHistory(int modeType) const {
  return IsMainMode(modeType) && m_Games.contains(modeType);
}

bool LevelManager::HasDailyHistory(const DailyDayData& dayData) const {
  const auto record = GetDailyGameRecord();
  return record && record->Date == dayData.Date;
}

std::string LevelManager::GetHistoryKey(int modeType) { return fmt::format("LevelHistory_{}", modeType); }

std::shared_ptr<History> LevelManager::GetHistory(int modeType) {
  if (!IsSavedMode(modeType)) return nullptr;
  const auto history = History::GetHistory(PlayerPrefsUtil::GetString(GetHistoryKey(modeType)));
  // A board that names another mode would be settled with that mode's books.
  return history && history->ModeType() == modeType ? history : nullptr;
}

void LevelManager::SaveHistory() const {
  const HeldGame game = GetNowHistoryRecord();
  // A won board is not written, and battle boards have no saved copy.
  if (!game || !IsSavedMode(m_NowModeType) || game.record->State == LevelState::Success) return;
  PlayerPrefsUtil::SetString(GetHistoryKey(m_NowModeType), game.history->ToString());
}

void LevelManager::ClearHistory(int modeType) {
  m_Games.erase(modeType);
  ClearHistoryData(modeType);
}

void LevelManager::ClearHistoryData(int modeType) { PlayerPrefsUtil::DeleteKey(GetHistoryKey(modeType)); }

// The argument's type picks the overload: an int clears that mode, a bool acts on the current
// mode. A flag passed where a mode is meant would act on the current game instead.
void LevelManager::ClearHistory(bool isRestart) {
  if (isRestart && IsMainMode(m_NowModeType)) return RestartClassicHistory();
  ClearHistory(m_NowModeType);
}

void LevelManager::RestartClassicHistory() {
  const HeldGame game = GetNowHistoryRecord();
  // The steps run in order: the same board is reset, then gets a record through BeginClassicGame.
  // If either fails, the game is dropped, and GetNowHistory builds the level anew.
  if (!game || !game.history->Restart() || !BeginClassicGame(game.history)) ClearHistory(m_NowModeType);
}

void LevelManager::GameStart(std::function<void(int)> showAction) {
  const auto record = GetNowHistoryRecord().record;
  if (!record) return;
  // The timer holds its own reference to the record, which therefore stays alive if the game is
  // cleared while it runs.
  m_Timer->SetTimer(nullptr, [record, showAction = std::move(showAction)](int seconds) {
    record->UpdateTime(seconds);
    Call(showAction, seconds);
  });
  // Start from the time already used, so a resumed game counts on instead of from 0.
  m_Timer->Play(static_cast<float>(record->UseTime));
}

void LevelManager::Recover(float time) { m_Timer->AddTime(time); }

void LevelManager::GamePause(bool isPause) {
  // A battle's clock runs on through a pause.
  if (m_NowModeType == BattleModeType) return;
  if (isPause) {
    m_Timer->Pause();
    SaveRecord();
    GamePause();
  } else {
    m_Timer->Resume();
    GameResume();
  }
}

void LevelManager::UseItem(int itemId) {
  const HeldGame game = GetNowHistoryRecord();
  if (!game) return;
  game.record->UseItem(itemId);
  AnalyticTools::ItemUse(*game.history, *game.record, itemId);
  SaveRecord();
  SaveHistory();
}

const LevelTypeRecord* LevelManager::GetLevelTypeRecord(int levelType) const {
  const auto found = m_LevelRecordDic.find(levelType);
  return found != m_LevelRecordDic.end() ? &found->second : nullptr;
}

LevelTypeRecord* LevelManager::FindRecords(int levelType) {
  // Null for a level type outside LevelTypeList, since OnInit fills the map from that.
  return m_LevelRecordDic.contains(levelType) ? &m_LevelRecordDic.at(levelType) : nullptr;
}

float LevelManager::GetWinRatio(int levelType) const {
  const LevelTypeRecord* records = GetLevelTypeRecord(levelType);
  // A level type without records of its own gets the daily win ratio.
  return records ? records->WinRatio() : m_AllDailyRecord.WinRatio();
}

void LevelManager::ResetAnalyticData(int levelType) {
  LevelTypeRecord* records = FindRecords(levelType);
  if (!records) return;
  records->ClearData();
  SaveLevelRecords(*records);
}

void LevelManager::SaveRecord() const {
  const HeldGame game = GetNowHistoryRecord();
  if (!game) return;
  // The entry exists, because a main game is held only after FindRecords has found its level type.
  if (IsMainMode(m_NowModeType)) SaveLevelRecords(m_LevelRecordDic.at(game.history->LevelType()));
  if (m_NowModeType == DailyModeType) SaveDailyRecords();
}

void LevelManager::SaveLevelRecords(const LevelTypeRecord& allRecord) {
  PlayerPrefsUtil::SetString(GetRecordKey(allRecord.LevelType()), allRecord.ToString());
}

void LevelManager::SaveDailyRecords() const {
  PlayerPrefsUtil::SetString(kDailyRecordsKey, m_AllDailyRecord.ToString());
}

}  // namespace sumweave
