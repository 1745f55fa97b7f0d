/*
 * Builds the node trees of the success page and of its title banner, and hands the nodes to the
 * views that animate them. Parts that appear together share a group, and parts with their own
 * timing get separate nodes. BuildSuccessUI assembles the whole page and leaves it inactive until
 * SuccessUI::Show. BuildSuccessTitleUI takes its place and its winning text as parameters, so it
 * doesn't depend on this page.
 */
#include "screens/daily/task/complete_daily_task_ui.h"
#include "screens/kit/kit.h"
#include "screens/play/rewards/success_title_ui.h"
#include "screens/play/rewards/success_ui.h"

namespace sumweave {
namespace {

using namespace Kit;

// Shares of the screen's height, so that a taller screen spreads the page evenly.
constexpr Vec2 kTitleAnchor{0.5f, 0.73125f};
constexpr Vec2 kNextAnchor{0.5f, 0.145f};

// Starts with the success picture. The sprites are stored success first, the order in which
// SuccessTitleUI::UpdateUI indexes them.
SuccessTitleUI::Ornament AddOrnament(const Slot& slot, const char* success, const char* failure) {
  return {&AddPicture(slot, success), {FindSprite(success), FindSprite(failure)}};
}

void FillMessage(SuccessUI& view, Node& message) {
  AddCardBacking(message);
  AddFill(In(message, "Rule").Size(3, 48), kRule);
  // In the 580 wide card the time takes 16 to 278 and the level type 310 to 556, which leaves the
  // middle at 290 free for the rule.
  Node& time = AddRow(In(message).Left(16).Width(262), 12);
  AddPicture(In(time).Size(50), "icon/clock");
  view.m_TimerText = &AddInlineText(In(time, "m_TimerText"), kNumber.Sized(46), {}, 190);
  view.m_LevelTypeText = &AddText(In(message, "m_LevelTypeText").Right(24).Width(246), kBody);
}

void FillPage(SuccessUI& view, Node& page) {
  // SuccessUI fades this group as a whole, so the light, the message and the tasks appear
  // together. The banner, the title bar and the button stay outside it because they have their own
  // timing.
  view.m_MidCG = &AddGroup(In(page, "m_MidCG").Fill());
  Node& light = view.m_MidCG->AddChild("Light").Place(kTitleAnchor, {0, 200}, {});
  AddRays(In(light).Size(1060), kGold.base.WithAlpha(0.34f));
  view.m_MessageRect = &AddGroup(In(*view.m_MidCG, "m_MessageRect").Size(580, 96));
  FillMessage(view, *view.m_MessageRect);
  view.m_TaskUI = &BuildCompleteDailyTaskUI(*view.m_MidCG);

  view.m_SuccessTitleUI = &BuildSuccessTitleUI(page, kTitleAnchor, {0, 140}, "k_well_done");

  // The height of 0 is provisional: SuccessUI::Init sets the real one. With the pivot at the top,
  // the bar then grows downwards.
  view.m_TitleContent =
      &AddGroup(In(page, "m_TitleContent").Left(0).Right(0).Top(0).Height(0)).SetPivot(Anchor::kTop);
  view.m_BackBtn = AddRoundButton(In(*view.m_TitleContent, "m_BackBtn").Left(58).Y(-32), "glyph/back");

  const ButtonParts next = AddBlankButton(In(page, "m_NextBtn").Size(660, 156), kTeal);
  // Equal anchors pin the button to a point, so it keeps its size on a taller screen.
  next.node.SetAnchors(kNextAnchor, kNextAnchor);
  view.m_NextBtn = next;
  // The plate and the content are passed on separately, as PlayBtnAni grows the one before the
  // other.
  view.m_NextBGRect = &next.face.plate;
  view.m_NextTextRect = &next.face.content;
  view.m_NextText = &next.face.AddLabel({}, "m_NextText");
  next.face.AddIcon("glyph/next");
  KeepInStepWith(next.face.content, next.face.plate);
}

}  // namespace

SuccessTitleUI& BuildSuccessTitleUI(Node& parent, Vec2 anchor, Vec2 position, const char* successTerm) {
  Node& root = parent.AddChild("m_SuccessTitleUI").Place(anchor, position, {888, 240});
  auto& view = root.Add<SuccessTitleUI>();
  // Only the pointer is kept, so the text must outlive the banner, as a string literal does.
  view.m_SuccessTerm = successTerm;
  // The banner's animations move this body and leave the root in place, so anchored position zero
  // is where the banner belongs.
  Node& body = AddGroup(In(root, "m_Content").Size(root.Width(), root.Height()));
  view.m_Content = &body;

  Node& back = AddGroup(In(body, "m_BG1Rect").Fill());
  view.m_BG1Rect = &back;
  // The sprigs and the seal hang from m_BG1Rect, so a single scale or alpha there animates them as
  // one layer.
  view.m_LeftRightImages = {
      AddOrnament(In(back).At(-200, 170), "result/sprig_win_left", "result/sprig_lose_left"),
      AddOrnament(In(back).At(200, 170), "result/sprig_win", "result/sprig_lose"),
      AddOrnament(In(back).Y(190), "result/seal_win", "result/seal_lose")};
  view.m_BG2Image = AddOrnament(In(body, "m_BG2Image"), "ui/ribbon_coral", "ui/ribbon_slate");
  view.m_TextImage = &AddText(In(body, "m_TextImage").Y(38).Width(610), kBanner.On(kCoral));
  view.m_TextOutlines = {kCoral.dark, kSlate.dark};
  return view;
}

SuccessUI& BuildSuccessUI(Node& parent) {
  const auto build = [](Node& root) {
    auto& view = root.Stretch().SetActive(false).Add<SuccessUI>();
    view.m_ConfettiObj = &AddConfetti(root, "m_ConfettiObj");
    FillPage(view, AddScreenColumn(root));
  };
  return *parent.Assemble("m_SuccessUI", build).Get<SuccessUI>();
}

}  // namespace sumweave
