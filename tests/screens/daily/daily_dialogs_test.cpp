/*
 * Opens the dialogs around the daily mode through UIManager, taps their buttons by name and checks
 * what each choice leaves behind: coins, callbacks, events and which dialogs are still open.
 * Reviving is observed through a callback that the fixture hands to the failure dialog. Most steps
 * are followed by a wait, because opening, closing and paying take time and the result is not
 * there in the same frame.
 */
#include "screens/daily/daily_dialogs.h"

#include "game/economy/source_code.h"
#include "screens/daily/daily_task_dialog.h"
#include "screens/daily/daily_templates.h"
#include "screens/offers/coin_price_tag.h"
#include "support/game_play.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

using GamePlay::Coins;

class DailyDialogsTest : public ViewTest {
 protected:
  DailyDialogsTest() { RegisterDailyTemplates(); }

  // Opens the failure dialog of a lost daily level, which records how the level was revived.
  void ShowFailure() {
    // The flag tells how the revive was paid for: true by a video, false by coins. The vector
    // therefore shows both how many revives there were and of which kind.
    const std::function<void(bool)> revive = [this](bool isVideo) { revives.push_back(isVideo); };
    UIManager::Instance().ShowUI(Dialog::DailyFailure, {revive});
    Wait(1);
  }
  static void SetCoins(int coins) {
    ConsumableManager& wallet = ConsumableManager::Instance();
    // Spends the whole balance before gaining the new one, so the wallet ends at exactly the
    // number asked for, whatever it held before.
    wallet.UseCurrency(CurrencyType::Coin, wallet.GetCurrencyNum(CurrencyType::Coin), CoinSpend::kHint);
    wallet.GainCurrency(CurrencyType::Coin, coins, CoinFrom::kTest, false);
  }

  // Walks from the button to its price and on to the tag, and gives false as soon as one of them
  // is missing. A true answer thus proves that the tag was found, while false alone does not.
  static bool PriceLooksShort() {
    const Node* button = Tappable("m_CoinReviveBtn");
    const Node* price = button ? button->Find("Price") : nullptr;
    const CoinPriceTag* tag = price ? price->Get<CoinPriceTag>() : nullptr;
    return tag && tag->IsShort();
  }

  std::vector<bool> revives;
};

