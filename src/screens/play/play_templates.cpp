/*
 * Builds the node tree of the game screen in code and registers the builder under the scene's
 * path. Each step adds one part of the screen and stores pointers to it in the GameSceneUI, or in
 * its BoardRegion, which work with them from then on. The steps depend on one another: the board
 * must exist before the numbers, the guide hand and the resume overlay, and the overlay before the
 * rewards. Parts that are added later to the same parent lie above the earlier ones.
 */
#include "screens/play/play_templates.h"

#include "common/screen_adapter.h"
#include "common/templates.h"
#include "game/frame/scene_controller.h"
#include "puzzle/game_const.h"
#include "screens/battle/game_battle_ui.h"
#include "screens/guide/guide_hand_ui.h"
#include "screens/kit/kit.h"
#include "screens/offers/currency_num_ui.h"
#include "screens/play/bars/message_ui.h"
#include "screens/play/bars/prop_region.h"
#include "screens/play/board/board_region.h"
#include "screens/play/game_scene_ui.h"
#include "screens/play/rewards/appraisal_ui.h"
#include "screens/play/rewards/coin_reward_ui.h"
#include "screens/play/rewards/success_ui.h"

namespace sumweave {

using namespace Kit;

namespace {

// From the top of the board's area, which begins on the book's cover.
constexpr float kMessageTop = 36;
// The cloth, the resume plate and the rewards all start here, so the three cover the same area and
// leave the message bar free.
constexpr float kLinenTop = kMessageTop + kMessageBarHeight;
// The table, where the book ends under the band that a banner may cover.
constexpr Color kBannerBand = Color::Hex(0xB87A47);

// A holder that the screen's layout places from the top or the bottom edge.
Node& AddHolder(Node& parent, std::string name, Vec2 edge, float width = kScreenWidth) {
  // The edge is both pivot and anchor, and the height starts at 0, so only the width is settled
  // here and the contents hang from the edge.
  return parent.AddChild(std::move(name)).SetPivot(edge).Place(edge, {}, {width, 0});
}

void AddTitle(Node& safeArea, GameSceneUI& view) {
  Node& title = AddHolder(safeArea, "m_TitleContent", Anchor::kTop);
  view.m_TitleContent = &title;
  view.m_BackBtn = AddRoundButton(In(title, "m_BackBtn").Left(34).Y(7), "glyph/back");
  view.m_RestartBtn = AddRoundButton(In(title, "m_RestartBtn").Left(158).Y(7), "glyph/restart");
  view.m_TitleText = &AddText(In(title, "m_TitleText").Y(3).Width(420), kTitle.Sized(62).Outlined(kDarkWood));
  // The counter is placed by its centre, so half its width is added to the margin of 34 that the
  // back button has on the left. A counter 200 wide would sit at -134.
  view.m_CurrencyNumUI = &BuildCurrencyNumBtn(title, Anchor::kRight, {-34 - kCoinCounterSize.x / 2, 3});
}

void AddBoard(Node& safeArea, GameSceneUI& view) {
  view.m_BoardContent = &AddHolder(safeArea, "m_BoardContent", Anchor::kTop);
  Node& area = AddHolder(*view.m_BoardContent, "m_BoardRegion", Anchor::kTop, kBoardWidth);
  // The component sits on the inner node, which has the board's width, while the holder around it
  // spans the screen.
  auto& board = area.Add<BoardRegion>();
  view.m_BoardRegion = &board;
  board.m_BoardRect = &area;
  view.m_MessageUI = &BuildMessageUI(AddGroup(In(area, "Bar").Fill().Top(kMessageTop)));

  // The linen goes in before the grid, so that the cells lie on top of it.
  Node& cloth = AddGroup(In(area, "Cloth").Fill().Top(kLinenTop));
  board.m_BookCG = &BuildLinen(cloth);
  board.m_CellGrid = &BuildCellGrid(cloth);
}

// Any tap on the paused board resumes.
void AddResumeOverlay(Node& safeArea, GameSceneUI& view) {
  // The overlay has a holder of its own beside the board's, with an inner area of the same width,
  // so that the plate can line up with the cloth.
  view.m_ResumeContent = &AddHolder(safeArea, "m_ResumeContent", Anchor::kTop);
  Node& area = AddHolder(*view.m_ResumeContent, "m_ResumeRect", Anchor::kTop, kBoardWidth);
  view.m_BoardRegion->m_ResumeRect = &area;

  // Hidden until UpdatePauseState finds the board paused with no dialog open.
  Node& button =
      AddPlate(In(area, "m_ResumeBtn").Fill().Top(kLinenTop).Hidden(), kPaper.WithAlpha(0.72f), 36).GetNode();
  view.m_ResumeBtn = &button.Add<Button>();
  AddText(In(button).Y(120).Width(800), kBanner.Outlined(kTeal.dark), "k_paused");
  // This only looks like a button. The press is taken by the Button on the whole plate around it.
  const Face face(In(button).Y(-70).Size(520, 140), kCoral);
  face.AddIcon("glyph/play");
  face.AddLabel(LanguageKey::k_continue);
}

void AddBanner(Node& safeArea, GameSceneUI& view) {
  // The real width of the UI is used instead of kScreenWidth, so that the band reaches both sides
  // on a wider screen.
  const float width = ScreenAdapter::GetUISize().x;
  view.m_BannerContent = &AddHolder(safeArea, "m_BannerContent", Anchor::kBottom, width);
  view.m_BannerMaskRect = &AddHolder(*view.m_BannerContent, "m_BannerMaskRect", Anchor::kTop, width);
  view.m_BannerMaskRect->Add<Image>(kBannerBand);
  // Without a banner the band shows the foot of the page: its edges, the cover and the table.
  AddPicture(In(*view.m_BannerMaskRect, "PageFoot").Top(0).Left(0).Right(0).Height(GameConst::BannerHeight),
             "book/page_foot");
}

void AddTestTools(Node& safeArea, GameSceneUI& view) {
  Node& tools = AddRow(In(safeArea, "m_ZCheatObj").Bottom(GameConst::BannerHeight - 70).Hidden());
  view.m_ZCheatObj = &tools;
  view.m_ZLevelDataText = &AddInlineText(In(tools, "m_ZLevelDataText"), kCaption);
  view.m_QuickSuccessBtn = AddIconButton(In(tools, "m_QuickSuccessBtn").Size(130, 60), kSky, "glyph/check");
  // The mask hangs from the screen's root and not from the tools' row, so it fills the whole
  // screen. DOQuickSuccess shows it while the hints are being placed, and its TouchArea keeps
  // touches from the board meanwhile.
  view.m_QuickSuccessMaskObj = &AddGroup(In(view.GetNode(), "m_QuickSuccessMaskObj").Fill().Hidden());
  view.m_QuickSuccessMaskObj->Add<TouchArea>();
}

void BuildGameSceneUI(Node& root) {
  auto& view = root.Stretch().Add<GameSceneUI>();
  Node& safeArea = AddSafeArea(root);
  AddBanner(safeArea, view);
  AddBoard(safeArea, view);
  view.m_NumContent = &AddHolder(safeArea, "m_NumContent", Anchor::kBottom);
  // Needs AddBoard to have run, as do the guide hand and the resume overlay below: they write
  // through m_BoardRegion.
  view.m_BoardRegion->m_NumRegion = &BuildNumRegion(*view.m_NumContent);
  view.m_PropContent = &AddHolder(safeArea, "m_PropContent", Anchor::kBottom);
  view.m_PropRegion = &BuildPropRegion(*view.m_PropContent);
  view.m_BoardRegion->m_GuideHandUI = &BuildGuideHandUI(safeArea);
  AddResumeOverlay(safeArea, view);

  // Added to the root, so the confetti is not confined to the safe area.
  view.m_CompleteParticle = &AddConfetti(root, "m_CompleteParticle");
  // The rewards share the resume overlay's area but not its plate, so they can show while the
  // plate stays hidden.
  Node& overBoard = AddGroup(In(*view.m_BoardRegion->m_ResumeRect, "Rewards").Fill().Top(kLinenTop));
  view.m_AppraisalUI = &BuildAppraisalUI(overBoard, {0, -60});
  view.m_CoinRewardUI = &BuildCoinRewardUI(overBoard, {0, 170});
  AddTitle(safeArea, view);
  // The closing page and the battle display come after the title, and so lie above it.
  view.m_SuccessUI = &BuildSuccessUI(safeArea);
  view.m_GameBattleUI = &BuildGameBattleUI(safeArea);
  AddTestTools(safeArea, view);
}

}  // namespace

void RegisterPlayTemplates() {
  // Only the builder is handed over here; no node is made yet.
  Templates::Register(SceneController::GetPath(GameScene::Game), BuildGameSceneUI);
}

}  // namespace sumweave
