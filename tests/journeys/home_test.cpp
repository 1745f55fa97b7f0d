#include <cmath>
#include <fstream>

#include "common/event_manager.h"
#include "engine/core/engine.h"
#include "engine/platform/render/renderer.h"
#include "engine/ui/sprite.h"
#include "game/economy/player_module.h"
#include "game/frame/ui_manager.h"
#include "game/rank/rank_manager.h"
#include "journeys/play_journey.h"
#include "support/drawn.h"

namespace sumweave {
namespace {

class HomeJourney : public PlayJourney {
 protected:
  static constexpr double kDay = 24 * 3600;

  void WinAndGoHome(Caller caller = Caller::current()) {
    Solve(caller);
    GoHomeFromWin(caller);
  }

  // Taps a bookmark and lets the page turn.
  void TurnTo(std::string_view bar, Caller caller = Caller::current()) {
    Tap(bar, caller);
    Wait(1);
  }

  static HomeBarType OpenTab() { return PlayerModule::Instance().HomeType(); }

  int AnalyticsCount(std::string_view name) {
    std::ifstream file(dataDir.Path() / "analytics.jsonl");
    const std::string needle = fmt::format("\"name\":\"{}\"", name);
    int count = 0;
    for (std::string line; std::getline(file, line);) {
      count += line.starts_with(R"({"to":"analytics")") && line.find(needle) != std::string::npos;
    }
    return count;
  }

