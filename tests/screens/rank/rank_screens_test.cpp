/*
 * Checks the ranking screens on a season whose scores the fixture sets by hand. PlaceRise gives
 * every rival a known score and moves the user between two places, after which a test opens a
 * panel and compares the rows on the stage with the data in RankManager. The tests cover the
 * animated rise, the weekly board with its podium, list and tabs, the reward popup, and the change
 * from one week to the next. Most waits follow the animations, so the checks between them depend
 * on their order.
 */
#include "common/vertical_loop_scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "game/publishing/placement.h"
#include "game/rank/rank_user_data.h"
#include "screens/rank/rank_panel.h"
#include "screens/rank/rank_reward_panel.h"
#include "screens/rank/rank_templates.h"
#include "screens/rank/rank_user_item.h"
#include "support/bare_templates.h"
#include "support/game_play.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

using GamePlay::Coins;
using GamePlay::Hints;
using testing::ElementsAre;

constexpr RankType kHatBoard = RankType::DoctoralHat;

// The constructor sets the completed levels to just what opens the common boards. That is too few
// for the battle board, which one test relies on.
class RankScreensTest : public ViewTest {
 protected:
  RankScreensTest() {
    RegisterBareToast();
    RegisterRankTemplates();
    PlayerModule::SetTotalCompleteNum(GameConst::UnlockCommonRankCompleteNum);
  }

  // What the view fixture does at its start, after a launch of our own.
  void StartGame() {
    // Templates go in before the managers start, so that nothing shown during start-up lacks its
    // view.
    RegisterBareToast();
    RegisterOfferTemplates();
    RegisterRankTemplates();
    GamePlay::StartManagers();
    GameManager::Instance().InitMore();
    GameManager::Instance().InitSDK([] {});
    Wait(2, 0.05);
  }

  static void RegisterBareToast() {
    Templates::Register(UIManager::ToastPath,
                        [](Node& root) { root.Add<MessageToast>().m_MessageText = &root.Add<Label>(); });
  }

  static RankManager& Ranks() { return RankManager::Instance(); }
  static RankSeasonData& Week() { return *Ranks().CommonSeasonData(); }

  // Rivals stand 10 hats apart, and the user has just risen from `from` to `to` with `hats` won.
  static void PlaceRise(int from, int to, int hats) {
    Ranks().GetMasterData(kHatBoard, true);
    RankSeasonData& week = Week();
    int rivalScore = 2000;
    for (const auto& row : week.RankList()) {
      // The first rival gets 1990, the next 1980, so the n-th stands at 2000 - 10 n.
      if (row != week.MasterData()) row->Score = rivalScore -= 10;
    }
    // Half a step above the rival who would otherwise hold that place. For rank 7 this gives 1935,
    // between the sixth rival's 1940 and the seventh's 1930, so six rivals are ahead.
    const auto scoreAt = [](int rank) { return 2000 - 10 * rank + 5; };
    week.MasterData()->Score = scoreAt(from);
    // Ranked twice at the old place, so that no earlier place is left over when the last update
    // makes the rise.
    week.UpdateRank();
    week.UpdateRank();
    week.MasterData()->Score = scoreAt(to);
    // The hats are already part of the score. The panel takes them off again to show where the
    // count starts.
    week.MasterData()->DifferScore = hats;
    week.UpdateRank();
  }

  // Collects the T of each node that the stage inspection reports, so views that are not shown are
  // left out.
  template <class T>
  static std::vector<T*> Shown() {
    std::vector<T*> views;
    for (const NodeReport& report : InspectStage()) {
      if (T* view = report.node->Get<T>()) views.push_back(view);
    }
    return views;
  }

  static std::vector<const RankUserItem*> ShownRows() {
    std::vector<const RankUserItem*> rows;
    for (const RankUserItem* row : Shown<RankUserItem>()) {
      // A row with no user data yet has nothing to compare.
      if (row->UserData()) rows.push_back(row);
    }
    return rows;
  }

