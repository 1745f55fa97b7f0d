/*
 * Plays the offer pop-ups on a running stage as a player would and judges each by what it leaves
 * behind. A test shows a popup through UIManager with boxed parameters, taps nodes by name,
 * answers with a watched video or the store sheet, then reads the wallet, the recorded events and
 * which popups are open. Times matter throughout: several checks sit just before and just after
 * the moment a button wakes or a popup closes.
 */
#include "engine/ui/image.h"
#include "game/economy/source_code.h"
#include "game/publishing/placement.h"
#include "game/publishing/product_data.h"
#include "screens/daily/daily_templates.h"
#include "screens/offers/heart_num_btn.h"
#include "support/game_play.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

using GamePlay::Coins;
using GamePlay::Hints;
using GamePlay::Tickets;
using testing::ElementsAre;

class OffersTest : public ViewTest {
 protected:
  void Open(auto popup, const BoxedList& param) {
    UIManager::Instance().ShowUI(popup, param);
    Wait(0.5);
  }
  static ConsumableManager& Wallet() { return ConsumableManager::Instance(); }
};

// The cloths of the buttons under a node, by the button's name.
std::vector<std::pair<std::string, std::string>> ButtonCloths(const Node& node) {
  std::vector<std::pair<std::string, std::string>> cloths;
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    // Skipping an inactive child drops its whole subtree, so the buttons of a hidden group are not
    // listed.
    if (!child.IsActiveSelf()) continue;
    const Image* image = child.Get<Image>();
    // A node without an image or a sprite gives an empty name, which fails the prefix test below.
    const std::string sprite = image && image->GetSprite() ? image->GetSprite()->name : "";
    if (sprite.starts_with("button/") && sprite != "button/stitch" && !sprite.starts_with("button/round")) {
      const Node* button = child.Parent()->Parent()->Parent();  // cloth, plate, face, button
      cloths.emplace_back(button->Name(), sprite);
    }
    std::ranges::copy(ButtonCloths(child), std::back_inserter(cloths));
  }
  return cloths;
}

// Every offer that a video pays for wears the same cloth, and none of them is the coral of a screen's one
// main action: the hint offer's two stand side by side.
TEST_F(OffersTest, VideoOffersShareOneClothThatIsNotTheMainActions) {
  RegisterDailyTemplates();
  const std::function<void(bool)> revive = [](bool) {};
  const std::pair<std::string, BoxedList> offers[] = {
      {UIPath::GetPath(Dialog::VideoCoin), {0}},
      {UIPath::GetPath(Dialog::VideoProp), {PropType::Hint}},
      {UIPath::GetPath(Dialog::VideoHeart), {HeartType::Ticket, true}},
      {UIPath::GetPath(Dialog::DailyFailure), {revive}},
      {UIPath::GetPath(Panel::VideoReward),
       {Placement::Rewarded::DailyMonthReward, HintFrom::kMonthVideo, Vec2{1, 2}}},
  };
  std::set<std::string> videoCloths;
  for (const auto& [path, param] : offers) {
    const UIBase* popup = UIManager::Instance().ShowUI(path, false, param);
    ASSERT_TRUE(popup) << path;
    // ButtonCloths sees active nodes only, so buttons that come in late need this time to be
    // counted.
    Wait(2);
    int videos = 0;
    int corals = 0;
    for (const auto& [button, cloth] : ButtonCloths(popup->GetNode())) {
      if (button.starts_with("m_Video")) ++videos, videoCloths.insert(cloth);
      if (cloth == "button/coral") ++corals;
    }
    EXPECT_GE(videos, 1) << path;
    EXPECT_LE(corals, 1) << path;
    UIManager::Instance().CloseUI(path);
    Wait(0.5);
  }
  EXPECT_EQ(videoCloths.size(), 1u);
  EXPECT_FALSE(videoCloths.contains("button/coral"));
}

TEST_F(OffersTest, TicketsForABattleAreInTheWalletAndOnTheCounterBeforeItStarts) {
  const HeartNumBtn& counter = BuildHeartNumBtn(Root(), Anchor::kTop, {0, -80});
  const auto flyIns = Record(EventName::PlayAddHeartAni);
  std::vector<int> ticketsAtStart;
  // The callback notes the ticket count at the moment it runs, so a 13 in the list proves that the
  // grant came first.
  const BoxedList param{HeartType::Ticket, false, [&] { ticketsAtStart.push_back(Tickets()); }};

  Open(Dialog::VideoHeart, param);
  Tap("m_CloseBtn");
  Wait(0.5);
  EXPECT_THAT(ticketsAtStart, ElementsAre());

  Open(Dialog::VideoHeart, param);
  Tap("m_VideoBtn");
  WatchVideo();
  Wait(0.5);
  EXPECT_THAT(ticketsAtStart, ElementsAre(13));
  EXPECT_EQ(counter.m_NumText->Text(), "13");
  EXPECT_TRUE(flyIns->empty());
}

