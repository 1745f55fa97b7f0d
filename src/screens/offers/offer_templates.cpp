/*
 * Builds the node trees of the offer dialogs, the reward panels and the loading covers. Each
 * builder adds the view component to the root it is given, lays out the children, and stores those
 * that the view works with in its public pointers. The views use these pointers without a null
 * check from OnCreate on, so a builder must set each one that its view reads. Amounts and prices
 * are left blank here, and the views fill them in when they are shown.
 */
#include "screens/offers/offer_templates.h"

#include "common/templates.h"
#include "engine/core/stage.h"
#include "game/frame/localized_label.h"
#include "game/frame/ui_path.h"
#include "screens/kit/kit.h"
#include "screens/offers/currency_num_ui.h"
#include "screens/offers/loading_panels.h"
#include "screens/offers/no_ads_dialog.h"
#include "screens/offers/video_coin_dialog.h"
#include "screens/offers/video_heart_dialog.h"
#include "screens/offers/video_prop_dialog.h"
#include "screens/offers/video_reward_panel.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr float kRaysSecondsPerTurn = 10;
// As long as the purchase cover stays up by its timer, so the spinner makes about one turn.
constexpr float kSpinnerSecondsPerTurn = 1.5f;
constexpr Type kAmount = kBigNumber.Outlined(kDarkWood);

// A hollow with light in it, for a picture of what is on offer.
Node& AddShowcase(const Slot& slot) {
  Node& well = AddWell(slot);
  // The rays stay 16 short of the hollow's height: 444 in the coin dialog's hollow of 460.
  AddRays(In(well).Size(well.Height() - 16), kWhite.WithAlpha(0.8f));
  return well;
}

// The coin picture gets no sprite and the amount no text, as VideoCoinDialog::OnShow sets both.
void BuildVideoCoinDialog(Node& root) {
  auto& view = root.Add<VideoCoinDialog>();
  const DialogParts dialog = BuildDialog(view, "k_free_coins");
  view.m_CloseBtn = dialog.closeButton;
  Node& showcase = AddShowcase(In(dialog.body).Height(460));
  view.m_CoinImage = &AddPicture(In(showcase, "m_CoinImage").Y(36));
  view.m_NumText = &AddText(In(showcase, "m_NumText").Bottom(20), kAmount);
  AddParagraph(dialog.body, "k_free_coins_des");
  view.m_VideoBtn = AddVideoButton(In(dialog.body, "m_VideoBtn"), kVideoOffer, LanguageKey::k_free);
}

// What AddVideoChoice hands back: the label and the button for the dialog to keep, and the row on
// the button's face for ShrinkTogether.
struct VideoChoice {
  Label* amount;
  ButtonTouchEffect* button;
  Node* lettering;
};

// The two choices are alike, a video each, and look alike: what it brings, and what it costs.
VideoChoice AddVideoChoice(Node& row, std::string_view picture, const Words& what, std::string amountName,
                           std::string buttonName) {
  // Two columns of 372 with the row's gap of 36 take up 780 of the dialog's width.
  Node& column = AddColumn(In(row).Width(372));
  Node& showcase = AddShowcase(In(column).Height(370));
  AddPicture(In(showcase).Y(36).Width(310), picture);
  const ButtonParts button = AddVideoOfferButton(In(column, std::move(buttonName)).Size(372, 120), what);
  return {&AddText(In(showcase, std::move(amountName)).Bottom(14), kAmount), button, &button.face.Row()};
}

void BuildVideoPropDialog(Node& root) {
  auto& view = root.Add<VideoPropDialog>();
  const DialogParts dialog = BuildDialog(view, "k_need_hint");
  view.m_CloseBtn = dialog.closeButton;
  AddDialogCoinCounter(dialog.body);
  AddParagraph(dialog.body, "k_need_hint_des");
  Node& row = AddRow(dialog.body, 36);
  const VideoChoice coins =
      AddVideoChoice(row, "reward/coin_pile", "k_coins", "m_CurrencyNumText", "m_VideoCoinBtn");
  const VideoChoice hint =
      AddVideoChoice(row, "reward/hint_glow", "k_hint", "m_PropNumText", "m_VideoPropBtn");
  view.m_CurrencyNumText = coins.amount;
  view.m_VideoCoinBtn = coins.button;
  view.m_PropNumText = hint.amount;
  view.m_VideoPropBtn = hint.button;
  // Takes both rows in one call, so it has to wait until the second choice is built too.
  ShrinkTogether({coins.lettering, hint.lettering});
  view.m_PreviewCoinRect = &AddGroup(In(row, "m_PreviewCoinRect").Top(100).Size(100));
}

