/*
 * Opens the battle popups through UIManager, taps their buttons by node name and checks what
 * follows: events, coins, tickets, streak and which popups are open. Parameters travel as a
 * BoxedList whose order matters, such as the season and then the give-up action for
 * BattleKeepWinStreak. Since popups need time to open and close, checks come after a Wait.
 */
#include "screens/battle/battle_dialogs.h"

#include "screens/battle/battle_panels.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/battle_season_data.h"
#include "game/frame/button_touch_effect.h"
#include "screens/battle/battle_templates.h"
#include "screens/battle/win_streak_item.h"
#include "support/game_play.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

using GamePlay::Coins;
using GamePlay::Tickets;

class BattleDialogsTest : public ViewTest {
 protected:
  BattleDialogsTest() {
    // Both steps come before any popup is opened: the templates that the popups are built from,
    // and enough completed levels for battles to be unlocked.
    RegisterBattleTemplates();
    PlayerModule::SetTotalCompleteNum(GameConst::UnlockBattleCompleteNum);
  }

  void Open(auto popup, const BoxedList& param = {}) {
    UIManager::Instance().ShowUI(popup, param);
    Wait(0.5);
  }

  // The streak's steps in the popup, '#' for a lit one.
  static std::string Steps(Dialog dialog) {
    std::string steps;
    const Node& popup = UIManager::Instance().GetUI(UIPath::GetPath(dialog))->GetNode();
    // InspectStage reports the nodes of the whole stage, so streak items outside this popup have
    // to be filtered out.
    for (const NodeReport& report : InspectStage()) {
      if (const auto* step = report.node->Get<WinStreakItem>(); step && report.node->IsInside(popup))
        steps += step->m_UnlockedImage->GetNode().IsActiveSelf() ? '#' : '-';
    }
    return steps;
  }

  // Makes a season whose last streak is the given one, for the keep-streak popup to offer back.
  static std::shared_ptr<BattleSeasonData> LostStreak(int streak) {
    auto season = std::make_shared<BattleSeasonData>(0, TimeCenter::Instance().GetNowMonth());
    season->SetLastSeasonData(0, streak);
    return season;
  }
};

TEST_F(BattleDialogsTest, TheExitDialogShowsTheStreakAtStake) {
  Open(Dialog::BattleExit);
  // With no battle won yet, the first step is already lit.
  EXPECT_EQ(Steps(Dialog::BattleExit), "#----");
  Tap("m_CancelBtn");
  Wait(0.5);
  EXPECT_FALSE(IsOpen(Dialog::BattleExit));
}

TEST_F(BattleDialogsTest, ConfirmingAnExitStopsTheOpponentAndGoesHome) {
  // Recording has to begin before the tap, or the events would be missed.
  const auto stops = Record(EventName::BattleExitConfirm);
  const auto homes = Record(EventName::BackToHome);
  Open(Dialog::BattleExit);
  Tap("m_ConfirmBtn");
  Wait(2);
  EXPECT_EQ(stops->size(), 1u);
  EXPECT_EQ(homes->size(), 1u) << "with or without an ad";
}

TEST_F(BattleDialogsTest, ALongStreakIsPricedByTheLastRow) {
  Open(Dialog::BattleKeepWinStreak, {LostStreak(7), Action([] {})});
  // The row has five steps, so a streak of 7 lights all of them and the price is that of the last
  // row.
  EXPECT_EQ(Steps(Dialog::BattleKeepWinStreak), "#####");
  const auto* popup = static_cast<const BattleKeepWinStreakDialog*>(
      UIManager::Instance().GetUI(UIPath::GetPath(Dialog::BattleKeepWinStreak)));
  EXPECT_EQ(popup->m_CurrencyNumText->Text(), "250");
  EXPECT_TRUE(popup->m_VideoKeepBtn->GetNode().IsActiveSelf());
}