// The sums rest on the 10 coins a game starts with: 10 + 100 = 110 is short of the price of 120,
// so the buy button opens the coin offer. Its video adds 10, and the second tap spends all 120.
TEST_F(OffersTest, TicketsThatCostTooMuchLeadToTheCoinOfferAndCanBeBoughtAfterIt) {
  Wallet().GainCurrency(CurrencyType::Coin, 100, 0, false);
  Open(Dialog::VideoHeart, {HeartType::Ticket, true});
  Tap("m_BuyBtn");
  Wait(0.5);
  ASSERT_TRUE(IsOpen(Dialog::VideoCoin));
  Tap("m_VideoBtn");
  WatchVideo();
  Wait(0.5);
  EXPECT_EQ(Coins(), 120);

  const auto flyIns = Record(EventName::PlayAddHeartAni);
  Tap("m_BuyBtn");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Tickets(), 13);
  EXPECT_EQ(flyIns->size(), 1u);
  EXPECT_FALSE(IsOpen(Dialog::VideoHeart));
}

// The video's 10 coins are in the wallet at once, on top of the starting 10, while the dialog
// stays up for the flight with its other button and its background dead.
TEST_F(OffersTest, TheHintOfferIgnoresTapsWhileItsCoinsFlyAndThenCloses) {
  Open(Dialog::VideoProp, {PropType::Hint});
  Tap("m_VideoCoinBtn");
  WatchVideo();
  EXPECT_EQ(Coins(), 20);
  EXPECT_TRUE(IsOpen(Dialog::VideoProp));
  EXPECT_FALSE(Tappable("m_VideoPropBtn") || Tappable("m_DialogBackground"));
  Wait(1);
  EXPECT_FALSE(IsOpen(Dialog::VideoProp));
}

TEST_F(OffersTest, AVideoWhoseDialogHasClosedPaysNothing) {
  Open(Dialog::VideoCoin, {CoinFrom::kHomeVideo});
  Tap("m_VideoBtn");
  UIManager::Instance().CloseAllShowUI();
  WatchVideo();
  EXPECT_EQ(Coins(), 10);
}

// The popup itself grants nothing on a plain claim, so the hints stay at 3. With the video it
// sends off 6 but adds just the second 3 to the wallet, which makes 3 + 3 = 6.
TEST_F(OffersTest, TheRewardPopupSendsOffTheBaseRewardOrWithAVideoTwiceThat) {
  const auto flyIns = Record(EventName::PlayAddPropAni);
  const BoxedList param{Placement::Rewarded::DailyMonthReward, HintFrom::kMonthVideo, Vec2{1, 2}};

  UIManager::Instance().ShowUI(Panel::VideoReward, param);
  Wait(1.85);
  EXPECT_TRUE(Tappable("m_VideoBtn"));
  EXPECT_FALSE(Tappable("m_ClaimBtn"));
  // The claim button wakes between 1.85 and 2 s, later than the video button, which the second
  // round taps after 1 s.
  Wait(0.15);
  Tap("m_ClaimBtn");
  Wait(0.5);
  ASSERT_EQ(flyIns->size(), 1u);
  EXPECT_EQ(flyIns->back().Get<int>(1), 3);
  EXPECT_EQ(Hints(), 3) << "the opener grants the base reward";

  UIManager::Instance().ShowUI(Panel::VideoReward, param);
  Wait(1);
  Tap("m_VideoBtn");
  WatchVideo();
  Wait(1);
  ASSERT_EQ(flyIns->size(), 2u);
  EXPECT_EQ(flyIns->back().Get<int>(1), 6);
  EXPECT_EQ(Hints(), 6);
}

TEST_F(OffersTest, TheAdCoverRunsItsActionOnceWhetherOrNotAnAdPausesTheApp) {
  int calls = 0;
  Open(Panel::AdLoading, {[&] { ++calls; }});
  EXPECT_TRUE(IsOpen(Panel::AdLoading));
  Wait(1);
  EXPECT_EQ(calls, 1);

  // This time an ad pauses the app, which closes the cover at once. The 2 s after the pause
  // outlast the wait that ran the action in the first round, so a leftover timer would show as a
  // third call.
  Open(Panel::AdLoading, {[&] { ++calls; }});
  engine->SetPaused(PauseReason::Ad, true);
  EXPECT_FALSE(IsOpen(Panel::AdLoading));
  engine->SetPaused(PauseReason::Ad, false);
  Wait(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(OffersTest, OnlyBuyingItsOwnProductClosesTheNoAdsOffer) {
  int calls = 0;
  Open(Dialog::NoAds, {1, [&] { ++calls; }});
  const ProductData other;
  EventManager::Instance().TriggerEvent(EventName::IAP_EVENT_PURCHASE_SUCCESS, &other);
  for (const bool isConfirmed : {false, true}) {
    // In the first pass this checks that the other product's purchase left the dialog open, in the
    // second that a refused store sheet did.
    ASSERT_TRUE(IsOpen(Dialog::NoAds));
    Tap("m_BuyBtn");
    Settle();
    AnswerStoreSheet(isConfirmed);
    Wait(2.5);
  }
  EXPECT_FALSE(UIManager::Instance().HasOpenDailogOrPanel());
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace sumweave
