/*
 * Turns a win into seconds per tile, judges it against a stored reference and adds the judgement
 * to a window kept for each mode and level type. Once the window is long enough and the level is
 * due for a check, the mode's difficulty may move by one step, and GetLevel later bounds it for a
 * new level. Windows are held in memory and saved after a win, while the difficulty, last change
 * and reference are read from the player prefs when needed. OnInit must run before UpdateLevel,
 * which ignores a win whose mode and type have no window.
 */
#include "puzzle/difficulty/dda_manager.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <fmt/format.h>

#include "common/player_prefs_util.h"
#include "common/split_util.h"
#include "engine/core/log.h"
#include "puzzle/board/history.h"
#include "puzzle/difficulty/dda_check_config.h"
#include "puzzle/difficulty/dda_limit_config.h"
#include "puzzle/records/level_record.h"

namespace sumweave {
namespace {

constexpr int kAnalyticLevelWhileOff = -100;

// Seconds per tile, for a mode's four level types from the easiest to the hardest.
constexpr std::array kMasterTimes{2.0f, 3.0f, 4.0f, 5.0f};

std::string LevelKey(int modeType) { return fmt::format("DDALevel3_{}", modeType); }
std::string LastChangeKey(int modeType) { return fmt::format("DDALastChangeValue_{}", modeType); }
std::string DefaultTimeKey(int modeType, int levelType) {
  return fmt::format("DDADefaultTime_{}_{}", modeType, levelType);
}
std::string CacheListKey(int modeType, int levelType) {
  return fmt::format("DDACacheList_{}_{}", modeType, levelType);
}

int Sign(int value) { return std::clamp(value, -1, 1); }

std::string WindowText(const std::vector<int>& window) { return SplitUtil::Join(window, SplitChar::Level2); }

// A level as the difficulty tables know it.
struct Subject {
  // Every lookup uses the converted type: expert hard level 23 becomes 11003, because 23 % 4 is 3.
  Subject(int modeType, int levelType, int levelID)
      : mode(modeType), type(GameConst::GetLevelType(modeType, levelType, levelID)), level(levelID) {}

  template <class... Args>
  void Report(fmt::format_string<Args...> format, Args&&... args) const {
    if (!DDAManager::LogEnable) return;
    LogInfo("DDALog: Type_{}_{}_{}, {}.", mode, type, level,
            fmt::format(format, std::forward<Args>(args)...));
  }