// The price looks out of reach until the coins are there, and the button works either way.
TEST_F(DailyDialogsTest, TwoHundredCoinsReviveAndFewerOfferMore) {
  // One coin below the price of 200. The tap then has to open the offer on top of the failure
  // dialog, without taking coins or reviving.
  SetCoins(199);
  ShowFailure();
  EXPECT_TRUE(PriceLooksShort());
  Tap("m_CoinReviveBtn");
  Wait(1);
  EXPECT_TRUE(IsOpen(Dialog::VideoCoin));
  EXPECT_TRUE(IsOpen(Dialog::DailyFailure));
  EXPECT_EQ(Coins(), 199);
  EXPECT_TRUE(revives.empty());

  UIManager::Instance().CloseUI(Dialog::VideoCoin);
  Wait(1);
  SetCoins(200);
  // The dialog stays open while the coins arrive, so the tag needs a moment to follow the wallet.
  Wait(0.1);
  EXPECT_FALSE(PriceLooksShort());
  Tap("m_CoinReviveBtn");
  Wait(1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(revives, std::vector<bool>{false});
  EXPECT_FALSE(IsOpen(Dialog::DailyFailure));
}

TEST_F(DailyDialogsTest, AVideoRevivesOnlyWhileTheDialogIsOpen) {
  ShowFailure();
  Tap("m_VideoReviveBtn");
  WatchVideo();
  EXPECT_EQ(revives, std::vector<bool>{true});
  EXPECT_FALSE(IsOpen(Dialog::DailyFailure));

  ShowFailure();
  Tap("m_VideoReviveBtn");
  Wait(1);
  // The dialog is closed between the start of the video and its payment. The callback must not run
  // then, so the list keeps the single entry from the first round.
  UIManager::Instance().CloseUI(Dialog::DailyFailure);
  WatchVideo();
  EXPECT_EQ(revives, std::vector<bool>{true}) << "a video that pays after the dialog has gone";
}

TEST_F(DailyDialogsTest, StartingOverRestartsTheLevelAsARetry) {
  // Starting over needs a daily level to be running. A restart is not a revive, which is why the
  // callback has to stay unused.
  GamePlay::Enter(GameConst::DailyModeType);
  ShowFailure();
  Tap("m_RestartBtn");
  EXPECT_EQ(PlayerModule::Instance().EnterGameType(), EnterCode::kDailyRetry);
  Wait(1);
  EXPECT_FALSE(IsOpen(Dialog::DailyFailure));
  EXPECT_TRUE(revives.empty());
}

TEST_F(DailyDialogsTest, TheUnlockDialogRunsItsCallbackAsAsked) {
  // With true, the start button alone runs the callback; with false, closing runs it as well. The
  // last case passes no arguments at all, and the dialog must still open and close without a
  // callback to call.
  const struct {
    std::optional<bool> isOKAction;
    const char* button;
    int calls;
  } cases[] = {{true, "m_StartBtn", 1},
               {true, "m_CloseBtn", 0},
               {false, "m_StartBtn", 1},
               {false, "m_CloseBtn", 1},
               {std::nullopt, "m_StartBtn", 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", each.isOKAction.value_or(-1), each.button));
    int calls = 0;
    const Action callback = [&calls] { ++calls; };
    // The list is read by position: the flag first, then the callback. The callback refers to this
    // pass's counter, so the dialog has to be closed before the pass ends, as the check below
    // confirms.
    UIManager::Instance().ShowUI(Dialog::UnlockDaily,
                                 each.isOKAction ? BoxedList{*each.isOKAction, callback} : BoxedList{});
    Wait(1);
    Tap(each.button);
    Wait(1);
    EXPECT_FALSE(IsOpen(Dialog::UnlockDaily));
    EXPECT_EQ(calls, each.calls);
  }
}

TEST_F(DailyDialogsTest, TheUnlockDialogAnnouncesTheMode) {
  UIManager::Instance().ShowUI(Dialog::UnlockDaily);
  Wait(1);
  // The cast isn't checked at run time, so the path looked up here has to belong to a dialog of
  // just this type.
  auto* dialog =
      static_cast<UnlockDailyDialog*>(UIManager::Instance().GetUI(UIPath::GetPath(Dialog::UnlockDaily)));
  EXPECT_EQ(dialog->m_MessageText->Text(), "Daily Challenge is now open. Come and give it a try!");
}

TEST_F(DailyDialogsTest, OnlyConfirmingLeavesTheLevel) {
  // Recording starts before the loop and runs through all three passes. All the buttons close the
  // dialog, yet one event in total is expected.
  const auto leaves = Record(EventName::BackToHome);
  for (const char* button : {"m_CloseBtn", "m_CancelBtn", "m_ConfirmBtn"}) {
    UIManager::Instance().ShowUI(Dialog::DailyExit);
    Wait(1);
    Tap(button);
    Wait(1);
    EXPECT_FALSE(IsOpen(Dialog::DailyExit)) << button;
  }
  EXPECT_EQ(leaves->size(), 1u);
}

TEST_F(DailyDialogsTest, TheTaskDialogTakesTapsOnceTheTasksAreTickedAndLeavesWithTheRewardPanel) {
  PlayerModule::SetTotalCompleteNum(GameConst::UnlockDailyTaskCompleteNum);
  const auto tasks = DailyTaskManager::Instance().GetNowData();
  // Puts the task one step short, so that the game won next completes it and the dialog has
  // something to tick off when it opens.
  tasks->DataDic[2].Progress = tasks->DataDic[2].Config->TargetCount - 1;
  GamePlay::PlayAndWin(GameConst::RelaxModeType);

  UIManager::Instance().ShowUI(Dialog::DailyTask, {DailyTaskDialog::kByTap});
  const Node& dialog = UIManager::Instance().GetUI(UIPath::GetPath(Dialog::DailyTask))->GetNode();
  Wait(0.6);
  EXPECT_FALSE(dialog.IsInteractable()) << "while the task is ticked off";
  Wait(3);
  EXPECT_TRUE(dialog.IsInteractable());

  // The event is raised directly, standing in for a player who closes the reward panel. The dialog
  // listens for it and leaves without a tap of its own.
  EventManager::Instance().TriggerEvent(EventName::OnRewardPanelClose);
  Wait(1);
  EXPECT_FALSE(IsOpen(Dialog::DailyTask));
}

TEST_F(DailyDialogsTest, TheLoadingPanelClosesItselfAfterAWhile) {
  UIManager::Instance().ShowUI(Panel::Loading);
  // The two checks lie half a second before and half a second after the delay, so a panel that
  // closes clearly too early or too late fails one of them.
  Wait(LoadingPanel::kCloseDelay - 0.5);
  EXPECT_TRUE(IsOpen(Panel::Loading));
  Wait(1);
  EXPECT_FALSE(IsOpen(Panel::Loading));
}

}  // namespace
}  // namespace sumweave
