/*
 * Builds the contents of three battle dialogs and registers each builder under the path of its
 * dialog. A builder adds the view component, lets BuildDialog make the frame, fills the body piece
 * by piece and stores in the view the parts it works with. Rows of steps and the coin price are
 * left without content here.
 */
#include "common/templates.h"
#include "engine/ui/image.h"
#include "game/frame/ui_path.h"
#include "screens/battle/battle_dialogs.h"
#include "screens/battle/battle_templates.h"
#include "screens/kit/kit.h"
#include "screens/offers/currency_num_ui.h"

namespace sumweave {
namespace {

using namespace Kit;

// The five steps of a streak, inside a card of a dialog.
constexpr float kStepsWidth = 660;

void BuildBattleExitDialog(Node& root) {
  auto& view = root.Add<BattleExitDialog>();
  const DialogParts dialog = BuildDialog(view, "k_leave_battle");
  view.m_CloseBtn = dialog.closeButton;
  AddParagraph(dialog.body, "k_leave_battle_des");
  Node& steps = AddCardColumn(In(dialog.body, "Steps"), 12, {24, 20, 24, 24});
  AddText(In(steps).Height(56), kHeading.Sized(40), "k_win_streak");
  Node& row = AddRow(In(steps).Height(100), 4);
  view.m_LeftParent = &AddRow(In(row, "m_LeftParent").Height(100), 4);
  view.m_RightParent = &AddRow(In(row, "m_RightParent").Height(100), 4);
  // The limit is on the outer row, so the left and right steps count together against the width of
  // the card.
  LimitWidth(row, kStepsWidth);
  // Side by side, the two choices read at one size, however long either translation is.
  Node& buttons = AddRow(In(dialog.body, "Buttons").Height(132), 28);
  const ButtonParts leave = AddButton(In(buttons, "m_ConfirmBtn").Size(370, 124), kCream, "k_leave");
  const ButtonParts keep = AddButton(In(buttons, "m_CancelBtn").Size(370, 124), kTeal, "k_keep_playing");
  // Confirming means leaving and cancelling means playing on, so the handlers of these two must
  // not be swapped.
  view.m_ConfirmBtn = leave;
  view.m_CancelBtn = keep;
  ShareTextSize(buttons, {leave.label, keep.label});
}

void BuildBattleKeepWinStreakDialog(Node& root) {
  auto& view = root.Add<BattleKeepWinStreakDialog>();
  // Lower than the middle, so that the coins stand clear of the result's ribbon high on the page behind.
  constexpr float kBelowRibbon = 120;
  // The view gets no close button from this frame, only the coin, video and give-up buttons added
  // below.
  const DialogParts dialog = BuildDialog(view, "k_keep_streak", Leaving::ByChoice);
  AddDialogCoinCounter(dialog.body);
  // The shift is relative to the position that BuildDialog gave the body. The y axis points up, so
  // subtracting lowers it.
  dialog.body.SetAnchoredPosition(dialog.body.AnchoredPosition() - Vec2{0, kBelowRibbon});
  AddPicture(In(dialog.body).Height(240), "picture/rule_streak");
  AddParagraph(dialog.body, "k_keep_streak_des");
  Node& steps = AddCard(In(dialog.body, "Steps").Height(130));
  view.m_WinStreakParent = &AddRow(In(steps, "m_WinStreakParent").Height(100), 4);
  LimitWidth(*view.m_WinStreakParent, kStepsWidth);
  const ButtonParts coins = AddBlankButton(In(dialog.body, "m_CoinKeepBtn").Size(600, 128), kTeal);
  view.m_CoinKeepBtn = coins;
  coins.face.AddLabel("k_keep");
  const PriceParts price = coins.face.AddPrice("reward/coin_small", "m_CurrencyNumText");
  // The view keeps the icon and the number, since no amount is given to AddPrice here.
  view.m_CurrencyImage = &price.icon;
  view.m_CurrencyNumText = &price.number;
  AddCoinPriceTag(price);
  const ButtonParts video = AddVideoOfferButton(In(dialog.body, "m_VideoKeepBtn").Size(600, 128), "k_keep");
  view.m_VideoKeepBtn = video;
  ShrinkTogether({&coins.face.Row(), &video.face.Row()});
  view.m_GiveUpBtn = &AddQuietButton(In(dialog.body, "m_GiveUpBtn"), "k_give_up");
}

void BuildUnlockBattleDialog(Node& root) {
  auto& view = root.Add<UnlockBattleDialog>();
  const DialogParts dialog = BuildDialog(view, LanguageKey::k_battle);
  view.m_CloseBtn = dialog.closeButton;
  AddPicture(In(dialog.body).Height(380), "picture/unlock_battle");
  // No text key is given, unlike the paragraphs of the other two dialogs, so the message has to be
  // set through the view.
  view.m_MessageText = &AddParagraph(In(dialog.body, "m_MessageText"));
  view.m_GoBtn = AddButton(In(dialog.body, "m_GoBtn"), kCoral, LanguageKey::k_go);
}

}  // namespace

void RegisterBattleDialogTemplates() {
  // The builders are in the unnamed namespace and can be reached only from here, so a new one
  // needs its own line.
  Templates::Register(UIPath::GetPath(Dialog::BattleExit), BuildBattleExitDialog);
  Templates::Register(UIPath::GetPath(Dialog::BattleKeepWinStreak), BuildBattleKeepWinStreakDialog);
  Templates::Register(UIPath::GetPath(Dialog::UnlockBattle), BuildUnlockBattleDialog);
}

}  // namespace sumweave
