/*
 * Drives the daily calendar tab the way a player would, tapping where its nodes stand, and reads
 * back the selected day, the month on view and what the Play spot offers. Each test gets a new
 * tab, but the state it draws from lives in shared managers: solved days in DailyChallengeManager,
 * the remembered day and the unlock count in PlayerModule. Tests therefore set that state first
 * and call Show(), which makes the tab choose its month and day anew. Two tests leave the tab out
 * and build a single month page or a trophy directly.
 */
#include "screens/daily/daily_challenge_ui.h"

#include "common/flip_page_scroll_rect.h"
#include "common/templates.h"
#include "engine/core/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/frame/asset_manager.h"
#include "game/frame/button_touch_effect.h"
#include "screens/daily/daily_month_item.h"
#include "screens/daily/daily_templates.h"
#include "screens/daily/stamp_ui.h"
#include "screens/daily/star_particle.h"
#include "screens/guide/guide_hand_ui.h"
#include "support/bare_templates.h"
#include "support/game_play.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

using GamePlay::Hints;

using ::testing::ElementsAre;

// The calendar opens on Tuesday 10 March 2026.
class DailyChallengeUITest : public ViewTest {
 protected:
  DailyChallengeUITest() {
    // Reaching the threshold before the tab is set up makes an unlocked Play the default. The test
    // of the locked state lowers the count again before its first Show().
    PlayerModule::SetTotalCompleteNum(GameConst::UnlockChallengeCompleteNum);
    tab.InitUI(HomeBarType::Daily);
  }

  void Show() {
    tab.ShowUI();
    Settle();
  }

  static DailyChallengeManager& Calendar() { return DailyChallengeManager::Instance(); }
  static std::shared_ptr<DailyMonthData> Month(int year, int month) {
    return Calendar().FindMonthData(DateTime(year, month, 1));
  }
  static std::shared_ptr<DailyDayData> Day(int year, int month, int day) {
    // Days count from 1 and the list from 0, so day 10 is element 9. at() throws for a day that
    // the month doesn't have.
    return Month(year, month)->DayList.at(day - 1);
  }
  static void Solve(int year, int month, std::initializer_list<int> days) {
    for (const int day : days) Calendar().LevelComplete(*Day(year, month, day));
  }
  static void SolveMonth(int year, int month) {
    for (const auto& day : Month(year, month)->DayList) Calendar().LevelComplete(*day);
  }

  // Looks up the scroll rect's current item on each call, because turning the month changes which
  // item that is. A reference kept across a turn may no longer be the page on view.
  DailyMonthItem& Page() const { return *tab.m_ScrollRect->GetNowItem()->Get<DailyMonthItem>(); }
  // "y-m-d" of the selected day.
  std::string Selected() const {
    const auto& day = tab.CheckedDayData();
    return day ? fmt::format("{}-{}-{}", day->Date.Year(), day->Date.Month(), day->Date.Day()) : "none";
  }
  void TapDay(const DailyDayData& day) {
    DailyDayItem* cell = Page().GetDayItem(day);
    // A failed ASSERT leaves just this helper: the failure is recorded and no tap is made, but the
    // calling test runs on.
    ASSERT_TRUE(cell);
    // The node's world position is turned into stage units, which is what TapAt works in.
    TapAt(*this, cell->GetRect().WorldPosition() * TheStage().UnitsPerWorldUnit());
    Settle();
  }
  void TapNode(const Node& node) {
    TapAt(*this, node.WorldPosition() * TheStage().UnitsPerWorldUnit());
    Settle();
  }
  // What stands where Play does: "Play", "Continue", "passed", "(3/5)" or "".
  std::string PlaySpot() const {
    // The order matters: the passed mark wins over everything else, then a hidden Play button
    // gives "", and the lock is looked at last because it decides which of two texts a visible
    // button shows.
    if (tab.m_PassedBtnObj->IsActiveSelf()) return "passed";
    if (!tab.m_PlayBtn->GetNode().IsActiveSelf()) return "";
    return tab.m_LockedObj->IsActiveSelf() ? tab.m_LockedText->Text() : tab.m_PlayText->Text();
  }

  static DailyChallengeUI& BuildTab() {
    RegisterDailyTemplates();
    return *Templates::Instantiate<DailyChallengeUI>(DailyChallengeUI::TemplatePath, Root());
  }

  // Member initialisers run before the constructor's body, so BuildTab has to register the
  // templates itself before it instantiates one. InitUI() in the body then works on a finished
  // tab.
  DailyChallengeUI& tab = BuildTab();
};