TEST_F(BattleDialogsTest, KeepingForCoinsNeedsTheCoinsAndStartsAMatchWithoutATicket) {
  const auto season = LostStreak(2);
  // Spends whatever the player holds, so that the first tap on the coin button can't pay and leads
  // to the free coins instead, with this popup left open beneath.
  ConsumableManager::Instance().UseCurrency(CurrencyType::Coin, Coins(), 0);
  Open(Dialog::BattleKeepWinStreak, {season, Action([] {})});
  Tap("m_CoinKeepBtn");
  Wait(0.5);
  EXPECT_TRUE(IsOpen(Dialog::VideoCoin)) << "free coins are offered";
  EXPECT_TRUE(IsOpen(Dialog::BattleKeepWinStreak));
  UIManager::Instance().CloseUI(Dialog::VideoCoin);
  Wait(0.5);

  // Keeping a streak of 2 costs 100, so 150 coins leave 50. The ticket count is taken before the
  // tap, because the match that opens next must not use one.
  ConsumableManager::Instance().GainCurrency(CurrencyType::Coin, 150, 0, false);
  const int tickets = Tickets();
  Tap("m_CoinKeepBtn");
  Wait(0.5);
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(season->WinStreakLevel(), 2);
  EXPECT_FALSE(IsOpen(Dialog::BattleKeepWinStreak));
  EXPECT_TRUE(IsOpen(Dialog::BattleMatch));
  EXPECT_EQ(Tickets(), tickets);
}

TEST_F(BattleDialogsTest, GivingUpRunsTheActionOnce) {
  int giveUps = 0;
  Open(Dialog::BattleKeepWinStreak, {LostStreak(1), Action([&] { ++giveUps; })});
  EXPECT_FALSE(Tappable("m_VideoKeepBtn") == nullptr) << "a streak of one can be kept by video";
  Tap("m_GiveUpBtn");
  Wait(0.5);
  EXPECT_EQ(giveUps, 1);
  EXPECT_FALSE(IsOpen(Dialog::BattleKeepWinStreak));
}

// Which buttons run the action: with [true, action] only Go; with [false, action] either, after closing.
TEST_F(BattleDialogsTest, TheUnlockDialogRunsItsActionAsItsParametersSay) {
  // An empty isOK opens the dialog without parameters, and then neither button has an action to
  // run. The field runs is the expected count for that button.
  struct Case {
    std::optional<bool> isOK;
    const char* button;
    int runs;
  };
  for (const Case& c :
       {Case{std::nullopt, "m_GoBtn", 0}, Case{std::nullopt, "m_CloseBtn", 0}, Case{true, "m_GoBtn", 1},
        Case{true, "m_CloseBtn", 0}, Case{false, "m_GoBtn", 1}, Case{false, "m_CloseBtn", 1}}) {
    int runs = 0;
    // The action refers to a counter that lives for one round of the loop, so the dialog must be
    // closed before the next round begins.
    const Action action = [&] { ++runs; };
    Open(Dialog::UnlockBattle, c.isOK ? BoxedList{*c.isOK, action} : BoxedList{});
    Tap(c.button);
    Wait(1);
    EXPECT_EQ(runs, c.runs) << c.isOK.value_or(-1) << " " << c.button;
    EXPECT_FALSE(IsOpen(Dialog::UnlockBattle));
  }
}

// The disc behind each of the rules' avatars comes in with its avatar: no empty disc waits for one.
TEST_F(BattleDialogsTest, TheRulesAvatarsBringTheirDiscs) {
  UIManager::Instance().ShowUI(Panel::BattleManual, {});
  const auto& panel =
      *static_cast<BattleManualPanel*>(UIManager::Instance().GetUI(UIPath::GetPath(Panel::BattleManual)));
  const auto disc = [](const Image& avatar) {
    const Node& row = *avatar.GetNode().Parent();
    // The disc is the sibling directly before the avatar and is therefore drawn behind it. Moving
    // nodes within the row would break this lookup.
    return row.Child(avatar.GetNode().SiblingIndex() - 1).Get<Image>();
  };
  const std::vector<const Image*> avatars{panel.m_AvatarImage1_1, panel.m_AvatarImage1_2,
                                          panel.m_AvatarImage2};
  Wait(0.5);
  // The first avatar is still invisible at this point, so the comparison below proves that its
  // disc is hidden as well.
  EXPECT_EQ(panel.m_AvatarImage1_1->GetColor().a, 0);
  for (const Image* avatar : avatars) EXPECT_EQ(disc(*avatar)->GetColor().a, avatar->GetColor().a);
  Wait(3);
  for (const Image* avatar : avatars) {
    EXPECT_EQ(disc(*avatar)->GetColor().a, 1);
    EXPECT_EQ(disc(*avatar)->GetNode().Scale(), avatar->GetNode().Scale());
  }
}

}  // namespace
}  // namespace sumweave