void BuildVideoHeartDialog(Node& root) {
  constexpr Vec2 kChoiceSize{640, 132};
  auto& view = root.Add<VideoHeartDialog>();
  const DialogParts dialog = BuildDialog(view, "k_more_tickets");
  Node& body = dialog.body;
  view.m_CloseBtn = dialog.closeButton;
  AddDialogCoinCounter(body);
  view.m_HeartImage = &AddPicture(In(AddShowcase(In(body).Height(390)), "m_HeartImage"));
  AddParagraph(body, "k_more_tickets_des");

  Node& choices = AddColumn(body, 44);
  const ButtonParts video =
      AddBlankButton(In(choices, "m_VideoBtn").Size(kChoiceSize.x, kChoiceSize.y), kVideoOffer);
  view.m_VideoBtn = video;
  // The ticket art named here and on the other button is replaced in VideoHeartDialog::OnShow,
  // which picks the sprite by heart type.
  view.m_VideoHeartImage = &video.face.AddIcon("reward/ticket_small", "m_VideoHeartImage");
  view.m_VideoToNumText = &video.face.AddNumber("m_VideoToNumText");
  video.face.AddVideoPrice();

  const ButtonParts buy = AddBlankButton(In(choices, "m_BuyBtn").Size(kChoiceSize.x, kChoiceSize.y), kTeal);
  view.m_BuyBtn = buy;
  view.m_BuyHeartImage = &buy.face.AddIcon("reward/ticket_small", "m_BuyHeartImage");
  view.m_BuyNumText = &buy.face.AddNumber("m_BuyNumText");
  const PriceParts price = buy.face.AddPrice("reward/coin_small", "m_PriceText");
  view.m_CurrencyImage = &price.icon;
  view.m_PriceText = &price.number;
  AddCoinPriceTag(price);
  // Comes last because the price, the last thing on the second button, is part of the row that is
  // fitted.
  ShrinkTogether({&video.face.Row(), &buy.face.Row()});
}

void BuildNoAdsDialog(Node& root) {
  auto& view = root.Add<NoAdsDialog>();
  const DialogParts dialog = BuildDialog(view, "k_remove_ads");
  view.m_CloseBtn = dialog.closeButton;
  AddPicture(dialog.body, "picture/no_ads");
  Node& benefits = AddCardColumn(dialog.body, 8, {28, 20, 28, 20});
  for (const char* term : {"k_remove_ads_1", "k_remove_ads_2", "k_remove_ads_3"}) {
    Node& line = AddGroup(In(benefits).Height(92));
    AddPicture(In(line).Left(0).Size(64), "stamp/done");
    // The text starts at 88, which is the 64 of the stamp and a gap of 24. It wraps, and has the
    // full 92 of the line for that.
    AddText(In(line).Left(88).Right(0).Height(92), kBody.Sized(40).Left().Wrapped(), term);
  }
  AddSpace(dialog.body, 0);
  const ButtonParts buy = AddBlankButton(In(dialog.body, "m_BuyBtn"), kCoral);
  view.m_BuyBtn = buy;
  // Empty until NoAdsDialog::OnShow writes the localized price.
  view.m_PriceText = &buy.face.AddLabel({}, "m_PriceText");
}

// Returns the place of the buttons. The panel brings in its parts by itself.
Node& FillRewardPanel(RewardPanel& view) {
  Node& body = BuildOverlay(view);
  view.ShowType = PanelShowType::None;

  // The outer group has no size and only marks the resting place, 110 above the centre. The reward
  // therefore rests at {} in its parent, which is the slot that PlayEntrance sends it to. The
  // number, 250 below the reward's centre, ends up 140 below that of the body.
  Node& reward = AddGroup(In(AddGroup(In(body).Y(110).Size(0)), "m_RewardContent").Size(400));
  view.m_RewardContent = &reward;
  KeepTurning(AddRays(In(reward, "m_LightRect").Size(760)).GetNode(), kRaysSecondsPerTurn);
  view.m_RewardImage = &AddPicture(In(reward, "m_RewardImage").Size(340));
  view.m_NumText = &AddText(In(reward, "m_NumText").Y(-250), kAmount.Sized(104));
  // Where the level-complete page has its banner, which it covers on a tall screen too: that hangs from a
  // line 0.73125 of the screen's height up.
  view.m_TitleContent = &AddRibbon(In(body, "m_TitleText").Y(560).Width(800), kTeal, "k_reward").node;
  // The title is placed from the centre, at 0.5 of the height, so to keep up with a line at
  // 0.73125 it must rise by 0.23125 of any extra height. On a screen 200 taller than the reference
  // that is 46.25. The share is negative because the helper lowers.
  LowerBySpare(*view.m_TitleContent, Stage::kReferenceSize.y, 0.5f - 0.73125f);
  return AddGroup(In(body, "m_BtnContentObj").Y(-400).Size(kScreenWidth, 0));
}