  float PulseScale() const { return FindAll("m_PlayBtnContent").front().node->Scale().x; }
  // The largest departure from rest in `seconds`.
  float PulseIn(double seconds) {
    float most = 0;
    for (double waited = 0; waited < seconds; waited += 0.05) {
      most = std::max(most, std::abs(PulseScale() - 1));
      Wait(0.05);
    }
    return most;
  }
};

TEST_F(HomeJourney, TheMainModesArePlayedFromHomeAtTheirLevelsAndLeadBackToIt) {
  LaunchHome(1);
  Shot("home");
  EXPECT_EQ(Text("m_RelaxModeBtn"), "Relax Lv.2");
  EXPECT_EQ(Text("m_ExpertModeBtn"), "Expert Lv.1");

  Tap("m_RelaxModeBtn");
  WaitForPlay();
  EXPECT_EQ(Text("m_TitleText"), "Level 2");
  WinAndGoHome();
  EXPECT_EQ(Text("m_RelaxModeBtn"), "Relax Lv.3");

  Tap("m_ExpertModeBtn");
  WaitForPlay();
  WinAndGoHome();
  EXPECT_EQ(Text("m_ExpertModeBtn"), "Expert Lv.2");
  EXPECT_EQ(Text("m_RelaxModeBtn"), "Relax Lv.3");
}

// What the window prepares behind the loading bar is what the scenes draw once their zoom has ended.
TEST_F(HomeJourney, TheBookIsPreparedAtTheSizesThatHomeAndAGameShowIt) {
  WriteProgress(1);
  Launch();
  driver->WarmUp();
  const Sprite& cover = *FindSprite("book/open");
  const std::vector<Vec2Int> prepared = driver->GetRenderer().CachedSizesOf(cover);
  EXPECT_EQ(prepared.size(), 2);

  WaitForHome();
  driver->Draw();
  EXPECT_EQ(driver->GetRenderer().CachedSizesOf(cover), prepared);
  Tap("m_RelaxModeBtn");
  WaitForPlay();
  driver->Draw();
  EXPECT_EQ(driver->GetRenderer().CachedSizesOf(cover), prepared);
}

TEST_F(HomeJourney, BookmarksTurnToTheirTabsAndTheOpenOneDoesNothing) {
  LaunchHome(20);
  TurnTo("m_DailyBar");
  EXPECT_EQ(OpenTab(), HomeBarType::Daily);
  EXPECT_FALSE(Sees("m_RelaxModeBtn"));
  EXPECT_EQ(AnalyticsCount("tap_daily_challenge"), 1);

  TurnTo("m_DailyBar");
  EXPECT_EQ(OpenTab(), HomeBarType::Daily);
  EXPECT_EQ(AnalyticsCount("tap_daily_challenge"), 1);

  TurnTo("m_BattleBar");
  EXPECT_EQ(OpenTab(), HomeBarType::Battle);
  EXPECT_EQ(AnalyticsCount("tap_battle"), 1);
  Shot("home_battle_tab");

  TurnTo("m_HomeBar");
  EXPECT_EQ(OpenTab(), HomeBarType::Home);
  EXPECT_TRUE(Sees("m_RelaxModeBtn"));
  EXPECT_EQ(AnalyticsCount("tap_daily_challenge") + AnalyticsCount("tap_battle"), 2);

  // Asked by event, a tab opens the same way; a value of any other kind is passed over.
  EventManager& events = EventManager::Instance();
  for (const BoxedValue& notATab : {BoxedValue(), BoxedValue(2), BoxedValue("Battle")}) {
    events.TriggerEvent(EventName::DOHomeFlipPage, notATab);
    events.TriggerEvent(EventName::UpdateRedPoint_NewMode, notATab);
    events.TriggerEvent(EventName::UpdateRedPoint_NewMode, "Nowhere");
    Wait(1);
    EXPECT_EQ(OpenTab(), HomeBarType::Home);
  }
  events.TriggerEvent(EventName::DOHomeFlipPage, HomeBarType::Battle);
  Wait(1);
  EXPECT_EQ(OpenTab(), HomeBarType::Battle);
}

TEST_F(HomeJourney, LockedFeaturesAnswerWithTheirThresholdAndOpenNothing) {
  LaunchHome(3);
  EXPECT_EQ(Text("m_PlayBtnLockedText"), "(3/5)");
  Tap("m_ChallengeUI/m_PlayBtn");
  Tap("m_RankBtn");
  Wait(0.5);
  EXPECT_THAT(Texts(), testing::IsSupersetOf(
                           {"Complete 5 levels to unlock (3/5)", "Complete 7 levels to unlock (3/7)"}));
  EXPECT_TRUE(driver->Popups().empty());
  EXPECT_EQ(driver->Scene(), "Home");

  Close();
  WriteSave({{"TotalCompleteNum", 7}});
  Relaunch();
  WaitForHome();
  Tap("m_RankBtn");
  WaitForPopup("RankPanel");
}

TEST_F(HomeJourney, TheFifthGameOpensTheDailyChallengeWithItsDialogThenItsRedPoint) {
  LaunchHome(4);
  Tap("m_RelaxModeBtn");
  WaitForPlay();
  WinAndGoHome();
  WaitForPopup("UnlockDailyDialog");
  Shot("home_unlock_daily");
  EXPECT_EQ(Text("m_PlayBtnUnlockedText"), "Play");
  Tap("m_StartBtn");
  WaitForNoPopup();
  Wait(1);
  EXPECT_EQ(OpenTab(), HomeBarType::Daily);
  EXPECT_TRUE(Sees("m_GuideHandUI"));
  Shot("home_unlock_daily_hand");

  // The dialog is shown once. Once the Daily tab has shown its own tip, the tab is marked from the next day
  // until its level is played.
  TurnTo("m_HomeBar");
  EXPECT_FALSE(HasPopup("UnlockDailyDialog"));
  EXPECT_FALSE(Sees("m_ModeRedPointObj"));
  Relaunch(kDay);
  WaitForHome();
  EXPECT_TRUE(Sees("m_DailyBar/Corner/m_ModeRedPointObj"));
  EXPECT_TRUE(Sees("m_ChallengeUI/m_PlayBtn/m_ModeRedPointObj"));
  EXPECT_FALSE(Sees("m_HomeBar/Corner/m_ModeRedPointObj"));
  Wait(0.5);
  Shot("home_red_point");
  Tap("m_ChallengeUI/m_PlayBtn");
  WaitForPlay();
  WinAndGoHome();
  TurnTo("m_HomeBar");
  EXPECT_FALSE(Sees("m_ModeRedPointObj"));
}

TEST_F(HomeJourney, ARelaxGameLeftUnfinishedIsContinuedFromHomeAndTheNextOneIsNew) {
  LaunchHome(5);
  Tap("m_RelaxModeBtn");
  WaitForPlay();
  PutWrong();
  Wait(1);
  Tap("m_BackBtn");
  WaitForHome();

  Tap("m_RelaxModeBtn");
  WaitForPlay();
  EXPECT_EQ(PlayerModule::Instance().EnterGameType(), EnterCode::kContinue);
  WinAndGoHome();
  Tap("m_RelaxModeBtn");
  WaitForPlay();
  EXPECT_EQ(PlayerModule::Instance().EnterGameType(), EnterCode::kNewFromHome);
}

TEST_F(HomeJourney, TodaysChallengeIsPlayedFromTheCardWhichThenLeadsToTheCalendar) {
  LaunchHome(5);
  EXPECT_EQ(Text("m_PlayBtnUnlockedText"), "Play");
  Tap("m_ChallengeUI/m_PlayBtn");
  WaitForPlay();
  EXPECT_EQ(PlayerModule::Instance().EnterGameType(), EnterCode::kDailyFromCard);
  WinAndGoHome();
  TurnTo("m_HomeBar");
  EXPECT_TRUE(Sees("m_PlayBtnCompletedObj"));
  Shot("home_daily_done");

  Tap("m_ChallengeUI/m_PlayBtn");
  Wait(1);
  EXPECT_EQ(driver->Scene(), "Home");
  EXPECT_EQ(OpenTab(), HomeBarType::Daily);
}

TEST_F(HomeJourney, TheNoAdsButtonLeavesForGoodOnceAdsAreBought) {
  LaunchHome(1);
  Tap("m_NoAdsBtn/m_Obj");
  WaitForPopup("NoAdsDialog");
  Tap("m_BuyBtn");
  Tap("StoreConfirm");
  WaitForNoPopup();
  EXPECT_FALSE(Sees("m_NoAdsBtn/m_Obj"));

  Tap("m_RelaxModeBtn");
  WaitForPlay();
  Tap("m_BackBtn");
  WaitForHome();
  EXPECT_FALSE(Sees("m_NoAdsBtn/m_Obj"));
  Relaunch();
  WaitForHome();
  EXPECT_FALSE(Sees("m_NoAdsBtn/m_Obj"));
}

TEST_F(HomeJourney, TwoModesOpenedTogetherAreAnnouncedOneShowAtATimeBattleFirst) {
  WriteSave({{"UnlockTipValue_Battle", 1}, {"UnlockTipValue_Daily", 1}});
  LaunchHome(20);
  WaitForPopup("UnlockBattleDialog");
  Tap("m_CloseBtn");
  WaitForNoPopup();
  Wait(1);
  EXPECT_FALSE(HasPopup("UnlockDailyDialog"));
  EXPECT_EQ(OpenTab(), HomeBarType::Home);

  // The Daily tab would announce itself in its own way, so the Home tab comes into view from elsewhere.
  TurnTo("m_BattleBar");
  if (HasPopup("BattleManualPanel")) Tap("m_DialogBackground");
  WaitForNoPopup();
  TurnTo("m_HomeBar");
  WaitForPopup("UnlockDailyDialog");
  Tap("m_CloseBtn");
  WaitForNoPopup();
  EXPECT_EQ(OpenTab(), HomeBarType::Home);
  TurnTo("m_BattleBar");
  TurnTo("m_HomeBar");
  EXPECT_TRUE(driver->Popups().empty());
}

TEST_F(HomeJourney, ThePlayButtonPulsesAfterTenIdleSecondsUntilATouch) {
  LaunchHome(1);
  Wait(1);
  EXPECT_EQ(PulseIn(8), 0);
  EXPECT_GT(PulseIn(3), 0.02f);

  driver->Tap({20, 500});
  EXPECT_EQ(PulseIn(9), 0);
  EXPECT_GT(PulseIn(2), 0.02f);

  // With a dialog open, touches neither end the pulse's wait nor start it again.
  Tap("m_SettingBtn");
  EXPECT_EQ(PulseScale(), 1);
  const Vec2 onDialog = WaitFor("m_VersionText").rect.Center();
  for (int i = 0; i < 12; ++i) {
    driver->Tap(onDialog);
    Wait(1);
  }
  EXPECT_EQ(PulseScale(), 1);
  Tap("m_CloseBtn");
  WaitForNoPopup();
  EXPECT_EQ(PulseIn(9), 0);
  EXPECT_GT(PulseIn(2), 0.02f);
}

// A page that hides the whole screen, or a dialog's card over a part of it, stops what loops beneath it: the
// task button's wobble, and on the Battle tab the badge's shine and the pennant's sparkles. Each goes on once
// the popup begins to leave; what a card leaves in sight goes on all the while.
TEST_F(HomeJourney, WhatLoopsOnATabRestsWhileAPopupHidesIt) {
  // Whether what `place` reads changes within so many seconds.
  const auto movesIn = [this](double seconds, const std::function<float()>& place) {
    const float first = place();
    bool hasMoved = false;
    for (double waited = 0; waited < seconds; waited += 0.05) {
      Wait(0.05);
      hasMoved |= place() != first;
    }
    return hasMoved;
  };
  const auto wobbles = [this] { return FindAll("m_IconRect").front().node->Rotation(); };
  const auto shines = [this] {
    const auto shine = FindAll("m_SweepImage");
    return shine.empty() ? 0 : shine.front().node->AnchoredPosition().y;
  };
  const auto open = [this](std::string_view button, Panel panel) {
    Tap(button);
    WaitForPopup(UIPath::GetPath(panel));
    Wait(1);
  };
  const auto close = [this](std::string_view button) {
    if (button.empty()) {
      driver->Tap({20, 940});
    } else {
      Tap(button);
    }
    WaitForNoPopup();
  };
  LaunchHome(30);
  EXPECT_TRUE(movesIn(3, wobbles));
  open("m_ProfileBtn", Panel::Profile);
  EXPECT_FALSE(movesIn(6, wobbles));
  close("m_CloseBtn");
  EXPECT_TRUE(movesIn(3, wobbles));
  // The settings' card stands clear of the button.
  Tap("m_SettingBtn");
  WaitFor("m_VersionText");
  Wait(1);
  EXPECT_TRUE(movesIn(3, wobbles));
  close("m_CloseBtn");

  TurnTo("m_BattleBar");
  EXPECT_TRUE(movesIn(3, shines));
  EXPECT_TRUE(Sees("Pennant/Sparkles"));
  for (const auto& [button, panel] :
       {std::pair{"m_ProfileBtn", Panel::Profile}, std::pair{"m_ManualBtn", Panel::BattleManual}}) {
    SCOPED_TRACE(button);
    open(button, panel);
    EXPECT_FALSE(movesIn(6, shines));
    EXPECT_FALSE(Sees("Pennant/Sparkles"));
    // The rules close with a tap anywhere.
    close(panel == Panel::Profile ? "m_CloseBtn" : "");
    EXPECT_TRUE(movesIn(3, shines));
    EXPECT_TRUE(Sees("Pennant/Sparkles"));
  }

  // The Home tab, hidden while the page came and went, wobbles again when it comes back.
  TurnTo("m_HomeBar");
  EXPECT_TRUE(movesIn(3, wobbles));
}

// What rested under a popup goes on where it would be by now, not from its start: the wobble begins every
// 2.5 s and the badge's shine every 2.3333 s from when each first began, covers or not.
TEST_F(HomeJourney, WhatRestedUnderAPopupKeepsItsBeat) {
  // The game time at which `begins` first holds, waiting a frame at a time.
  const auto nextStart = [this](const std::function<bool()>& begins) {
    for (double waited = 0; waited < 4; waited += 1.0 / 120) {
      if (begins()) return Engine::Get().Time();
      Wait(1.0 / 120);
    }
    ADD_FAILURE() << "never began";
    return 0.0;
  };
  const auto offBeat = [](double start, double first, double cycle) {
    const double phase = std::fmod(start - first, cycle);
    return std::min(phase, cycle - phase);
  };
  const auto coverAWhile = [this](double seconds) {
    Tap("m_ProfileBtn");
    WaitForPopup(UIPath::GetPath(Panel::Profile));
    Wait(seconds);
    Tap("m_CloseBtn");
  };
  float rotation = 0;
  const auto wobbleBegins = [&] {
    const float last = std::exchange(rotation, FindAll("m_IconRect").front().node->Rotation());
    return last == 0 && rotation != 0;
  };
  float height = 0;
  const auto shineBegins = [&] {
    const auto shine = FindAll("m_SweepImage");
    const float last =
        std::exchange(height, shine.empty() ? height : shine.front().node->AnchoredPosition().y);
    return height < last;
  };

  LaunchHome(30);
  nextStart(wobbleBegins);
  const double firstWobble = nextStart(wobbleBegins);
  coverAWhile(1.7);
  EXPECT_LT(offBeat(nextStart(wobbleBegins), firstWobble, 2.5), 0.02);
  WaitForNoPopup();

  TurnTo("m_BattleBar");
  nextStart(shineBegins);
  const double firstShine = nextStart(shineBegins);
  coverAWhile(1.2);
  EXPECT_LT(offBeat(nextStart(shineBegins), firstShine, Frames(140)), 0.02);
}

TEST_F(HomeJourney, ThePennantsSparklesGreetEachVisitToTheBattleTabAndThenLeaveItStill) {
  // Its stars are sparkles too, drawn still.
  const auto sparkles = [] { return CountDrawn("fx/sparkle"); };
  LaunchHome(30);
  TurnTo("m_BattleBar");
  const long arriving = sparkles();
  Wait(5);
  const long still = sparkles();
  EXPECT_GT(arriving, still);
  Wait(10);
  EXPECT_EQ(sparkles(), still) << "none come once they have played";

  // Shown again, after a page over the tab or a visit elsewhere, the tab greets the player again.
  Tap("m_ProfileBtn");
  WaitForPopup(UIPath::GetPath(Panel::Profile));
  Wait(1);
  Tap("m_CloseBtn");
  WaitForNoPopup();
  Wait(0.5);
  EXPECT_GT(sparkles(), still);
  Wait(5);
  TurnTo("m_HomeBar");
  TurnTo("m_BattleBar");
  EXPECT_GT(sparkles(), still);
}

TEST_F(HomeJourney, TheChallengeCardTurnsToTheNewDayAtMidnight) {
  using namespace std::chrono;
  options.now = local_days(March / 10 / 2026) + 23h + 59min;
  LaunchHome(5);
  EXPECT_EQ(Text("m_DateText"), "March 10");
  Wait(60);
  EXPECT_EQ(Text("m_DateText"), "March 11");
}

TEST_F(HomeJourney, TheRewardOfAFinishedWeekGoesBeforeAnyOtherPopup) {
  LaunchHome(10);
  RankManager::Instance().GainDoctoralHat(100000, 0);
  Tap("m_SettingBtn");
  WaitForPopup("SettingDialog");

  driver->JumpClock(8 * kDay);
  WaitForPopup("RankPanel");
  Wait(1);
  EXPECT_FALSE(HasPopup("SettingDialog"));
  WaitForPopup("RankRewardPanel");
}

TEST_F(HomeJourney, AModeOpenedWhileASeasonsRewardIsShownIsAnnouncedOnceThatCloses) {
  LaunchHome(10);
  RankManager::Instance().GainDoctoralHat(100000, 0);
  Close();
  WriteSave({{"UnlockTipValue_Daily", 1}});
  Relaunch(8 * kDay);
  WaitForHome();
  WaitForPopup("RankPanel");
  Wait(1);
  WaitForPopup("RankRewardPanel");
  Shot("home_season_reward");
  EXPECT_FALSE(HasPopup("UnlockDailyDialog"));

  // The leaderboard goes on to the new week and announces it, and only then does the screen come free.
  Tap("m_ClaimBtn");
  WaitForPopup("BrainStartDialog");
  Tap("m_CloseBtn");
  WaitUntil([this] { return !HasPopup("BrainStartDialog"); }, "the new week's dialog to close");
  EXPECT_FALSE(HasPopup("UnlockDailyDialog"));
  Tap("m_BackBtn");
  WaitForPopup("UnlockDailyDialog");
  EXPECT_EQ(driver->Popups().size(), 1u);
}

}  // namespace
}  // namespace sumweave
