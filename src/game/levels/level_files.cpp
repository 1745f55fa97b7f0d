/*
 * Checks, loads and serves the level texts of the main, daily and battle modes. CheckShippedFiles
 * needs no loaded state, while the getters read what Load has put into the maps, so Load must come
 * first. Main levels go by number and loop at the end of the file, daily levels are drawn from a
 * band without repeats until the band is used up, and battle levels are drawn by size after the
 * opening ones. Drawn daily levels are saved at once.
 */
#include "game/levels/level_files.h"

#include <algorithm>
#include <numeric>
#include <set>

#include <fmt/format.h>

#include "common/player_prefs_util.h"
#include "common/text_format.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "game/battle/battle_manager.h"
#include "game/frame/asset_bundle_manager.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"
#include "puzzle/records/all_daily_record.h"

namespace sumweave {
namespace {

// The main modes do not go back to their easy beginnings.
constexpr int kMainTurnLevel = 400;
// Band 0 covers levels 1 to 1000 and band 3 levels 3001 to 4000; five more days played in the
// month move the draw up one band.
constexpr int kDailyBandSize = 1000;
constexpr int kDaysPerDailyBand = 5;

// Saved keys count from 1, so band 0 is stored as DailyUsedList_1.
std::string GetDailyUsedKey(int bandIndex) { return fmt::format("DailyUsedList_{}", bandIndex + 1); }

std::vector<int> Without(std::vector<int> levels, const std::vector<int>& usedList) {
  const std::set used(usedList.begin(), usedList.end());
  std::erase_if(levels, [&](int level) { return used.contains(level); });
  return levels;
}

std::string_view BundleOf(int modeType) {
  if (GameConst::IsMainMode(modeType)) return AssetBundleManager::MainLevelPath;
  return modeType == GameConst::DailyModeType ? AssetBundleManager::DailyLevelPath
                                              : AssetBundleManager::BattleLevelPath;
}

}  // namespace

std::string LevelFiles::CheckShippedFiles(const std::filesystem::path& assetsDir) {
  for (const int modeType : {GameConst::RelaxModeType, GameConst::ExpertModeType, GameConst::DailyModeType,
                             GameConst::BattleModeType}) {
    const std::filesystem::path file =
        assetsDir / "AssetBundles" / BundleOf(modeType) /
        fmt::format("{}.txt", FormatText(AssetBundleManager::GameLevelName, modeType));
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return fmt::format("the game's assets are missing: there is no {}", file.string());
    if (const std::string fault = CheckLevels(modeType, *text); !fault.empty()) {
      return fmt::format("the game's assets are damaged: {} {}", file.string(), fault);
    }
  }
  return "";
}

// The main modes loop from their turn, the daily bands are drawn by number, and battle has its opening levels
// and then at least one more to draw.
int LevelFiles::LevelsNeeded(int modeType) {
  if (GameConst::IsMainMode(modeType)) return kMainTurnLevel;
  if (modeType == GameConst::DailyModeType) return kDailyBandSize * kDailyBandCount;
  return GameConst::BattleTestLevel + 1;
}

std::string LevelFiles::CheckLevels(int modeType, std::string_view text) {
  const std::vector<std::string_view> levels = SplitUtil::LevelAssetLines(text);
  for (int level = 1; level <= std::ssize(levels); ++level) {
    if (!History::IsLevelString(levels[level - 1])) return fmt::format("has no level in line {}", level);
  }
  // A file cut short may end in a level cut short that still reads. One whose last line has no end must
  // therefore also hold once its blanks are filled, as every whole level does.
  if (!levels.empty() && !text.ends_with('\n')) {
    // Levels count from 1, so the number of the last one equals the size.
    const auto last = History::GetConfig(static_cast<int>(levels.size()), levels.back(), /*hasDDA=*/false);
    if (!last || !last->CanBeWon()) return fmt::format("is cut short in line {}", levels.size());
  }
  if (const int needed = LevelsNeeded(modeType); std::ssize(levels) < needed) {
    return fmt::format("has {} levels, and the game needs {}", levels.size(), needed);
  }
  return "";
}

void LevelFiles::Load() {
  auto& bundles = AssetBundleManager::Instance();
  for (const int modeType : GameConst::ModeTypeList) {
    m_MainLevelDic[modeType] = SplitUtil::SplitLevelAsset(bundles.LoadMainLevel(modeType).value_or(""));
  }
  m_DailyLevelDic = SplitUtil::SplitLevelAsset(bundles.LoadDailyLevel().value_or(""));
  for (int band = 0; band < kDailyBandCount; ++band) {
    m_DailyUsedDic[band] = PlayerPrefsUtil::GetIntList(GetDailyUsedKey(band));
  }
  auto battle = SplitUtil::SplitBattleLevelAsset(bundles.LoadBattleLevel().value_or(""));
  m_BattleLevelDic = std::move(battle.levels);
  // Copied into a map with the largest count first, the order DrawBattleLevel searches in.
  m_BattleFormulaDic = {battle.formulaDic.begin(), battle.formulaDic.end()};
}

std::string LevelFiles::GetLevelConfig(const SplitUtil::LevelLines& levelDic, int level, int turnLevel) {
  const auto count = static_cast<int>(levelDic.size());
  if (count == 0) return {};
  int key = std::max(level, 1);
  if (key > count) {
    // The clamp keeps the loop at least one level long, so the divisor below cannot be zero.
    const int loopStart = std::clamp(turnLevel, 1, count);
    // With 500 levels and a turn at 400, level 501 gives 400 + 101 % 101 = 400, and level 502
    // gives 401.
    key = loopStart + (key - loopStart) % (count + 1 - loopStart);
  }
  // Needs the file's levels to be numbered from 1 without gaps.
  return levelDic.at(key);
}

std::string LevelFiles::GetLevelConfig(int modeType, int level) const {
  const auto file = m_MainLevelDic.find(modeType);
  return file != m_MainLevelDic.end() ? GetLevelConfig(file->second, level, kMainTurnLevel) : std::string();
}

bool LevelFiles::CheckHasLevel(int modeType, int level) const {
  const auto file = m_MainLevelDic.find(modeType);
  // No looping here, so a level past the end of the file does not count as present.
  return file != m_MainLevelDic.end() && file->second.contains(level);
}

LevelChoice LevelFiles::GetDailyLevelConfig(DateTime date, const AllDailyRecord& records) {
  const auto record = records.GetRecord(date);
  // 0 to 4 days give band 0, 5 to 9 band 1, and 15 or more stay in band 3.
  const int bandIndex = std::min(records.GetMonthKeepNum(date) / kDaysPerDailyBand, kDailyBandCount - 1);
  const int level = record ? record->Level : DrawDailyLevel(bandIndex);
  return {level, GetLevelConfig(m_DailyLevelDic, level, 1)};
}

int LevelFiles::DrawDailyLevel(int bandIndex) {
  std::vector<int> band(kDailyBandSize);
  std::iota(band.begin(), band.end(), bandIndex * kDailyBandSize + 1);
  std::vector<int>& usedList = m_DailyUsedDic[bandIndex];
  const std::vector<int> unused = Without(band, usedList);
  // With the band used up, the list starts afresh. The unused list was worked out before the
  // clearing and stays empty, so the pick below takes the whole band.
  if (unused.empty()) usedList.clear();

  usedList.push_back(Rng().Pick(unused.empty() ? band : unused));
  PlayerPrefsUtil::SetIntList(GetDailyUsedKey(bandIndex), usedList);
  return usedList.back();
}

LevelChoice LevelFiles::GetBattleLevelConfig(const BattleLevelRequest& request) const {
  // A file with nothing but opening levels plays them round and round.
  const bool isInOrder = request.gameCount < GameConst::BattleTestLevel || m_BattleFormulaDic.empty();
  // A gameCount of 0 gives level 1.
  const int level = isInOrder ? request.gameCount + 1 : DrawBattleLevel(request);
  BattleManager::ShowLog("GetLevel, UsedList: {}, Level: {}.",
                         SplitUtil::Join(request.usedList, SplitChar::Level1), level);
  return {level, GetLevelConfig(m_BattleLevelDic, level, 1)};
}

int LevelFiles::DrawBattleLevel(const BattleLevelRequest& request) const {
  for (const auto& [formulaCount, levels] : m_BattleFormulaDic) {
    // The sizes come largest first. With sizes 12, 10 and 8 and 10 wanted, 12 is skipped, then 10
    // and 8 are tried for a level not yet used.
    if (formulaCount > request.formulaCount) continue;
    const std::vector<int> unused = Without(levels, request.usedList);
    if (!unused.empty()) return Rng().Pick(unused);
  }
  // Needs a non-empty map, which GetBattleLevelConfig checks before it draws. A repeat is possible
  // here.
  return Rng().Pick(m_BattleFormulaDic.rbegin()->second);
}

}  // namespace sumweave
