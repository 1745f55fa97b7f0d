#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "common/singleton.h"
#include "game/frame/asset_bundle.h"

namespace sumweave {

// Loads the five shipped bundles behind the loading bar and serves their assets. An asset is absent when it
// or its bundle is missing, and while its bundle is being loaded.
class AssetBundleManager : public MonoSingleton<AssetBundleManager> {
 public:
  static constexpr std::string_view SoundPath = "common/audio/sound";
  static constexpr std::string_view MainLevelPath = "common/gamelevel/mainlevel";
  static constexpr std::string_view DailyLevelPath = "common/gamelevel/dailylevel";
  static constexpr std::string_view BattleLevelPath = "common/gamelevel/battlelevel";
  static constexpr std::string_view NameAssetPath = "common/name";
  static constexpr std::string_view GameLevelName = "levelconfig{0}";
  static constexpr std::string_view NameAssetName = "nameDic";

  // Loads one bundle after another, reporting two loading steps for each, numbered from `startIndex`.
  void InitLoad(int startIndex, Action doneAction);
  // Loads one, reporting the steps `index` and `index + 1`.
  void LoadBundle(int index, std::string_view bundleName, Action doneAction);
  bool IsLoadDone() const { return m_LoadDic.empty(); }

  // A bundle that nobody has loaded yet is loaded at once.
  const AssetBundle* GetBundle(std::string_view bundleName);
  void Unload(std::string_view bundleName) { m_AssetDic.erase(std::string(bundleName)); }

  template <class T>
  std::optional<T> Load(std::string_view bundleName, std::string_view name) {
    const AssetBundle* bundle = GetBundle(bundleName);
    return bundle ? bundle->LoadAsset<T>(name) : std::nullopt;
  }
  std::optional<AudioClip> LoadSound(std::string_view soundName);
  // The bundles hold no music.
  std::optional<AudioClip> LoadMusic() { return std::nullopt; }
  std::optional<std::string> LoadMainLevel(int modeType);
  std::optional<std::string> LoadDailyLevel();
  std::optional<std::string> LoadBattleLevel();
  std::optional<std::string> LoadNameAsset();

 private:
  Routine LoadAll(int startIndex, Action doneAction);
  Routine LoadOne(int index, std::string bundleName, Action doneAction);
  void Open(std::string_view bundleName);
  std::optional<std::string> LoadLevels(std::string_view bundleName, int modeType);

  std::map<std::string, std::optional<AssetBundle>, std::less<>> m_AssetDic;
  std::set<std::string, std::less<>> m_LoadDic;
};

}  // namespace sumweave