  void TapNode(const Node& node) { TapAt(*this, node.WorldPosition() * TheStage().UnitsPerWorldUnit()); }

  static RankTopThreeItem& Podium(int place) {
    return *Root().Find(fmt::format("RankTopThreeItem{}", place))->Get<RankTopThreeItem>();
  }

  // Every row in view shows the board's row of its place, with that place.
  static void ExpectEveryRowInPlace(int firstRank = 1) {
    const auto rows = ShownRows();
    // Without this an empty list would pass. The assertion ends this helper only, and the calling
    // test goes on.
    ASSERT_FALSE(rows.empty());
    for (const RankUserItem* row : rows) {
      // Rows are named by their index from 0. In a full list row 0 is rank 1. On the board the
      // podium takes the first three, so callers pass 4 and row 0 is rank 4.
      const int rank = std::stoi(row->GetNode().Name()) + firstRank;
      EXPECT_EQ(row->UserData(), Ranks().GetUserData(kHatBoard, true, rank)) << rank;
      // The first three places are not checked for a number.
      if (rank > 3) {
        EXPECT_EQ(row->m_RankText->Text(), rank > 100 ? "100+" : std::to_string(rank));
      }
    }
  }
};

struct Rise {
  int from, to, hats;
  // From 8 to 7 with 2 hats, the hats take 0.4 + 0.12 + 0.8 = 1.32 s. The single place counts as
  // the minimum of five, so the row takes 2 * 5 / 20 + 0.35 = 0.85 s.
  float seconds;  // from the open panel to the end of the rise
};

class RankRiseTest : public RankScreensTest, public testing::WithParamInterface<Rise> {};

// The hats fly for 0.4 + 0.12 (d - 1) + 0.8 s, then the row flies for 2 max(n, 5) / 20 + 0.35 s.
INSTANTIATE_TEST_SUITE_P(Places, RankRiseTest,
                         testing::Values(Rise{8, 7, 2, 1.32f + 0.85f}, Rise{101, 51, 3, 1.44f + 5.35f},
                                         Rise{60, 10, 0, 1.2f + 5.35f}));

TEST_P(RankRiseTest, TheUserCountsItsHatsThenRisesAndEveryRowEndsInPlace) {
  const Rise rise = GetParam();
  PlaceRise(rise.from, rise.to, rise.hats);
  int closed = 0;
  UIManager::Instance().ShowUI(Panel::RankChange, {kHatBoard, true, false, [&] { ++closed; }});
  Wait(0.5);
  const auto user = Week().MasterData();
  // Looked up anew each time, because the list may show the user in another row after it has
  // scrolled.
  const auto findUser = [&] {
    for (const RankUserItem* row : ShownRows()) {
      if (row->UserData() == user) return row;
    }
    // The cast keeps the lambda's two return types the same, since a plain nullptr would not match
    // the pointer returned above.
    return static_cast<const RankUserItem*>(nullptr);
  };
  ASSERT_TRUE(findUser());
  // The hats have not landed yet: a user who rose to 7 with 2 hats has 1935 points and still shows
  // 1933.
  EXPECT_EQ(findUser()->m_ScoreText->Text(), std::to_string(user->Score - rise.hats));
  EXPECT_EQ(findUser()->m_RankText->Text(), rise.from > 100 ? "100+" : std::to_string(rise.from));

  Wait(rise.seconds + 0.1f);
  EXPECT_EQ(findUser()->m_ScoreText->Text(), std::to_string(user->Score));
  EXPECT_EQ(findUser()->m_RankText->Text(), std::to_string(rise.to));
  ExpectEveryRowInPlace();
  // The rows, narrower than the list, stand in its middle.
  const auto boundsOf = [](const Node& node) {
    for (const NodeReport& report : InspectStage()) {
      if (report.node == &node) return report.bounds;
    }
    return Rect{};
  };
  const float middle = boundsOf(*Root().Find("m_RankScrollRect")).Center().x;
  for (const RankUserItem* row : ShownRows()) EXPECT_NEAR(boundsOf(row->GetNode()).Center().x, middle, 1);
  EXPECT_TRUE(IsOpen(Panel::RankChange));
  Wait(2.5);
  EXPECT_FALSE(IsOpen(Panel::RankChange));
  EXPECT_EQ(closed, 1);
}

