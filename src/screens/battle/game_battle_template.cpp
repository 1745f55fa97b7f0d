#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "puzzle/game_const.h"
#include "screens/battle/badge_ui_ani.h"
#include "screens/battle/battle_over_ui.h"
#include "screens/battle/battle_result_ui.h"
#include "screens/battle/game_battle_ui.h"
#include "screens/battle/season_parts.h"
#include "screens/battle/win_streak_item.h"
#include "screens/daily/daily_task_btn.h"
#include "screens/kit/kit.h"
#include "screens/play/rewards/success_title_ui.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr float kSideWidth = 360;
constexpr float kBattleAvatar = 200;
constexpr float kResultAvatar = 300;
// The light behind the count turns three of its spokes' spacing, at a turn in 12 s at first, and stands still
// by the time the count is done. Behind the result, which stays until a tap, it turns two as the crown lands:
// a turning light is filtered afresh in every frame, and the still one costs nothing.
constexpr float kCountRaysTurn = 60;
constexpr float kCountRaysSettle = 4;
constexpr float kResultRaysTurn = 40;
constexpr float kResultRaysSettle = 2;
// Long enough to see the crown land.
constexpr float kResultSparkles = 2.5f;
constexpr float kOverColumnTop = 540;
constexpr float kOverButtonsBottom = 104;
constexpr float kOverButtonsHeight = 170;
constexpr float kOverBadgeHeight = 340;
constexpr float kOverGap = 30;
// What a screen taller than 9:16 has to spare on the battle-over page goes mostly to the badge, which grows
// into it, and the rest to the gaps between the column's parts.
constexpr float kOverBadgeShare = 0.5f;
constexpr float kOverBadgeGrowth = 1.0f / GameConst::ScreenHeight;
constexpr float kOverGapShare = 0.06f;

// The avatar's slot is on the outer edge; the hearts and the bar run towards the middle.
PlayerBattleItem& AddBattleSide(Node& title, std::string name, bool isMaster) {
  const float side = isMaster ? -1 : 1;
  Node& root =
      AddGroup(In(title, std::move(name)).X(side * (kSideWidth / 2 + 10)).Size(kSideWidth, 150).Hidden());
  auto& item = root.Add<PlayerBattleItem>();
  Node& slot = AddGroup(In(root, "AvatarSlot").X(side * (kSideWidth / 2 - 56)).Size(0));
  item.m_AvatarRect = &AddGroup(In(slot, "m_AvatarRect").Size(kBattleAvatar));
  AddCircle(In(*item.m_AvatarRect).Size(kBattleAvatar + 28), kWhite);
  AddCircle(In(*item.m_AvatarRect).Size(kBattleAvatar + 10), isMaster ? kCoral.base : kSky.base);
  item.m_AvatarImage = &AddPicture(In(*item.m_AvatarRect, "m_AvatarImage").Size(kBattleAvatar));

  Node& hearts = AddRow(In(root, "Hearts").X(-side * 50).Y(28).Size(180, 56), 6);
  for (Image*& heart : item.m_HeartImages) heart = &AddPicture(In(hearts, "Heart").Size(52), "heart/full");
  item.m_HeartSprites = {FindSprite("heart/full"), FindSprite("heart/rival")};
  const BarParts bar =
      AddBar(In(root, "m_ProgressSlider").X(-side * 50).Y(-34).Size(240, 44), isMaster ? kCoral : kSky);
  item.m_ProgressSlider = &bar.slider;
  item.m_ProgressText = &bar.label;
  return item;
}

PlayerResultItem& AddResultItem(Node& parent, std::string name, bool isMaster) {
  Node& root = AddGroup(In(parent, std::move(name)).X(isMaster ? -250 : 250).Size(420, 520));
  auto& item = root.Add<PlayerResultItem>();
  item.m_Content = &AddGroup(In(root, "m_Content"));
  item.m_AvatarRect = &AddGroup(In(*item.m_Content, "m_AvatarRect").Y(60).Size(kResultAvatar));
  AddCircle(In(*item.m_AvatarRect).Size(kResultAvatar + 36), kWhite);
  AddCircle(In(*item.m_AvatarRect).Size(kResultAvatar + 14), isMaster ? kCoral.base : kSky.base);
  item.m_AvatarImage = &AddPicture(In(*item.m_AvatarRect, "m_AvatarImage").Size(kResultAvatar));
  item.m_NameRect = &AddGroup(In(*item.m_Content, "m_NameRect").Y(-170).Size(400, 90));
  item.m_NameBGGradient = &AddPill(In(*item.m_NameRect).Fill(), kWhite);
  item.m_NameText = &AddText(In(*item.m_NameRect, "m_NameText").Fill(), kHeading.Sized(48).Colored(kWhite));
  item.m_CrownRect = &AddPicture(In(*item.m_Content, "m_CrownObj").Size(180), "battle/crown").GetNode();
  return item;
}