// Each button lies in a holder that appears, so that pressing it early doesn't disturb its entrance.
void BuildRewardPanel(Node& root) {
  auto& view = root.Add<RewardPanel>();
  // The holder, not the button, is what ResetPopIn and PopIn get to work on.
  view.m_ClaimContent = &AddGroup(In(FillRewardPanel(view), "m_ClaimContent"));
  view.m_ClaimBtn = AddButton(In(*view.m_ClaimContent, "m_ClaimBtn"), kCoral, "k_claim");
}

void BuildVideoRewardPanel(Node& root) {
  auto& view = root.Add<VideoRewardPanel>();
  // VideoRewardPanel gets the same reward, rays and title as the plain panel, and only its buttons
  // differ.
  Node& buttons = FillRewardPanel(view);
  view.m_BtnContentObj = &buttons;
  view.m_VideoContent = &AddGroup(In(buttons, "m_VideoContent"));
  const ButtonParts video =
      AddVideoButton(In(*view.m_VideoContent, "m_VideoBtn").Size(620, 140), kVideoOffer, "k_claim");
  view.m_VideoBtn = video;
  view.m_VideoText = &video.face.AddNumber("m_VideoText");
  // The claim button's centre lies 180 below that of the video button. Their half heights, 54 and
  // 70, leave 56 between them.
  view.m_ClaimContent = &AddGroup(In(buttons, "m_ClaimContent").Y(-180).Height(0));
  view.m_ClaimBtn = AddButton(In(*view.m_ClaimContent, "m_ClaimBtn").Size(420, 108), kCream, "k_claim");
}

// There is nothing to tap here, because the panel closes itself.
void BuildAdLoadingPanel(Node& root) {
  Node& column = AddColumn(In(BuildOverlay(root.Add<AdLoadingPanel>())).Width(kContentWidth));
  AddPicture(column, "picture/ad_break");
  AddText(column, kHeading.Colored(kWhite), "k_ad_break");
}

// A small card of its own, over the offer that was tapped, says what the wait is for.
void BuildPurchaseLoadingPanel(Node& root) {
  Node& body = BuildOverlay(root.Add<PurchaseLoadingPanel>(), kScrim);
  Node& card = AddCardColumn(In(body, "Card").Width(480), kGap, {kCardPadding, 56, kCardPadding, 48});
  card.Add<TouchArea>();
  KeepTurning(AddSpinner(In(card, "m_LoadingRect").Size(132), true), kSpinnerSecondsPerTurn);
  // The message gets the width that the card's 480 leaves between its side paddings.
  AddText(In(card, "m_MessageText").Width(480 - 2 * kCardPadding), kBody.Heavy(), "k_connecting");
}

}  // namespace

// Passes on the builders without running them. The key is the path that UIPath gives for a dialog
// or panel, so a new view needs both a builder and an entry here.
void RegisterOfferTemplates() {
  Templates::Register(UIPath::GetPath(Dialog::VideoCoin), BuildVideoCoinDialog);
  Templates::Register(UIPath::GetPath(Dialog::VideoProp), BuildVideoPropDialog);
  Templates::Register(UIPath::GetPath(Dialog::VideoHeart), BuildVideoHeartDialog);
  Templates::Register(UIPath::GetPath(Dialog::NoAds), BuildNoAdsDialog);
  Templates::Register(UIPath::GetPath(Panel::Reward), BuildRewardPanel);
  Templates::Register(UIPath::GetPath(Panel::VideoReward), BuildVideoRewardPanel);
  Templates::Register(UIPath::GetPath(Panel::AdLoading), BuildAdLoadingPanel);
  Templates::Register(UIPath::GetPath(Panel::PurchaseLoading), BuildPurchaseLoadingPanel);
}

}  // namespace sumweave