// The reward popup opens over the panel, and the panel outlives it. After the claim the panel
// needs no tap to close, and it runs its continuation once.
TEST_F(RankScreensTest, AFinishedSeasonsRewardFollowsThePanelAndThenItClosesByItself) {
  PlaceRise(2, 2, 0);
  int closed = 0;
  UIManager::Instance().ShowUI(Panel::RankChange, {kHatBoard, false, true, [&] { ++closed; }});
  Wait(1);
  ASSERT_TRUE(IsOpen(Panel::RankReward));
  EXPECT_EQ(Root().Find("m_CoinRect")->Find("m_CoinNumText")->Get<Label>()->Text(), "+100");
  Wait(3);
  Tap("m_ClaimBtn");
  Wait(1.5);
  EXPECT_FALSE(IsOpen(Panel::RankReward));
  EXPECT_TRUE(IsOpen(Panel::RankChange));
  Wait(3);
  EXPECT_FALSE(IsOpen(Panel::RankChange));
  EXPECT_EQ(closed, 1);
}

TEST_F(RankScreensTest, WithoutAutoContinueThePanelWaitsForATapAfterTheRise) {
  // Has to be in force before the panel opens, hence the wait that follows.
  WriteRemoteConfig(R"({"nuvo_ab_tap_to_continue": 0})");
  Wait(1.5, 0.1);
  PlaceRise(30, 29, 1);
  UIManager::Instance().ShowUI(Panel::RankChange, {kHatBoard, true, false, nullptr});
  Wait(0.5);
  EXPECT_FALSE(Tappable("m_CloseBtn"));
  // Covers the rise of one place, after which the close button works. The null continuation is
  // simply not run.
  Wait(5);
  ExpectEveryRowInPlace();
  Tap("m_CloseBtn");
  Wait(0.5);
  EXPECT_FALSE(IsOpen(Panel::RankChange));
}

// One bubble serves the chests, so a tap on another chest moves and refills it, while a tap on the
// same chest hides it. The prizes tell them apart: x100 for second place, x200 for first.
TEST_F(RankScreensTest, ASecondTapOnAChestClosesItsBubbleAndATapOnAnotherMovesIt) {
  PlaceRise(50, 50, 0);
  UIManager::Instance().ShowUI(Panel::Rank, {kHatBoard});
  Wait(1);
  const auto& bubble = *Root().Find("m_PreviewUI")->Get<RankRewardPreviewUI>();
  TapNode(*Podium(2).m_BoxContent);
  ASSERT_TRUE(bubble.GetNode().IsActiveSelf());
  EXPECT_EQ(bubble.m_CoinNumText->Text(), "x100");
  EXPECT_EQ(bubble.m_HintNumText->Text(), "x2");
  TapNode(*Podium(2).m_BoxContent);
  EXPECT_FALSE(bubble.GetNode().IsActiveSelf());
  TapNode(*Podium(1).m_BoxContent);
  ASSERT_TRUE(bubble.GetNode().IsActiveSelf());
  EXPECT_EQ(bubble.m_CoinNumText->Text(), "x200");
  // Once grown, its tail points at the chest, just above it.
  Wait(0.5);
  const auto boundsOf = [](const Node* node) {
    for (const NodeReport& report : InspectStage()) {
      if (report.node == node) return report.bounds;
    }
    return Rect{};
  };
  const Rect tail = boundsOf(bubble.GetNode().Find("Tail"));
  const Rect chest = boundsOf(Podium(1).m_BoxContent);
  EXPECT_GT(tail.Center().x, chest.min.x);
  EXPECT_LT(tail.Center().x, chest.max.x);
  // Half of both heights is the distance at which the two would touch, so this allows a gap of
  // less than 16 between tail and chest.
  EXPECT_LT(std::abs(tail.Center().y - chest.Center().y), (tail.Height() + chest.Height()) / 2 + 16);
  // Each chest rests on its banner, well above the banner's pointed foot.
  for (int place = 1; place <= 3; ++place) {
    const Rect box = boundsOf(Podium(place).m_BoxContent);
    const Rect banner = boundsOf(&Podium(place).m_BGImage->GetNode());
    EXPECT_GT(box.min.x, banner.min.x) << place;
    EXPECT_LT(box.max.x, banner.max.x) << place;
    EXPECT_GT(box.min.y - banner.min.y, box.Height() / 4) << place;
  }

  // The all-time board has no chests.
  Tap("m_TotalBar");
  EXPECT_FALSE(bubble.GetNode().IsActiveSelf());
  EXPECT_FALSE(Podium(1).m_BoxContent->IsActiveInHierarchy());
}