TEST_F(DailyChallengeUITest, AMonthFillsTheCellsFromItsFirstWeekday) {
  // Weeks start on Sunday. 1 November 2025 is a Saturday, so its first cell is 6 and its 30 days
  // end at 6 + 29 = 35. February and March 2026 both start on a Sunday, at cell 0, and end at 27
  // and 30.
  const struct {
    int year, month;
    int firstCell, lastCell;
  } cases[] = {{2026, 2, 0, 27}, {2025, 11, 6, 35}, {2026, 3, 0, 30}};
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{}-{}", each.year, each.month));
    auto& page = *BuildDailyMonthItem(Root()).GetNode().Get<DailyMonthItem>();
    page.Init({990, 1400}, {});
    page.ShowUI(Month(each.year, each.month), 0, nullptr);
    int first = -1, last = -1, index = 0;
    // Hidden cells are counted too, so index ends as the total number of cells, while first and
    // last mark the range of those in use.
    for (const Node* cell : page.m_DayItemParent->Children()) {
      if (cell->IsActiveSelf()) {
        if (first < 0) first = index;
        last = index;
      }
      ++index;
    }
    EXPECT_EQ(index, DailyMonthItem::DayItemCount);
    EXPECT_EQ(first, each.firstCell);
    EXPECT_EQ(last, each.lastCell);
    EXPECT_EQ(page.GetDayItem(*Day(each.year, each.month, 1))->Data()->Date.Day(), 1);
  }
}

TEST_F(DailyChallengeUITest, ItOpensOnTheNewestMonthWithADayToSolve) {
  Show();
  EXPECT_EQ(Selected(), "2026-3-10");
  EXPECT_EQ(PlaySpot(), "Play");
  EXPECT_FALSE(tab.m_RightBtn->GetNode().IsActiveSelf());
  EXPECT_TRUE(tab.m_LeftBtn->GetNode().IsActiveSelf());
  EXPECT_EQ(Page().m_MonthText->Text(), "03-2026");
  EXPECT_EQ(Page().m_ProgressText->Text(), "0/31");

  // With 2 to 10 March solved and 11 March onwards still to come, the 1st is the one day of the
  // month left to play. Nine solved days read "09", while none read "0" above.
  Solve(2026, 3, {2, 3, 4, 5, 6, 7, 8, 9, 10});
  Show();
  EXPECT_EQ(Selected(), "2026-3-1") << "the latest day still to solve";
  EXPECT_EQ(Page().m_ProgressText->Text(), "09/31");

  Solve(2026, 3, {1});
  // These eleven months and the ten days of March leave nothing to solve, which forces the
  // fallback: the last month in the list, with today selected although it is passed.
  for (int month = 4; month <= 12; ++month) SolveMonth(2025, month);
  for (int month = 1; month <= 2; ++month) SolveMonth(2026, month);
  Show();
  EXPECT_EQ(tab.ShowIndex(), Calendar().GetNowMonthList().size() - 1) << "with none to solve, the newest";
  EXPECT_EQ(Selected(), "2026-3-10");
  EXPECT_EQ(PlaySpot(), "passed");
}

TEST_F(DailyChallengeUITest, ItComesBackToTheMonthOfTheDayLastPlayed) {
  Solve(2026, 3, {10});
  // The remembered day decides the month, so the tab opens on December although March is newer and
  // still has open days.
  PlayerModule::Instance().SetNowDayData(Day(2025, 12, 4));
  Show();
  EXPECT_EQ(Selected(), "2025-12-4");
  EXPECT_EQ(Page().m_MonthText->Text(), "12-2025");
  EXPECT_TRUE(tab.m_RightBtn->GetNode().IsActiveSelf());

  Solve(2025, 12, {4, 30});
  Show();
  EXPECT_EQ(Selected(), "2025-12-31") << "a solved day gives way to the latest one still open";

  // This solves the 31st, the day selected just before, along with the rest. The tab still stays
  // in December rather than moving to a month with open days.
  SolveMonth(2025, 12);
  Show();
  EXPECT_EQ(Selected(), "2025-12-31") << "in a past month that is all solved, its last day";
  EXPECT_EQ(PlaySpot(), "passed");
}

TEST_F(DailyChallengeUITest, ADayWhoseMonthHasLeftTheWindowOpensAsIfNoneWereRemembered) {
  // The day is built by hand because its month, June 2024, is not one that the calendar can look
  // up.
  PlayerModule::Instance().SetNowDayData(
      std::make_shared<DailyDayData>(DateTime(2024, 6, 5), DateTime(2026, 3, 10), DailyDayState::Unlocked));
  Show();
  EXPECT_EQ(Selected(), "2026-3-10");
  EXPECT_EQ(Page().m_MonthText->Text(), "03-2026");
}