  int mode;
  int type;
  int level;
};

// The difficulty leans upwards: it never falls twice in a row, and it rises when it has stood still.
int DecideChange(const Subject& subject, const std::vector<int>& window, float cellTime) {
  // A master time overrules the window and returns early, so the stored last change stays as it
  // was for the next check.
  if (DDAManager::IsMasterPlayer(subject.mode, subject.type, cellTime)) {
    subject.Report("MasterChangeValue, NowValue_{}", 1);
    return 1;
  }
  // Only the direction of the sum counts: 1, 0, -1, -1, 0 adds up to -1 and asks for one step
  // down.
  int change = Sign(std::reduce(window.begin(), window.end()));
  if (const auto last = DDAManager::GetLastChangeValue(subject.mode)) {
    // A second -1 in a row becomes 0, and a second 0 becomes 1. Repeated rises stay as they are.
    if (change <= 0 && change == *last) ++change;
    subject.Report("ChangeValue, LastValue_{}, NowValue_{}", *last, change);
  }
  // Stores the corrected value, even if RunCheck then refuses the step at a bound.
  DDAManager::SetLastChangeValue(subject.mode, change);
  return change;
}

void RunCheck(const Subject& subject, std::vector<int>& window, float cellTime) {
  const DDACheckConfig& config = DDACheckConfig::Instance();
  const int change = DecideChange(subject, window, cellTime);
  const int oldLevel = DDAManager::GetDDALevel(subject.mode);
  if (config.IsLimitLevel(oldLevel, change)) {
    subject.Report("LimitLevel, NowValue_{}", change);
  } else if (change != 0) {
    DDAManager::SetDDALevel(subject.mode, oldLevel + change);
  }
  DDAManager::SetDDADefaultTime(subject.mode, subject.type, cellTime);
  subject.Report("Complete, OldLevel_{}, NewLevel_{}, List_{}", oldLevel,
                 DDAManager::GetDDALevel(subject.mode), WindowText(window));

  // This game's time is the new reference, so the judgements that stay are restated relative to it.
  const int latest = window.back();
  // RemainCount comes from a remote text, so it is held between zero and the window's size to keep
  // the iterators valid.
  const auto kept = std::clamp<std::ptrdiff_t>(config.RemainCount, 0, std::ssize(window));
  window.erase(window.begin(), window.end() - kept);
  // If 1, 0, 1 stay and the latest is 1, they become 0, -1, 0: the old pace now counts as normal.
  for (int& judgement : window) judgement = Sign(judgement - latest);
}

void Learn(const Subject& subject, std::vector<int>& window, float cellTime) {
  // The first win has nothing to be compared with, so it counts as 0 and supplies the reference.
  if (!DDAManager::HasDDADefaultTime(subject.mode, subject.type)) {
    window.push_back(0);
    DDAManager::SetDDADefaultTime(subject.mode, subject.type, cellTime);
    subject.Report("FirstLevel, Level_{}, CellTime_{}", 0, cellTime);
    return;
  }

  const DDACheckConfig& config = DDACheckConfig::Instance();
  const float reference = DDAManager::GetDDADefaultTime(subject.mode, subject.type);
  window.push_back(config.GetLevel(reference, cellTime));
  subject.Report("NewLevel, Level_{}, CellTime_{}, DefaultTime_{}", window.back(), cellTime, reference);
  if (std::ssize(window) < config.CheckCount) return;
  if (config.IsDDALevel(subject.mode, subject.level)) {
    RunCheck(subject, window, cellTime);
  } else {
    // Dropping the oldest keeps the window from growing until a level is due for a check. The push
    // above ensures that there is one to drop.
    window.erase(window.begin());
  }
}

}  // namespace

void DDAManager::OnInit() {
  for (const auto& [modeType, levelTypes] : DDALimitConfig::LimitTypeDic) {
    for (const int levelType : levelTypes)
      m_LevelCacheDic[{modeType, levelType}] = GetDDACacheList(modeType, levelType);
  }
}

int DDAManager::GetLevel(int modeType, int levelType, int levelID) const {
  const Subject subject(modeType, levelType, levelID);
  if (!DDACheckConfig::Instance().IsUnlocked(modeType, levelID)) {
    subject.Report("Disable");
    return 0;
  }
  const int stored = GetDDALevel(modeType);
  const auto limits = DDALimitConfig::Instance().GetConfig(modeType, subject.type);
  // Bounds only the returned value: a stored 4 gives 1 for an easy relax level under the default
  // table, while the stored difficulty stays 4.
  const int level = limits ? limits->GetLimitLevel(stored, levelID) : stored;
  subject.Report("DDALevel_{}, VaildLevel_{}", stored, level);
  return level;
}

void DDAManager::UpdateLevel(const History& history, const LevelRecord& record) {
  const Subject subject(history.ModeType(), history.LevelType(), history.Level());
  const auto entry = m_LevelCacheDic.find({subject.mode, subject.type});
  // Modes outside the table, such as daily, have no window, and an empty tile list would mean
  // dividing by zero below.
  if (entry == m_LevelCacheDic.end() || history.NumList().empty()) return;

  std::vector<int>& window = entry->second;
  Learn(subject, window, static_cast<float>(record.UseTime) / static_cast<float>(history.NumList().size()));
  SetDDACacheList(subject.mode, subject.type, window);
  subject.Report("UpdateCache, List_{}", WindowText(window));
}

int DDAManager::GetAnalyticLevel(int modeType) const {
  return DDACheckConfig::Instance().IsEnable ? GetDDALevel(modeType) : kAnalyticLevelWhileOff;
}

bool DDAManager::IsMasterPlayer(int modeType, int levelType, float cellTime) {
  for (const auto& mode : DDALimitConfig::LimitTypeDic) {
    for (std::size_t i = 0; i < kMasterTimes.size(); ++i) {
      // Times go by position in the mode's list, so medium allows 3 seconds in relax mode but 2 in
      // expert mode, where it comes first.
      if (mode.modeType == modeType && mode.levelTypes[i] == levelType) return cellTime <= kMasterTimes[i];
    }
  }
  return false;
}

int DDAManager::GetDDALevel(int modeType) { return PlayerPrefsUtil::GetInt(LevelKey(modeType)); }

void DDAManager::SetDDALevel(int modeType, int ddaLevel) {
  PlayerPrefsUtil::SetInt(LevelKey(modeType), ddaLevel);
}

std::optional<int> DDAManager::GetLastChangeValue(int modeType) {
  // A stored 0 means that the last check changed nothing, which DecideChange must tell from no
  // check at all.
  if (!PlayerPrefsUtil::Exists(LastChangeKey(modeType))) return std::nullopt;
  return PlayerPrefsUtil::GetInt(LastChangeKey(modeType));
}

void DDAManager::SetLastChangeValue(int modeType, int changeValue) {
  PlayerPrefsUtil::SetInt(LastChangeKey(modeType), changeValue);
}

bool DDAManager::HasDDADefaultTime(int modeType, int levelType) {
  return PlayerPrefsUtil::Exists(DefaultTimeKey(modeType, levelType));
}

float DDAManager::GetDDADefaultTime(int modeType, int levelType) {
  return PlayerPrefsUtil::GetFloat(DefaultTimeKey(modeType, levelType));
}

void DDAManager::SetDDADefaultTime(int modeType, int levelType, float cellTime) {
  PlayerPrefsUtil::SetFloat(DefaultTimeKey(modeType, levelType), cellTime);
}

std::vector<int> DDAManager::GetDDACacheList(int modeType, int levelType) {
  const auto window =
      SplitUtil::SplitInts(PlayerPrefsUtil::GetString(CacheListKey(modeType, levelType)), SplitChar::Level2);
  // Holds for -1, 0 and 1 alone. One other entry discards the whole window.
  const auto isJudgement = [](int entry) { return entry == Sign(entry); };
  return window && std::ranges::all_of(*window, isJudgement) ? *window : std::vector<int>();
}

void DDAManager::SetDDACacheList(int modeType, int levelType, const std::vector<int>& window) {
  PlayerPrefsUtil::SetString(CacheListKey(modeType, levelType), WindowText(window));
}

}  // namespace sumweave