BattleResultUI& AddResultUI(Node& parent) {
  Node& root = AddGroup(In(parent, "m_BattleResultUI").Hidden());
  auto& view = root.Add<BattleResultUI>();
  view.m_BGImage = &AddFill(In(root, "m_BGImage").Fill(-400), kScrim.WithAlpha(0.94f));
  // Light behind the two players, which comes and goes with the backdrop.
  Node& light = AddGroup(In(view.m_BGImage->GetNode(), "Light").Y(20).Size(0));
  TurnAndSettle(AddRays(In(light).Size(1100), kGold.base.WithAlpha(0.3f)).GetNode(), kResultRaysTurn,
                kResultRaysSettle);
  AddSparkles(In(light).Size(1000, 700), kGold.light, kResultSparkles);
  view.m_Btn = &root.Add<Button>();
  view.m_SuccessTitleUI = &BuildSuccessTitleUI(root, Anchor::kTop, {0, -420});
  view.m_TitleStartRect = &AddGroup(In(root, "m_TitleStartRect").Top(200).Size(0));
  Node& cards = AddGroup(In(root, "Cards").Y(-40).Size(1000, 560));

  view.m_MasterItem = &AddResultItem(cards, "m_MasterItem", true);
  view.m_EnemyItem = &AddResultItem(cards, "m_EnemyItem", false);
  view.m_VSImage = &AddPicture(In(cards, "m_VSImage").Y(60).Size(220, 190), "battle/vs");
  view.m_TapText = &AddText(In(root, "m_TapText").Bottom(260), kHeading.Colored(kWhite), "k_tap_continue");
  return view;
}