TEST_F(RankScreensTest, TheBoardShowsTheUserAndTheLockedBattleBoardOnlyExplainsItself) {
  PlaceRise(50, 40, 5);
  UIManager::Instance().ShowUI(Panel::Rank, {kHatBoard});
  Wait(1);
  // The list starts below the podium, at rank 4.
  ExpectEveryRowInPlace(4);
  // At rest, the board wants no frame of its own.
  Wait(2);
  EXPECT_GT(engine->IdleSeconds(), 0);
  EXPECT_EQ(Shown<RankMasterItem>().front()->m_RankText->Text(), "40");
  // The user is at 40, so finding that row in view means that the list opened scrolled to it.
  EXPECT_TRUE(std::ranges::any_of(ShownRows(), [](auto* row) { return row->UserData()->User->IsMaster; }));

  for (RankBarItem* tab : Shown<RankBarItem>()) {
    if (tab->Type() == RankType::Battle) TapNode(tab->GetNode());
  }
  EXPECT_THAT(ShownToasts(), ElementsAre("Complete 20 levels to unlock (7/20)"));
  // The tap on the locked tab brought a toast and left the rows on the hat board.
  EXPECT_TRUE(std::ranges::all_of(ShownRows(), [](auto* row) { return row->UserData()->Mode == kHatBoard; }));
}

TEST_F(RankScreensTest, TheListScrollsByDragAndWheelWithEveryRowInPlace) {
  PlaceRise(90, 90, 0);
  UIManager::Instance().ShowUI(Panel::Rank, {kHatBoard});
  Wait(1);
  const Node& list = *Root().Find("m_RankUserScroll");
  const auto topRank = [] {
    // Starts above any rank on the board, so the first row always lowers it.
    int top = 1000;
    for (const RankUserItem* row : ShownRows()) top = std::min(top, row->UserData()->NowRank);
    return top;
  };
  const int start = topRank();
  EXPECT_GT(start, 70);
  const Vec2 middle = list.WorldPosition() * TheStage().UnitsPerWorldUnit();
  // The finger moves up the screen, which pulls later ranks into view, so the top rank grows.
  Swipe(*this, middle + Vec2{0, -200}, middle + Vec2{0, 200}, 12);
  Wait(1);
  EXPECT_GT(topRank(), start);
  ExpectEveryRowInPlace(4);

  // Far more wheel turns than the way back needs. The list has to stop at its first row, rank 4.
  for (int i = 0; i < 40; ++i) {
    Input::Get().FeedWheel(middle, 3);
    Step();
  }
  Wait(1);
  EXPECT_EQ(topRank(), 4);
  ExpectEveryRowInPlace(4);
}

