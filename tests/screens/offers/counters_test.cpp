/*
 * Covers the counters for coins and tickets: which of several is visible, and when its number
 * catches up with the wallet. Counters of one kind form a stack in which the newest hides the
 * others, and removing one must bring back the right one. Gains are made silently first and
 * announced by an event afterwards, so the flying icons can be watched before the number changes.
 */
#include "screens/offers/currency_num_ui.h"
#include "screens/offers/heart_num_btn.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

class CountersTest : public ViewTest {
 protected:
  static CurrencyNumUI& AddCoinCounter() { return BuildCurrencyNumUI(Root(), Anchor::kTop, {0, -80}); }
  static bool IsSeen(const CurrencyNumUI& counter) { return counter.m_NumText->IsActiveAndEnabled(); }
  // With isUpdate false the wallet changes but the counters keep their old number until something
  // else makes them read it.
  static void GainCoins(int num, bool isUpdate) {
    ConsumableManager::Instance().GainCurrency(CurrencyType::Coin, num, 0, isUpdate);
  }
};

TEST_F(CountersTest, OnlyTheNewestCoinCounterIsSeenInWhateverOrderTheyLeave) {
  CurrencyNumUI& screen = AddCoinCounter();
  CurrencyNumUI& dialog = AddCoinCounter();
  CurrencyNumUI& topDialog = AddCoinCounter();
  EXPECT_FALSE(IsSeen(screen) || IsSeen(dialog));

  // The one in the middle leaves first. That must not uncover the oldest, because a newer counter
  // still stands.
  dialog.GetNode().Destroy();
  EXPECT_FALSE(IsSeen(screen));
  EXPECT_TRUE(IsSeen(topDialog));

  GainCoins(5, false);
  topDialog.GetNode().Destroy();
  EXPECT_TRUE(IsSeen(screen));
  // The five coins were gained while this counter was covered, so it has to read the wallet again
  // when it returns: 10 + 5 = 15.
  EXPECT_EQ(screen.m_NumText->Text(), "15");
}

TEST_F(CountersTest, ACounterThatItsScreenHidStaysHiddenWhenADialogCloses) {
  CurrencyNumUI& screen = AddCoinCounter();
  CurrencyNumUI& dialog = AddCoinCounter();
  // Hidden by its own screen, which is kept apart from being covered by a newer counter. Removing
  // the cover must not undo it.
  screen.SetActive(false);
  dialog.GetNode().Destroy();
  EXPECT_FALSE(IsSeen(screen));
  screen.SetActive(true);
  EXPECT_TRUE(IsSeen(screen));
}

TEST_F(CountersTest, AtMostTenCoinsFlyAndTheNumberWaitsForThem) {
  CurrencyNumUI& counter = AddCoinCounter();
  // The parent has children of its own, so flying coins are counted from this base.
  const int atRest = counter.m_FlyParent->ChildCount();
  GainCoins(15, false);
  EventManager::Instance().TriggerEvent(EventName::PlayAddCurrencyAni, {CurrencyType::Coin, 15, Vec2{}});
  Wait(0.9);
  // Fifteen coins are gained but ten icons fly. The number waits at 10 until they have landed and
  // then shows 25.
  EXPECT_EQ(counter.m_FlyParent->ChildCount(), atRest + 10);
  EXPECT_EQ(counter.m_NumText->Text(), "10");
  Wait(1);
  EXPECT_EQ(counter.m_FlyParent->ChildCount(), atRest);
  EXPECT_EQ(counter.m_NumText->Text(), "25");

  GainCoins(1'000'000, true);
  Wait(0.35);
  // The wallet was given far more than this, but the text stops at 99999.
  EXPECT_EQ(counter.m_NumText->Text(), "99999");
}

TEST_F(CountersTest, TheTicketCounterCountsDownOnlyWhileATicketIsOnItsWay) {
  HeartNumBtn& counter = BuildHeartNumBtn(Root(), Anchor::kTop, {0, -80}, {.showCD = true});
  EXPECT_FALSE(counter.m_CDObj->IsActiveSelf());
  ConsumableManager::Instance().UseHeart(HeartType::Ticket, 0);
  Wait(1.1);
  EXPECT_EQ(counter.m_NumText->Text(), "9");
  EXPECT_TRUE(counter.m_CDObj->IsActiveSelf());

  ConsumableManager::Instance().GainHeart(HeartType::Ticket, 12, 0, false);
  EventManager::Instance().TriggerEvent(EventName::PlayAddHeartAni, {HeartType::Ticket, 12, Vec2{}});
  Wait(0.85);
  // Twelve tickets are gained and eight icons fly. Once they land, 9 + 12 = 21 is shown and no
  // further ticket is on its way, so the countdown goes.
  EXPECT_EQ(counter.m_FlyParent->ChildCount(), 8);
  Wait(1);
  EXPECT_EQ(counter.m_NumText->Text(), "21");
  EXPECT_FALSE(counter.m_CDObj->IsActiveSelf());
}

}  // namespace
}  // namespace sumweave
