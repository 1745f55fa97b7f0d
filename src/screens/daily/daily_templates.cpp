#include "screens/daily/daily_templates.h"

#include "common/templates.h"
#include "game/frame/ui_path.h"
#include "puzzle/game_const.h"
#include "screens/daily/daily_dialogs.h"
#include "screens/daily/daily_task_dialog.h"
#include "screens/daily/stamp_ui.h"
#include "screens/daily/task/daily_task_ui.h"
#include "screens/kit/kit.h"
#include "screens/offers/currency_num_ui.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr float kCloseSide = 92;

// The task card stands on the dimmed screen by itself: it brings its own title, and its OK sits in a footer
// of its own, below a stitched rule, so that nothing of the dialog lies over the screen beneath.
void BuildDailyTaskDialog(Node& root) {
  constexpr float kFooterHeight = kButtonSize.y + 2 * kCardPadding;
  auto& view = root.Add<DailyTaskDialog>();
  Node& body = BuildOverlay(view, kScrim);
  view.ShowType = PanelShowType::Largen;
  view.CloseType = PanelCloseType::Largen;
  view.m_DialogBackground->m_ClickBgClose = true;

  view.m_DailyTaskUI = &BuildDailyTaskUI(body, kFooterHeight);
  Node& card = view.m_DailyTaskUI->GetNode();
  card.Add<TouchArea>();
  view.m_CloseBtn = AddRoundButton(
      In(card, "m_CloseBtn").Top(-kCloseSide / 3).Right(-kCloseSide / 3).Size(kCloseSide), "glyph/close");
  AddDivider(In(card).Left(kCardPadding).Right(kCardPadding).Bottom(kFooterHeight));
  view.m_OKBtn = AddButton(In(card, "m_OKBtn").Bottom(kCardPadding), kTeal, "k_ok");
}

// Three trophies in a hollow: the side ones behind, the middle one in front and a little lower.
void BuildUnlockDailyDialog(Node& root) {
  constexpr float kShowcaseHeight = 400;
  constexpr Vec2 kCupPlaces[] = {{-200, 24}, {200, 24}, {0, -14}};
  auto& view = root.Add<UnlockDailyDialog>();
  const DialogParts dialog = BuildDialog(view, LanguageKey::k_daily_challenge);
  view.m_CloseBtn = dialog.closeButton;
  Node& showcase = AddWell(In(dialog.body, "Trophies").Height(kShowcaseHeight));
  AddRays(In(showcase).Size(kShowcaseHeight - 16), kWhite.WithAlpha(0.8f));
  for (size_t i = 0; i < view.m_StampUIs.size(); ++i) {
    Node& place = AddGroup(In(showcase).At(kCupPlaces[i].x, kCupPlaces[i].y).Size(0));
    view.m_StampUIs[i] = &BuildStampUI(place);
  }
  view.m_MessageText = &AddParagraph(In(dialog.body, "m_MessageText"));
  view.m_StartBtn = AddButton(In(dialog.body, "m_StartBtn"), kCoral, LanguageKey::k_play);
}

void BuildDailyExitDialog(Node& root) {
  constexpr Vec2 kChoiceSize{340, 120};
  auto& view = root.Add<DailyExitDialog>();
  const DialogParts dialog = BuildDialog(view, "k_daily_exit");
  view.m_CloseBtn = dialog.closeButton;
  AddPicture(dialog.body, "picture/exit");
  AddParagraph(dialog.body, "k_daily_exit_des");
  Node& choices = AddRow(dialog.body, 36);
  view.m_ConfirmBtn =
      AddButton(In(choices, "m_ConfirmBtn").Size(kChoiceSize.x, kChoiceSize.y), kCream, "k_daily_leave");
  view.m_CancelBtn = AddButton(In(choices, "m_CancelBtn").Size(kChoiceSize.x, kChoiceSize.y), kTeal,
                               LanguageKey::k_continue);
}

// Left only by a choice: the coins over the dialog, and the price's colour, tell whether the first one is
// within reach. Both revives read alike, each with what it costs.
void BuildDailyFailureDialog(Node& root) {
  auto& view = root.Add<DailyFailureDialog>();
  const DialogParts dialog = BuildDialog(view, LanguageKey::k_you_lost, Leaving::ByChoice);
  Node& body = dialog.body;
  AddDialogCoinCounter(body);
  AddPicture(body, "picture/failure");
  AddParagraph(body, "k_daily_failure_des");

  // Wider than most, for the longer words of revival.
  constexpr Vec2 kReviveSize{680, kButtonSize.y};
  const ButtonParts coins =
      AddBlankButton(In(body, "m_CoinReviveBtn").Size(kReviveSize.x, kReviveSize.y), kTeal);
  view.m_CoinReviveBtn = coins;
  coins.face.AddLabel("k_daily_revive");
  const PriceParts price = coins.face.AddPrice("reward/coin_small", "m_CoinReviveText");
  view.m_CoinReviveText = &price.number;
  AddCoinPriceTag(price);
  const ButtonParts video =
      AddVideoOfferButton(In(body, "m_VideoReviveBtn").Size(kReviveSize.x, kReviveSize.y), "k_daily_revive");
  view.m_VideoReviveBtn = video;
  ShrinkTogether({&coins.face.Row(), &video.face.Row()});
  view.m_RestartBtn = &AddQuietButton(In(body, "m_RestartBtn"), "k_daily_restart");
}

void BuildLoadingPanel(Node& root) {
  auto& view = root.Add<LoadingPanel>();
  view.m_LoadingRect = &AddSpinner(In(BuildOverlay(view, kScrim), "m_LoadingRect"));
}

}  // namespace

void RegisterDailyTemplates() {
  RegisterDailyTabTemplate();
  Templates::Register(UIPath::GetPath(Dialog::DailyTask), BuildDailyTaskDialog);
  Templates::Register(UIPath::GetPath(Dialog::UnlockDaily), BuildUnlockDailyDialog);
  Templates::Register(UIPath::GetPath(Dialog::DailyExit), BuildDailyExitDialog);
  Templates::Register(UIPath::GetPath(Dialog::DailyFailure), BuildDailyFailureDialog);
  Templates::Register(UIPath::GetPath(Panel::Loading), BuildLoadingPanel);
}

}  // namespace sumweave