// Rewards asked for while the screen opens wait for it, one for each board, and show one after another.
TEST_F(RankScreensTest, SeasonRewardsQueueByBoardAndSwitchTheTabWhenTheirTurnComes) {
  // No wait follows, so the three requests arrive while the panel is still opening.
  UIBase* popup = UIManager::Instance().ShowUI(UIPath::GetPath(Panel::Rank), false, {kHatBoard});
  auto& panel = *popup->GetNode().Get<RankPanel>();
  panel.GetRankReward(kHatBoard, 1);
  panel.GetRankReward(RankType::Battle, 2);
  panel.GetRankReward(kHatBoard, 3);
  const auto coinsShown = [] {
    return Root().Find("m_CoinRect")->Find("m_CoinNumText")->Get<Label>()->Text();
  };
  const auto selectedBoard = [] {
    for (const RankBarItem* tab : Shown<RankBarItem>()) {
      if (tab->m_SelectedText->GetNode().IsActiveSelf()) return tab->Type();
    }
    return RankType::DoctoralHat;
  };
  Wait(1);
  ASSERT_TRUE(IsOpen(Panel::RankReward));
  EXPECT_EQ(coinsShown(), "+200");
  Wait(3);
  Tap("m_ClaimBtn");
  Wait(2);
  ASSERT_TRUE(IsOpen(Panel::RankReward));
  // The second request for the hat board gives way to the battle board's, and the tab changes with
  // it. After that claim nothing more opens, so the hat board's repeat was dropped.
  EXPECT_EQ(coinsShown(), "+500");
  EXPECT_EQ(selectedBoard(), RankType::Battle);
  Wait(3);
  Tap("m_ClaimBtn");
  Wait(2);
  EXPECT_FALSE(IsOpen(Panel::RankReward));
}

// With false, the continuation runs whichever button closed the dialog; with true, only after Start.
TEST_F(RankScreensTest, TheNewWeeksDialogRunsItsContinuationAsItsOpenerAsked) {
  struct Case {
    BoxedList param;
    const char* button;
    int runs;
  };
  int runs = 0;
  const auto action = [&] { ++runs; };
  for (const Case& each : {Case{{false, action}, "m_CloseBtn", 1}, Case{{false, action}, "m_StartBtn", 1},
                           Case{{true, action}, "m_CloseBtn", 0}, Case{{true, action}, "m_StartBtn", 1},
                           Case{{}, "m_StartBtn", 0}}) {
    // Counted afresh for each case. The last case passes no parameters, and the dialog must still
    // open and close without them.
    runs = 0;
    UIManager::Instance().ShowUI(Dialog::BrainStart, each.param);
    Wait(0.6);
    Tap(each.button);
    Wait(0.6);
    EXPECT_FALSE(IsOpen(Dialog::BrainStart));
    EXPECT_EQ(runs, each.runs) << each.button;
  }
}

// A week that ends while its board is open, with nothing for the user, is replaced at once.
TEST_F(RankScreensTest, AWeekEndingWithoutARewardRefreshesTheBoardOnScreen) {
  Close();
  storage.values.erase("LastPlayTime");
  // Ten seconds before midnight on a Sunday. Start-up takes 2 s and opening the board 1 s, so the
  // old week is read in time and the 20 s wait then crosses into the new one.
  clock.SetNow(UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 15) + std::chrono::hours(23) +
                       std::chrono::minutes(59) + std::chrono::seconds(50)));
  Launch();
  InstallServices();
  StartGame();
  PlaceRise(50, 50, 0);
  UIManager::Instance().ShowUI(Panel::Rank, {kHatBoard});
  Wait(1);
  const auto oldWeek = Ranks().CommonSeasonData();
  Wait(20, 0.5);
  ASSERT_NE(Ranks().CommonSeasonData(), oldWeek);
  EXPECT_FALSE(Ranks().CommonNewSeason());
  // The podium and the list must both show the new week's users, though the panel was never
  // reopened.
  for (int place = 1; place <= 3; ++place) {
    EXPECT_EQ(Podium(place).m_NameText->Text(), Ranks().GetUserData(kHatBoard, true, place)->User->Name);
  }
  ExpectEveryRowInPlace(4);
}