TEST_F(DailyChallengeUITest, MidnightRedrawsTheOpenTab) {
  Show();
  ASSERT_EQ(Selected(), "2026-3-10");
  const DateTime lateAtNight(2026, 3, 10, 23, 59, 59);
  // Ticks are 100 nanoseconds long, so ten of them make a microsecond. The two seconds waited next
  // carry the clock from 23:59:59 into 11 March, with no second Show().
  clock.SetNow(UtcTime(std::chrono::microseconds((lateAtNight - DateTime::UnixEpoch()).Ticks() / 10)));
  Wait(2);
  EXPECT_EQ(Selected(), "2026-3-11");
  // Moving to the 9th first makes the tap on the 11th a real change of selection, not a repeat of
  // what midnight already selected.
  TapDay(*Day(2026, 3, 9));
  EXPECT_EQ(Selected(), "2026-3-9");
  TapDay(*Day(2026, 3, 11));
  EXPECT_EQ(Selected(), "2026-3-11") << "the new day can be picked";
}

TEST_F(DailyChallengeUITest, PickingDaysChangesWhatPlayOffers) {
  Solve(2026, 3, {4});
  Show();
  TapDay(*Day(2026, 3, 4));
  EXPECT_EQ(Selected(), "2026-3-4");
  EXPECT_EQ(PlaySpot(), "passed");
  EXPECT_TRUE(Page().GetDayItem(*Day(2026, 3, 4))->m_CheckedObj->IsActiveSelf());
  EXPECT_FALSE(Page().GetDayItem(*Day(2026, 3, 10))->m_CheckedObj->IsActiveSelf());

  // The 20th lies after today, so its tap must leave both the selection and the check mark where
  // they were.
  TapDay(*Day(2026, 3, 20));
  EXPECT_EQ(Selected(), "2026-3-4") << "days still to come can't be picked";

  TapDay(*Day(2026, 3, 2));
  EXPECT_EQ(PlaySpot(), "Play");
  TapNode(*tab.m_PlayBtnContent);
  EXPECT_EQ(PlayerModule::Instance().CurrentMode(), GameMode::Daily);
  // Shared pointers compare by address, so the level must be given the calendar's own day object,
  // not a copy with the same date.
  EXPECT_EQ(PlayerModule::Instance().NowDayData(), Day(2026, 3, 2));
  EXPECT_EQ(PlayerModule::Instance().EnterGameType(), EnterCode::kDailyFromCalendar);
}

TEST_F(DailyChallengeUITest, ALockedChallengeShowsTheWayToItsUnlock) {
  // Replaces the count set by the fixture. At 3 of 5 the button stays tappable, but it answers
  // with a toast and the mode remains Main.
  PlayerModule::SetTotalCompleteNum(3);
  Show();
  EXPECT_EQ(PlaySpot(), "(3/5)");
  TapNode(*tab.m_PlayBtnContent);
  EXPECT_THAT(ShownToasts(), ElementsAre("Complete 5 levels to unlock (3/5)"));
  EXPECT_EQ(PlayerModule::Instance().CurrentMode(), GameMode::Main);
}

TEST_F(DailyChallengeUITest, TheArrowsTurnTheMonths) {
  Show();
  TapNode(tab.m_LeftBtn->GetNode());
  Wait(0.5);
  EXPECT_EQ(Page().m_MonthText->Text(), "02-2026");
  // In a past month all days have come, so the latest open one is its last, the 28th. Turning back
  // picks today again.
  EXPECT_EQ(Selected(), "2026-2-28");
  EXPECT_TRUE(tab.m_RightBtn->GetNode().IsActiveSelf());
  TapNode(tab.m_RightBtn->GetNode());
  Wait(0.5);
  EXPECT_EQ(Page().m_MonthText->Text(), "03-2026");
  EXPECT_EQ(Selected(), "2026-3-10");
}

TEST_F(DailyChallengeUITest, AWonMonthsBoxPaysOnceAndOffersToDoubleIt) {
  SolveMonth(2026, 2);
  // Without a remembered day in February the tab would open on March, which still has open days,
  // and the full box would not be on view.
  PlayerModule::Instance().SetNowDayData(Day(2026, 2, 28));
  Show();
  DailyMonthItem& page = Page();
  EXPECT_EQ(page.m_ProgressText->Text(), "28/28");
  EXPECT_TRUE(page.m_BoxStarParticle->GetNode().IsActiveSelf());
  // The star burst plays once for ShowTime and then switches its own node off.
  Wait(StarParticle::ShowTime);
  EXPECT_FALSE(page.m_BoxStarParticle->GetNode().IsActiveSelf());

  // The count is taken before the first tap and used for both checks: one payment of 3 is expected
  // in total, however often the box is tapped.
  const int hints = Hints();
  TapNode(page.m_BoxBtn->GetNode());
  EXPECT_EQ(Hints(), hints + 3);
  EXPECT_EQ(Month(2026, 2)->MonthState, DailyMonthState::Rewarded);
  EXPECT_EQ(page.m_BoxImage->GetSprite(), page.m_BoxSprites[2]);
  EXPECT_TRUE(IsOpen(Panel::VideoReward));

  // The reward popup has to go before the second tap, both to let the tap reach the box and to
  // make the last check tell whether the popup opened again.
  UIManager::Instance().CloseAllShowUI();
  Wait(1);
  TapNode(page.m_BoxBtn->GetNode());
  EXPECT_EQ(Hints(), hints + 3);
  EXPECT_FALSE(IsOpen(Panel::VideoReward));
}

