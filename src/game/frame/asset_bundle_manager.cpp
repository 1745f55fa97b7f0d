/*
 * Opens the bundles in a fixed order, spread over frames, and hands out their assets. A bundle's
 * name sits in m_LoadDic while a routine is loading it and in m_AssetDic once it has been opened,
 * even if that failed. All asset requests pass through GetBundle, which answers from these two and
 * opens a bundle on the spot if neither has it.
 */
#include "game/frame/asset_bundle_manager.h"

#include "common/split_util.h"
#include "common/text_format.h"
#include "engine/core/files.h"
#include "game/publishing/analytic_tools.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

constexpr std::string_view kLoadOrder[] = {
    AssetBundleManager::SoundPath, AssetBundleManager::MainLevelPath, AssetBundleManager::DailyLevelPath,
    AssetBundleManager::BattleLevelPath, AssetBundleManager::NameAssetPath};
constexpr float kLoadDelay = 0.02f;
constexpr int kStepsPerBundle = 2;

}  // namespace

void AssetBundleManager::InitLoad(int startIndex, Action doneAction) {
  StartRoutine(LoadAll(startIndex, std::move(doneAction)));
}

void AssetBundleManager::LoadBundle(int index, std::string_view bundleName, Action doneAction) {
  // The routine outlives this call, so it gets its own copy of the name rather than a view of the
  // caller's text.
  StartRoutine(LoadOne(index, std::string(bundleName), std::move(doneAction)));
}

Routine AssetBundleManager::LoadAll(int startIndex, Action doneAction) {
  co_await WaitForSeconds{kLoadDelay};
  int index = startIndex;
  for (const std::string_view bundleName : kLoadOrder) {
    // A bundle that LoadBundle is still loading is skipped, not waited for.
    if (!m_AssetDic.contains(bundleName) && !m_LoadDic.contains(bundleName)) {
      Routine load = LoadOne(index, std::string(bundleName), nullptr);
      co_await std::move(load);
    }
    // Skipped bundles use up their numbers too, so each keeps its steps: from a start of 10, sound
    // reports 10 and 11, the main levels 12 and 13, and the names 18 and 19.
    index += kStepsPerBundle;
  }
  Call(doneAction);
}

Routine AssetBundleManager::LoadOne(int index, std::string bundleName, Action doneAction) {
  const std::string shortName = SplitUtil::GetShortName(bundleName);
  m_LoadDic.insert(bundleName);
  AnalyticTools::Loading(index, fmt::format("load_{0}", shortName));
  co_await WaitForNextFrame{};
  // The mark must go before Open records the result, but nothing suspends between the two, so no
  // other routine finds the bundle in neither place.
  m_LoadDic.erase(bundleName);
  Open(bundleName);
  AnalyticTools::Loading(index + 1, fmt::format("load_{0}_done", shortName));
  Call(doneAction);
}

void AssetBundleManager::Open(std::string_view bundleName) {
  // A folder that can't be read is stored as an empty optional. GetBundle then gives null without
  // trying the disk again until Unload removes the entry.
  m_AssetDic[std::string(bundleName)] = AssetBundle::Open(AssetPath("AssetBundles") / bundleName);
}

const AssetBundle* AssetBundleManager::GetBundle(std::string_view bundleName) {
  if (m_LoadDic.contains(bundleName)) return nullptr;
  if (!m_AssetDic.contains(bundleName)) Open(bundleName);
  // The entry exists by now, since Open adds one on failure as well.
  const std::optional<AssetBundle>& bundle = m_AssetDic.find(bundleName)->second;
  return bundle ? &*bundle : nullptr;
}

std::optional<AudioClip> AssetBundleManager::LoadSound(std::string_view soundName) {
  return Load<AudioClip>(SoundPath, soundName);
}

std::optional<std::string> AssetBundleManager::LoadLevels(std::string_view bundleName, int modeType) {
  return Load<std::string>(bundleName, FormatText(GameLevelName, modeType));
}

std::optional<std::string> AssetBundleManager::LoadMainLevel(int modeType) {
  return LoadLevels(MainLevelPath, modeType);
}

std::optional<std::string> AssetBundleManager::LoadDailyLevel() {
  return LoadLevels(DailyLevelPath, GameConst::DailyModeType);
}

std::optional<std::string> AssetBundleManager::LoadBattleLevel() {
  return LoadLevels(BattleLevelPath, GameConst::BattleModeType);
}

std::optional<std::string> AssetBundleManager::LoadNameAsset() {
  return Load<std::string>(NameAssetPath, NameAssetName);
}

}  // namespace sumweave