class RankRewardTest : public RankScreensTest {
 protected:
  void Open(RankType type, int rank) {
    UIManager::Instance().ShowUI(Panel::RankReward, {type, rank});
    // Fetched again on each call, since the pointer is good just for the popup that was opened
    // last.
    popup = UIManager::Instance().GetUI(UIPath::GetPath(Panel::RankReward))->GetNode().Get<RankRewardPanel>();
    Wait(0.6);
  }

  // Whether a node of that name shows now, however faintly.
  static bool Sees(std::string_view name) {
    return std::ranges::any_of(InspectStage(),
                               [&](const NodeReport& report) { return report.node->Name() == name; });
  }

  RankRewardPanel* popup = nullptr;
};

// The popup shows the reward doubled, +200 and +4, but the wallet grows by 100 and 2 only: the
// video pays one share, and the season's own is not paid here. The popup then closes by itself and
// names its board once.
TEST_F(RankRewardTest, AVideoPaysTheSeasonsRewardOnceMoreAndShowsItDoubled) {
  const auto triggers = Record(EventName::RankRewardTrigger);
  std::vector<std::optional<RankType>> closes;
  EventManager::Instance().RegisterEvent(
      EventName::RankRewardClose, EventManager::Instance(),
      [&](const EventInfo& info) { closes.push_back(info.Value.As<RankType>()); });
  const int coins = Coins();
  const int hints = Hints();
  Open(RankType::Battle, 7);
  EXPECT_EQ(popup->m_CoinNumText->Text(), "+100");
  EXPECT_EQ(popup->m_HintNumText->Text(), "+2");
  Wait(1.5);
  Tap("m_VideoBtn");
  WatchVideo();
  Wait(1);
  EXPECT_EQ(popup->m_CoinNumText->Text(), "+200");
  EXPECT_EQ(popup->m_HintNumText->Text(), "+4");
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(Hints(), hints + 2);
  Wait(3);
  EXPECT_FALSE(IsOpen(Panel::RankReward));
  EXPECT_EQ(triggers->size(), 2u);
  EXPECT_THAT(closes, ElementsAre(RankType::Battle));
}

// At 0.6 s the claim button is still dead. Once it works it just closes the popup, and the coins
// stay as they were.
TEST_F(RankRewardTest, ClaimWorksOnlyOnceRevealedAndPaysNothingMore) {
  const int coins = Coins();
  Open(kHatBoard, 2);
  EXPECT_EQ(popup->m_CoinNumText->Text(), "+100");
  EXPECT_EQ(popup->m_HintNumText->Text(), "+2");
  EXPECT_FALSE(Tappable("m_ClaimBtn"));
  Wait(3);
  Tap("m_ClaimBtn");
  Wait(2);
  EXPECT_FALSE(IsOpen(Panel::RankReward));
  EXPECT_EQ(Coins(), coins);
}

// The place shows from the start, a medal for the first three and a number for the others, and the chest
// that opened gives way to one that stays open under the rewards.
TEST_F(RankRewardTest, ThePlaceShowsAtOnceAndTheOpenChestStays) {
  Open(kHatBoard, 2);
  EXPECT_TRUE(Sees("m_PlaceMedal"));
  EXPECT_EQ(popup->m_PlaceMedal->GetSprite(), FindSprite("rank/medal_2"));
  EXPECT_FALSE(Sees("m_OpenBoxAni"));
  Wait(3);
  EXPECT_TRUE(Sees("m_OpenBoxAni"));
  EXPECT_TRUE(Sees("m_TitleText"));

  // Closes the first popup, so that the next one can show a place outside the first three.
  Tap("m_ClaimBtn");
  Wait(2);
  Open(RankType::Battle, 7);
  EXPECT_FALSE(Sees("m_PlaceMedal"));
  EXPECT_EQ(popup->m_PlaceText->Text(), "7");
}

}  // namespace
}  // namespace sumweave
