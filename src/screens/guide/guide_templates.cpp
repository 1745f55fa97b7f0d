/*
 * Lays out the tutorial's screen and its skip dialog in code, and registers both builders under
 * the paths of their scene and dialog. Each builder adds the view component and fills in the
 * pointers that the view uses unchecked. The order in which nodes are added matters as well as
 * their sorting, since it decides what the mask covers and what stands over it.
 */
#include "screens/guide/guide_templates.h"

#include "common/templates.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_path.h"
#include "puzzle/game_const.h"
#include "screens/guide/guide_board.h"
#include "screens/guide/guide_hand_ui.h"
#include "screens/guide/guide_scene_ui.h"
#include "screens/guide/guide_success_ui.h"
#include "screens/guide/skip_tutorial_dialog.h"
#include "screens/kit/kit.h"
#include "screens/play/rewards/success_title_ui.h"

namespace sumweave {

using namespace Kit;

namespace {

// A cell or tile that is pointed at lies between the mask and the hand.
constexpr Sorting kAboveMask{.order = 1};
// Higher than kAboveMask, so the hand also covers the title, the words and a raised cell or tile.
constexpr Sorting kAboveTarget{.order = 7};

void AddTitle(Node& column, GuideSceneUI& view) {
  Node& title =
      AddGroup(In(column, "m_TitleObj").Top(0).Height(GameConst::TitleHeight)).SetSorting(kAboveMask);
  view.m_TitleObj = &title;
  AddText(In(title, "m_TitleText").Y(3).Width(440), kTitle.Sized(62).Outlined(kDarkWood), "k_tutorial");
  view.m_SkipBtn = AddButton(In(title, "m_SkipBtn").Right(34).Y(8).Size(270, 92), kCream, "k_skip");
}

void AddBoard(Node& column, GuideSceneUI& view) {
  Node& area = AddGroup(In(column, "m_BoardUIObj").Y(-70).Size(kBoardWidth, 1500));
  view.m_BoardUIObj = &area;

  Node& words = AddGroup(In(area, "Message").Top(0).Height(300)).SetSorting(kAboveMask);
  view.m_MessageObj = &words;
  const ChipParts step = AddNumberChip(In(words, "Step").Top(0).Height(68), kTeal.base);
  view.m_StepText = &step.label;
  step.label.GetNode().SetName("m_StepText");
  view.m_MessageText = &AddParagraph(In(words, "m_MessageText").Top(92).Size(880, 190), {}, kHeading);

  // The words take the top 300 units, so starting at 320 leaves a gap of 20 below them.
  auto& board = AddGroup(In(area, "m_BoardRegion").Fill().Top(320)).Add<GuideBoard>();
  view.m_BoardRegion = &board;
  // The cloth ends a gap above the tray, which is built on the board itself and takes the strip
  // below.
  Node& cloth = AddGroup(In(board.GetNode(), "Cloth").Fill().Bottom(GameConst::NumRegionHeight_2 + kGap));
  BuildLinen(cloth);
  // GuideBoard follows both pointers without a null check, so they must be set before the scene
  // initialises it.
  board.m_CellGrid = &BuildCellGrid(cloth);
  board.m_NumRegion = &BuildNumRegion(board.GetNode());
}

GuideSuccessUI& AddSuccessPage(Node& root) {
  Node& page = AddGroup(In(root, "m_SuccessUI").Fill());
  auto& view = page.Add<GuideSuccessUI>();
  // The banner, the words and the crossing that they promise spread over the page, and a tall one's extra
  // height goes between them.
  const float spare = SpareHeight();
  Node& lettering = AddGroup(In(page, "m_SuccessImage").Y(330 + 0.25f * spare).Size(kScreenWidth, 900));
  view.m_SuccessImage = &lettering;
  AddRays(In(lettering).Y(150).Size(900));
  BuildSuccessTitleUI(lettering, Anchor::kCenter, {0, 60}, "k_well_done").ShowBattleUI(true);
  AddParagraph(In(lettering).Y(-190).Size(820, 200), "k_guide_done", kHeading);
  // Its position counts from the lettering, which rises too. With 200 to spare the lettering moves
  // from 330 to 380 and the emblem from -540 to -580 within it, so on the page it goes only from
  // -210 to -200, while its size grows from 400 to 460.
  AddPicture(In(lettering, "Crossing").Y(-540 - 0.2f * spare).Size(400 + 0.3f * spare), "logo/emblem");

  // Moves down as the page gets taller: with 200 to spare it sits at -690 and not -600.
  const ButtonParts next =
      AddBlankButton(In(page, "m_NewGameBtn").Y(-600 - 0.45f * spare).Size(660, 156), kCoral);
  view.m_NewGameBtn = next;
  view.m_NewGameBGRect = &next.face.plate;
  view.m_NewGameTextRect = &next.face.content;
  view.m_NewGameText = &next.face.AddLabel({}, "m_NewGameText");
  KeepInStepWith(next.face.content, next.face.plate);
  view.m_CompleteParticle = &AddConfetti(page, "m_CompleteParticle");
  return view;
}

void BuildGuideSceneUI(Node& root) {
  auto& view = root.Stretch().Add<GuideSceneUI>();
  Node& column = AddScreenColumn(AddSafeArea(root));
  AddBoard(column, view);
  // Hung from the root and not from the column, so it darkens the areas outside the safe area too.
  // It comes after the board, which it therefore covers.
  view.m_MaskObj = &AddFill(In(root, "m_MaskObj").Fill(), kScrim).GetNode();
  // Makes the mask take the touches that land on it, leaving only what is raised above it within
  // reach.
  view.m_MaskObj->Add<TouchArea>();
  AddTitle(column, view);
  view.m_GuideHandUI = &BuildGuideHandUI(root);
  view.m_GuideHandUI->GetNode().SetSorting(kAboveTarget);
  // The page has no sorting of its own, so the title and the words would show over it; GuideOver
  // switches those off first.
  view.m_SuccessUI = &AddSuccessPage(root);
}

void BuildSkipTutorialDialog(Node& root) {
  auto& view = root.Add<SkipTutorialDialog>();
  const DialogParts dialog = BuildDialog(view, "k_tutorial");
  view.m_CloseBtn = dialog.closeButton;
  AddPicture(dialog.body, "picture/skip");
  AddParagraph(dialog.body, "k_skip_tutorial_des");
  view.m_ConfirmBtn = AddButton(In(dialog.body, "m_ConfirmBtn"), kTeal, "k_skip");
}

}  // namespace

void RegisterGuideTemplates() {
  Templates::Register(SceneController::GetPath(GameScene::Guide), BuildGuideSceneUI);
  Templates::Register(UIPath::GetPath(Dialog::SkipTutorial), BuildSkipTutorialDialog);
}

}  // namespace sumweave