BattleOverUI& AddOverUI(Node& parent) {
  Node& root = AddGroup(In(parent, "m_BattleOverUI").Hidden());
  auto& view = root.Add<BattleOverUI>();
  Node& title = AddGroup(In(root, "m_TitleContent").Top(0).Height(GameConst::TitleHeight));
  title.SetPivot(Anchor::kTop);
  view.m_TitleContent = &title;
  // On the page, not on a strip of table: it keeps clear of the page's edges, as on the level's own result.
  view.m_BackBtn = AddRoundButton(In(title, "m_BackBtn").Left(58).Y(-32), "glyph/back");
  view.m_SuccessTitleUI = &BuildSuccessTitleUI(root, Anchor::kTop, {0, -400});

  // The column sits in the middle of the room between the banner and the buttons, and a tall screen shares
  // its spare height out among the column's parts rather than leaving it in one band.
  const float spare = SpareHeight();
  Node& middle =
      AddGroup(In(root, "Middle").Top(kOverColumnTop).Bottom(kOverButtonsBottom + kOverButtonsHeight));
  Node& column = AddColumn(In(middle, "Column").Width(900), kOverGap + spare * kOverGapShare);
  Node& badge = AddGroup(In(column, "Badge").Size(500, kOverBadgeHeight + spare * kOverBadgeShare));
  Node& grown = AddGroup(In(badge, "Grown").Size(0));
  grown.SetScale(1 + spare * kOverBadgeGrowth);
  view.m_BadgeUIAni = &BuildBadgeUIAni(grown);
  view.m_BadgeUIAni->GetNode().SetScale(0.8f);

  const SeasonParts::LevelBarParts bar = SeasonParts::AddLevelBar(In(column, "m_LevelProgressRect"));
  view.m_LevelProgressRect = &bar.node;
  view.m_LevelProgressSlider = &bar.slider;
  view.m_LevelProgressText = &bar.text;
  view.m_TargetLevelText = &bar.targetLevel;
  const SeasonParts::CountParts counts = SeasonParts::AddCounts(In(column, "m_MessageRect"));
  view.m_MessageRect = &counts.node;
  view.m_WinNumText = &counts.winNum;
  view.m_LostNumText = &counts.lostNum;

  Node& streak = AddCardColumn(In(column, "m_WinStreakRect"), 12, {30, 24, 30, 28});
  view.m_WinStreakRect = &streak;
  Node& head = AddGroup(In(streak, "Head").Height(196));
  AddText(In(head).Left(0).Top(0).Width(400).Height(60), kHeading.Sized(44).Left(), "k_win_streak");
  view.m_WinStreakTipBtn =
      AddRoundButton(In(head, "m_WinStreakTipBtn").Right(0).Top(0).Size(84), "glyph/help");
  view.m_WSLevelUI = &BuildWinStreakLevelUI(AddGroup(In(head, "Level").Y(-30).Size(0)));
  view.m_WinStreakParent = &AddRow(In(streak, "m_WinStreakParent").Height(100), 4);

  Node& buttons = AddRow(In(root, "Buttons").Bottom(kOverButtonsBottom).Height(kOverButtonsHeight), 30);
  view.m_HomeBtnCG = &AddGroup(In(buttons, "m_HomeBtnCG").Size(300, 150));
  view.m_HomeRect = &AddGroup(In(*view.m_HomeBtnCG, "m_HomeRect"));
  view.m_HomeBtn = AddIconButton(In(*view.m_HomeRect, "m_HomeBtn").Size(280, 140), kCream, "icon/home");
  view.m_StartBtnCG = &AddGroup(In(buttons, "m_StartBtnCG").Size(560, 150));
  view.m_StartBGRect = &AddGroup(In(*view.m_StartBtnCG, "m_StartBGRect"));
  const ButtonParts again = AddBlankButton(In(*view.m_StartBGRect, "m_StartBtn").Size(540, 140), kCoral);
  view.m_StartBtn = again;
  view.m_StartTextRect = &again.face.content;
  again.face.AddLabel(LanguageKey::k_play);
  const PriceParts price = again.face.AddPrice("reward/ticket_small", "m_HeartSpendText");
  view.m_StartHeartImage = &price.icon;
  view.m_HeartSpendText = &price.number;
  // Level with the back button, so that its countdown clears the banner's tail.
  view.m_DailyTaskBtn = &BuildDailyTaskBtn(root, Anchor::kTopRight, {-110, -196});
  return view;
}

}  // namespace

GameBattleUI& BuildGameBattleUI(Node& parent) {
  Node& root = AddGroup(In(parent, "m_GameBattleUI").Hidden());
  auto& view = root.Add<GameBattleUI>();
  // Like the game screen's title, it hangs from its top edge.
  Node& title = AddGroup(In(root, "m_TitleObj").Top(0).Height(GameConst::TitleHeight).Hidden());
  title.SetPivot(Anchor::kTop);
  view.m_TitleObj = &title;
  view.m_TitleContent = &AddGroup(In(title, "m_TitleContent"));
  view.m_MasterBattleItem = &AddBattleSide(*view.m_TitleContent, "m_MasterBattleItem", true);
  view.m_EnemyBattleItem = &AddBattleSide(*view.m_TitleContent, "m_EnemyBattleItem", false);

  Node& countdown = AddGroup(In(root, "m_StartCDObj").Hidden());
  view.m_StartCDObj = &countdown;
  view.m_StartBGCG = &AddFill(In(countdown, "m_StartBGCG").Fill(-400), kScrim).GetNode();
  countdown.Add<TouchArea>();
  // The count stands on a plum seal in a burst of light.
  TurnAndSettle(AddRays(In(countdown, "Rays").Size(900), kGold.light.WithAlpha(0.45f)).GetNode(),
                kCountRaysTurn, kCountRaysSettle);
  AddCircle(In(countdown, "Seal").Size(392), kWhite);
  AddCircle(In(countdown, "SealFace").Size(368), kPlum.base);
  AddCircle(In(countdown, "SealRing").Size(312), kPlum.light.WithAlpha(0.35f));
  view.m_StartCDText =
      &AddText(In(countdown, "m_StartCDText").Size(340, 260), kBanner.Sized(200).Outlined(kPlum.dark));

  view.m_BattleResultUI = &AddResultUI(root);
  view.m_BattleOverUI = &AddOverUI(root);
  return view;
}

}  // namespace sumweave
