/*
 * Drives the game manager through start-up, ad gates, interstitials, rewarded videos and season
 * rewards, with scripted services in place of real ones. The fixture boots as the loading scene
 * does, and a test then moves time, presses popup buttons through their stored actions and reads
 * answers, coins and sent events. Ads need OpenGates() first, because the rate prompt, the number
 * of finished games and the loading time each hold them back.
 */
#include "game/publishing/game_manager.h"

#include "game/economy/reward_center.h"
#include "game/publishing/game_define.h"
#include "game/publishing/iap_manager.h"
#include "game/publishing/inter_config.h"
#include "game/publishing/placement.h"
#include "nuvolo/ads/ad_manager.h"
#include "nuvolo/rate/rate_manager.h"
#include "support/bare_templates.h"
#include "support/game_play.h"
#include "support/services_test.h"

namespace sumweave {
namespace {

using GamePlay::Coins;
using namespace testing;

class GameManagerTest : public ServicesTest {
 protected:
  GameManagerTest() { Boot(); }

  // What the loading scene does.
  void Boot() {
    RegisterBareTemplates();
    GameManager::Instance().Init();
    LevelManager::Instance().InitLevelData();
    GameManager::Instance().InitMore();
    // On a first launch this callback waits for the privacy dialog; on later launches it has
    // already run when Boot() returns.
    GameManager::Instance().InitSDK([this] { ++privacyDoneCount; });
  }

  // Gets past the first rate prompt and waits for the ads to load.
  void OpenGates() {
    Nuvolo::RateManager::SetRated(Nuvolo::RateResult::Skip, 3, false);
    // Four games is the smallest count that opens both gates under the default policy: banners
    // need three and interstitials four.
    PlayerModule::SetTotalCompleteNum(4);
    Wait(10);
  }

  // Presses a popup's first button by calling its action directly. The cast relies on
  // RegisterBareTemplates(), which Boot() calls, having made the popup a BarePopup.
  static void RunPopupAction(const std::string& path) {
    const auto* popup = static_cast<BarePopup*>(UIManager::Instance().GetUI(path));
    ASSERT_NE(popup, nullptr) << path;
    popup->param.GetAction(0)();
  }
  static std::pair<bool, bool> BannerAndInter() {
    return {GameManager::IsBannerAvailable(), GameManager::IsInterAdAvailable()};
  }

