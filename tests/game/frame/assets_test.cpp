/*
 * Exercises bundle loading and sprite lookup through their singletons. The loading tests start a
 * load with a completion callback and then advance frames by hand, because the load is spread over
 * frames. The sprite tests ask for indexes inside and outside the range and compare names,
 * pointers or file contents.
 */
#include <fmt/format.h>

#include <set>

#include "engine/core/files.h"
#include "engine/ui/sprite.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/asset_manager.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "support/services_test.h"

namespace sumweave {
namespace {

using AssetsTest = ServicesTest;

TEST_F(AssetsTest, BundlesLoadInTurnAndAreBusyUntilTheLastIsIn) {
  Nuvolo::AnalyticsManager::Initialize({});
  Settle();
  AssetBundleManager& bundles = AssetBundleManager::Instance();
  EXPECT_TRUE(bundles.LoadDailyLevel());
  bool isDone = false;
  bundles.InitLoad(2, [&] { isDone = true; });
  Wait(2 * kFrame);
  EXPECT_FALSE(bundles.LoadSound("click"));
  // The bound of 60 frames turns a load that stalls into a failed expectation below instead of an
  // endless loop.
  for (int frame = 0; frame < 60 && !isDone; ++frame) {
    EXPECT_FALSE(bundles.IsLoadDone());
    Step();
  }
  EXPECT_TRUE(isDone && bundles.IsLoadDone() && bundles.LoadSound("click"));

  Settle();
  std::string steps;
  for (const std::string& text : SentParams("Loading")) {
    const Json params = ParseJson(text);
    steps +=
        params.at("loading_step_id").dump() + " " + params.at("loading_step_name").get<std::string>() + ",";
  }
  EXPECT_EQ(steps,
            "2 load_sound,3 load_sound_done,4 load_mainlevel,5 load_mainlevel_done,"
            "8 load_battlelevel,9 load_battlelevel_done,10 load_name,11 load_name_done,");
}

TEST_F(AssetsTest, MissingBundlesGiveNothingAndDoNotStopTheLoad) {
  // Points the assets at a folder without bundles; the relaunch comes after it so that the new run
  // starts from that folder. The callback must still arrive, or whatever waits for the load would
  // hang.
  assetsDir = dataDir;
  Relaunch();
  bool isDone = false;
  AssetBundleManager::Instance().InitLoad(2, [&] { isDone = true; });
  Wait(1);
  EXPECT_TRUE(isDone);
  EXPECT_FALSE(AssetBundleManager::Instance().LoadNameAsset());
}

TEST_F(AssetsTest, IdsOutOfRangeGiveTheNearestSpriteOrNone) {
  const AssetManager& assets = AssetManager::Instance();
  EXPECT_EQ(assets.GetCupSprite(2024, 12)->name, "cup/classic_12");
  // Here 13 gives picture 1 instead of stopping at 12, unlike the avatars below, which clamp: -3
  // gives 0 and 99 gives 22.
  EXPECT_EQ(assets.GetCupSprite(2025, 13)->name, "cup/festive_1");
  EXPECT_EQ(assets.GetAvatarSprite(-3)->name, "avatar/0");
  EXPECT_EQ(assets.GetAvatarSprite(99)->name, "avatar/22");
  EXPECT_EQ(assets.GetBadgeSprite(99)->name, "badge/21");
  EXPECT_EQ(assets.GetRewardSprite(RewardType::Ticket, 3), assets.GetHeartSprite(HeartType::Ticket, 0));
  EXPECT_EQ(assets.GetRewardSprite(RewardType::Revive), nullptr);
}

// Stored identities and boards keep the index alone, so each index keeps its own picture as the set grows.
TEST_F(AssetsTest, EveryAvatarIndexHasItsOwnPicture) {
  const AssetManager& assets = AssetManager::Instance();
  EXPECT_GE(assets.GetAvatarMaxID(), 22);
  std::set<std::string> files;
  for (int id = 0; id <= assets.GetAvatarMaxID(); ++id) {
    const Sprite* sprite = assets.GetAvatarSprite(id);
    ASSERT_NE(sprite, nullptr) << id;
    EXPECT_EQ(sprite->name, fmt::format("avatar/{}", id));
    // Compares contents, not names, so a copied picture under a new index fails. An unreadable
    // file counts as empty text, so a second one is reported as a repeat.
    EXPECT_TRUE(files.insert(ReadFile(sprite->file).value_or("")).second) << id << " repeats a picture";
  }
}

}  // namespace
}  // namespace sumweave