TEST_F(DailyChallengeUITest, AShutBoxShowsWhatItHoldsUntilTheNextTouch) {
  Show();
  DailyMonthItem& page = Page();
  TapNode(page.m_BoxBtn->GetNode());
  // The bubble needs PreviewTime to grow to full scale, so an earlier check could find it part of
  // the way.
  Wait(DailyMonthItem::PreviewTime);
  EXPECT_TRUE(page.IsRewardPreview());
  EXPECT_EQ(page.m_PreviewRect->Scale().x, 1);
  EXPECT_EQ(page.m_NumText->Text(), "×3");

  // A touch anywhere counts, so this one lands at the origin instead of on the box. The extra 0.1
  // s leaves room for the bubble to shrink and be switched off.
  TapAt(*this, {});
  Wait(DailyMonthItem::PreviewTime + 0.1);
  EXPECT_FALSE(page.IsRewardPreview());
  EXPECT_FALSE(page.m_PreviewObj->IsActiveSelf());

  TapNode(page.m_BoxBtn->GetNode());
  Show();
  EXPECT_FALSE(Page().m_PreviewObj->IsActiveSelf()) << "showing the page again puts the bubble away";
}

TEST_F(DailyChallengeUITest, TheHandPointsAtPlayOnlyOnTheFirstVisitAfterTheUnlock) {
  // The tip value holds the progress of the introduction: the hand appears while it says that the
  // dialog was shown, and then moves it on to kTabTipShown. That stored value keeps the hand away
  // on the second visit.
  PlayerModule::SetUnlockTipValue("Daily", PlayerModule::kDialogShown);
  Show();
  // ShowUI() alone doesn't bring up the hand, so the test itself reports that the showing is over.
  tab.OnShowOver();
  Settle();
  EXPECT_TRUE(tab.m_GuideHandUI->GetNode().IsActiveSelf());
  EXPECT_EQ(PlayerModule::GetUnlockTipValue("Daily"), PlayerModule::kTabTipShown);

  tab.HideUI();
  EXPECT_FALSE(tab.m_GuideHandUI->GetNode().IsActiveSelf());
  Show();
  tab.OnShowOver();
  Settle();
  EXPECT_FALSE(tab.m_GuideHandUI->GetNode().IsActiveSelf());
}

// Sizes and months out of range fall back to the nearest that exist.
TEST_F(DailyChallengeUITest, ATrophyDrawsTheCupOfItsMonthAtTheSizeOfItsPlace) {
  // Month 0 draws cup 1 and month 13 draws cup 12. Size index 7 uses the same 0.57 as index 4, and
  // -1 gives the full size. One stamp serves all cases, so each Show() must overwrite what the
  // previous one left.
  const struct {
    int month, index;
    bool isUnlocked;
    int cupMonth;
    float scale;
  } cases[] = {
      {3, 1, false, 3, 0.563f}, {4, 4, true, 4, 0.57f},    {0, 7, true, 1, 0.57f},
      {1, -1, true, 1, 1.0f},   {13, 2, false, 12, 0.35f},
  };
  StampUI& stamp = BuildStampUI(Root());
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("month {} at size {}", each.month, each.index));
    stamp.Show(2025, each.month, each.isUnlocked, each.index);
    EXPECT_EQ(stamp.m_CupImage->GetSprite(), AssetManager::Instance().GetCupSprite(2025, each.cupMonth));
    EXPECT_EQ(stamp.m_CupImage->Grey(), each.isUnlocked ? 0 : 1);
    // The outer node takes the reduced size at scale 1, so a layout sees the space really used.
    // The inner rect keeps the default size and is scaled instead, which shrinks the whole drawing
    // evenly.
    EXPECT_EQ(stamp.GetNode().Size(), StampUI::DefaultSize * each.scale);
    EXPECT_EQ(stamp.GetNode().Scale().x, 1);
    EXPECT_EQ(stamp.m_ScalerRect->Size(), StampUI::DefaultSize);
    EXPECT_EQ(stamp.m_ScalerRect->Scale().x, each.scale);
  }
}

}  // namespace
}  // namespace sumweave