  // Belongs to the fixture and not to the launched app, so it keeps counting over a relaunch and
  // reaches 2 in the first test.
  int privacyDoneCount = 0;
};

TEST_F(GameManagerTest, OnlyTheFirstLaunchWaitsForThePrivacyDialogAndTheServicesNeverDo) {
  Settle();
  // The ads are already running while the dialog is still unanswered, which the order of the
  // Loading events confirms: InitSDK_Success comes before Privacy_Confirm.
  EXPECT_TRUE(Nuvolo::AdManager::IsInited());
  EXPECT_EQ(privacyDoneCount, 0);
  RunPopupAction(UIPath::GetPath(Dialog::PrivacyUI));
  EXPECT_EQ(privacyDoneCount, 1);
  EXPECT_THAT(SentParams("Loading"), ElementsAre(HasSubstr("Privacy_Show"), HasSubstr("InitSDK_Start"),
                                                 HasSubstr("InitSDK_Success"), HasSubstr("Privacy_Confirm")));

  RelaunchWithServices();
  Boot();
  EXPECT_EQ(privacyDoneCount, 2);
  EXPECT_FALSE(UIManager::Instance().HasOpenDailogOrPanel());
}

TEST_F(GameManagerTest, AnalyticsThatNeverAnswersKeepsNobodyWaiting) {
  RelaunchWithServices();
  // With no status in the script, analytics never reports back. This has to be set before Boot(),
  // which starts the services.
  Services().analytics.script.status.reset();
  Boot();
  RunPopupAction(UIPath::GetPath(Dialog::PrivacyUI));
  EXPECT_EQ(privacyDoneCount, 1);

  // Opens the gates so that they can't be the reason for the refusal below. The caller still gets
  // one false, and so can go on without an ad.
  OpenGates();
  std::vector<bool> answers;
  GameManager::ShowInterAd(Placement::Inter::GameSuccess, [&](bool isShown) { answers.push_back(isShown); });
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_FALSE(Nuvolo::AdManager::IsInited());
}

// Every event asks the managers for its public parameters, also those that their set-ups send.
TEST_F(GameManagerTest, SeasonsThatEndedWhileAwayArePaidOnceWhicheverManagerStartsFirst) {
  PlayerModule::SetTotalCompleteNum(20);
  RelaunchWithServices();
  Boot();
  // Earns a place in both contests, so that each has a season to pay out after the absence.
  RankManager::Instance().GainDoctoralHat(1000, HatFrom::kLevelComplete);
  RankManager::Instance().GainExp(1, 1, 100, 0);
  BattleManager::Instance().GamePause(GamePlay::Enter(GameConst::BattleModeType).record);
  Close();
  storage.values.erase("LastPlayTime");
  // This copy of the save, taken before the absence, still has both rewards unpaid. Every round
  // below starts from it.
  const PreferenceMap left = storage.values;
  clock.Advance(30 * 24 * 3600);
  Launch();

  // Rank first, battle first, or neither, which leaves the order to Boot() and the events it
  // sends.
  for (const Action& startFirst :
       std::initializer_list<Action>{RankManager::Instance, BattleManager::Instance, [] {}}) {
    Kill();
    // Put back between Kill() and Launch(), so that nothing the previous round paid or marked as
    // paid carries over.
    storage.values = left;
    Launch();
    InstallServices();
    Boot();
    startFirst();
    Wait(2);
    // The 10 coins of a new player plus 1000 from the two seasons. A reward paid twice would give
    // more, a lost one less.
    EXPECT_EQ(Coins(), 10 + 200 + 800);
    EXPECT_EQ(RankManager::Instance().HasSeasonReward(RankType::DoctoralHat), 1);
    EXPECT_EQ(RankManager::Instance().HasSeasonReward(RankType::Battle), 1);
  }
}

TEST_F(GameManagerTest, GatesOpenAfterTheRatePromptAndEnoughGames) {
  Settle();
  PlayerModule::SetTotalCompleteNum(50);
  // Even 50 finished games open nothing while the first rate prompt is outstanding.
  EXPECT_THAT(BannerAndInter(), Pair(false, false));
  OpenGates();
  for (const int games : {2, 3, 4}) {
    PlayerModule::SetTotalCompleteNum(games);
    EXPECT_THAT(BannerAndInter(), Pair(games >= 3, games >= 4));
  }

  // The loop leaves four games finished, so both gates are open here. A session cooldown then
  // shuts the interstitial alone, until the 60 seconds have passed.
  InterConfig::Instance().SessionCD = 60;
  EXPECT_THAT(BannerAndInter(), Pair(true, false));
  Step(60);
  EXPECT_THAT(BannerAndInter(), Pair(true, true));
  IAPManager::SetIsRemoveAd(true);
  EXPECT_THAT(BannerAndInter(), Pair(false, false));
}

TEST_F(GameManagerTest, OtherOpenTypesGoByPlayTime) {
  OpenGates();
  // Under this type finished games no longer count: the four from OpenGates() leave both gates
  // shut. Play time decides instead, and the interstitial opens when 99 + 1 reaches the threshold
  // of 100.
  InterConfig::Instance().OpenType = 1;
  InterConfig::Instance().Threshold = 100;
  PlayerModule::RecordGameTime(99);
  EXPECT_THAT(BannerAndInter(), Pair(false, false));
  PlayerModule::RecordGameTime(1);
  EXPECT_THAT(BannerAndInter(), Pair(false, true));
  // The total is now 180, where the banner opens. Switching the policy off closes the interstitial
  // and leaves the banner alone.
  PlayerModule::RecordGameTime(80);
  InterConfig::Instance().IsOpen = false;
  EXPECT_THAT(BannerAndInter(), Pair(true, false));
}

TEST_F(GameManagerTest, AnInterstitialAnswersOnceAndItsPauseIsNotThePlayers) {
  std::vector<bool> answers;
  const auto show = [&] {
    GameManager::ShowInterAd(Placement::Inter::GameSuccess,
                             [&](bool isShown) { answers.push_back(isShown); });
  };
  // Asked before the gates open, so the answer is false at once. The second request adds no answer
  // until its ad has been closed.
  show();
  OpenGates();
  show();
  EXPECT_THAT(answers, ElementsAre(false));
  RunPopupAction(UIPath::GetPath(Panel::AdLoading));
  Wait(1);
  ASSERT_TRUE(engine->IsPaused());
  Services().ads.network.CloseAd();
  Settle();

  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_THAT(SentParams("nuvo_ads_home"), ElementsAre(HasSubstr(R"("ads_mode":0)")));
  // The ad did pause the engine, but that must not count as the player leaving; minimising the app
  // does.
  EXPECT_FALSE(GameDefine::Instance().HasApplicationPause);
  engine->SetPaused(PauseReason::Minimised, true);
  EXPECT_TRUE(GameDefine::Instance().HasApplicationPause);
}

TEST_F(GameManagerTest, AVideoPaysOnlyWhenWatchedAndWhileItsWindowIsOpen) {
  // Shows one video for the given number of seconds. The first wait lets an ad load, and the
  // handler is cleared, if asked, while the ad is still on screen.
  const auto watch = [this](double seconds, bool closesWindow) {
    Wait(10);
    RewardCenter::ShowRewardedAd(Placement::Rewarded::Coin, nullptr, CoinFrom::kGameVideo, true);
    Wait(seconds);
    if (closesWindow) RewardCenter::ClearRewardedHandler();
    ASSERT_TRUE(Services().ads.network.AdOnScreen());
    Services().ads.network.CloseAd();
    Wait(1);
  };
  // No ad has loaded yet, so the player just gets a toast.
  RewardCenter::ShowRewardedAd(Placement::Rewarded::Coin, nullptr, CoinFrom::kGameVideo, true);
  EXPECT_THAT(ShownToasts(), SizeIs(1));
  // One second is too short to earn the reward, and four seconds earn nothing once the window's
  // handler is gone, so the balance stays at 10.
  watch(1, false);
  watch(4, true);
  EXPECT_EQ(Coins(), 10);

  GamePlay::Enter(GameConst::RelaxModeType);
  watch(4, false);
  EXPECT_EQ(Coins(), 20);
  EXPECT_THAT(SentParams("coin_get"), ElementsAre(HasSubstr("levelid")));

  PlayerModule::Instance().EnterHome(HomeBarType::Home);
  // Forgets the payment made during the game, which carried a level id, so that the list below
  // holds just the one made from Home.
  ForgetSent();
  watch(4, false);
  EXPECT_THAT(SentParams("coin_get"), ElementsAre(Not(HasSubstr("levelid"))));
}

}  // namespace
}  // namespace sumweave
