/*
 * Builds the node trees of the profile and collection screens and their dialogs in code. Each
 * builder adds the view component to the root, lays out its nodes with the kit, and stores the
 * labels, buttons and parents in the view's public fields, which the view then uses without null
 * checks in most places. Repeated parts such as cards, tabs and months are stored as builder
 * functions, which the view calls with a parent for each item it needs. RegisterProfileTemplates
 * ties the six root builders to their UI paths.
 */
#include "screens/profile/profile_templates.h"

#include <fmt/format.h>

#include "common/templates.h"
#include "game/frame/ui_path.h"
#include "screens/battle/badge_ui.h"
#include "screens/daily/stamp_ui.h"
#include "screens/kit/kit.h"
#include "screens/profile/change_avatar_dialog.h"
#include "screens/profile/change_name_dialog.h"
#include "screens/profile/collection_panel.h"
#include "screens/profile/confirm_clear_data_dialog.h"
#include "screens/profile/profile_panel.h"

namespace sumweave {
namespace {

using namespace Kit;

// Width and height of one avatar cell.
constexpr Vec2 kAvatarItem{240, 290};
// Three rows and half of the fourth, so that the grid shows that it scrolls.
constexpr float kAvatarGridHeight = 1080;
// The card, tabs and pages of the profile use this less 40, so 936.
constexpr float kPageWidth = 976;
// Below the first year's banner of the collection that the enlarged cup opens over.
constexpr float kShowStageTop = 640;

// A figure's caption takes up to two lines at the kit's caption size, resting on the figure.
constexpr Vec2 kFigureSize{176, 150};
constexpr Type kFigureCaption = kCaption.Sized(30)
                                    .Wrapped()
                                    .With(&TextStyle::lineSpacing, 1.1f)
                                    .With(&TextStyle::alignment, Anchor::kBottom);

// A label that is a figure, and its caption above it. Captions wrap rather than shrink, so that they keep
// one size and a gap between them.
Label& AddFigure(Node& row, const Words& caption) {
  // The caption's 74 from the top and the figure's 66 resting 4 above the bottom take 144 of the
  // cell's 150, so a caption of two lines stays clear of the figure.
  Node& cell = AddGroup(In(row, "Figure").Size(kFigureSize.x, kFigureSize.y));
  AddText(In(cell, "Caption").Top(0).Height(74), kFigureCaption, caption);
  return AddText(In(cell, "Value").Bottom(4).Height(66), kNumber.Sized(46));
}

// A row of a statistics card: what it counts at the left, the figure at the right.
Label& AddStatRow(Node& card, const char* name, std::string_view glyph, const Words& words) {
  // The glyph and words come with the list row; only the figure is added here. Its label is
  // returned for the view to keep and fill, and its node takes the given name.
  Node& row = AddListRow(card, glyph, words);
  return AddText(In(row, name).Right(44).Width(260), kNumber.Sized(46).Right());
}

ChangeAvatarItem& BuildChangeAvatarItem(Node& parent) {
  Node& node = AddGroup(In(parent, "ChangeAvatarItem").Size(kAvatarItem.x, kAvatarItem.y));
  // Hangs the cell from its parent's top left, so that positions count from that corner. The size
  // is set again after the anchors and pivot have changed.
  node.SetAnchors(Anchor::kTopLeft, Anchor::kTopLeft).SetPivot(Anchor::kTopLeft).SetSize(kAvatarItem);
  auto& item = node.Add<ChangeAvatarItem>();
  // The whole cell is the button, not just the picture.
  item.m_Btn = &MakeButton(node);
  // The disc is 16 wider than the picture, which leaves a sand rim of 8 all round.
  AddCircle(In(node, "Disc").Size(228), kSand);
  item.m_AvatarImage = &AddPicture(In(node, "m_AvatarImage").Size(212));
  // Starts hidden. Ring and check are its children, so switching this one node shows or hides
  // both.
  item.m_SelectedObj = &AddGroup(In(node, "m_SelectedObj").Fill().Hidden());
  AddPicture(In(*item.m_SelectedObj, "Ring").Size(252), "ui/ring", kSky.base);
  AddPicture(In(*item.m_SelectedObj, "Check").Right(0).Bottom(20).Size(76), "stamp/done");
  return item;
}

void BuildChangeAvatarDialog(Node& root) {
  auto& view = root.Add<ChangeAvatarDialog>();
  const DialogParts dialog = BuildDialog(view, "k_change_avatar");
  view.m_CloseBtn = dialog.closeButton;
  // A width of 780 has room for three cells of 240, with 60 to spare, but not for a fourth.
  const ScrollParts grid = AddScrollArea(In(dialog.body, "Grid").Width(780).Height(kAvatarGridHeight));
  // Items go into the scrolling content, not into the area that frames it.
  view.m_AvatarParent = &grid.content;
  // Stored, not called: the dialog runs it for each item it makes.
  view.m_ItemTemplate = BuildChangeAvatarItem;
  view.m_ConfirmBtn = AddButton(In(dialog.body, "m_ConfirmBtn"), kTeal, "k_confirm");
}

void BuildChangeNameDialog(Node& root) {
  auto& view = root.Add<ChangeNameDialog>();
  const DialogParts dialog = BuildDialog(view, "k_change_name");
  view.m_CloseBtn = dialog.closeButton;
  view.m_NameInput = &AddInput(In(dialog.body, "m_NameInput").Height(120), "k_name_hint");
  // Has no words of its own; the dialog supplies the message.
  view.m_MessageText = &AddText(In(dialog.body, "m_MessageText"), kCaption);
  view.m_ConfirmBtn = AddButton(In(dialog.body, "m_ConfirmBtn"), kTeal, "k_confirm");
}

void BuildConfirmClearDataDialog(Node& root) {
  auto& view = root.Add<ConfirmClearDataDialog>();
  const DialogParts dialog = BuildDialog(view, "k_clear_data");
  // The class adds no members, so both button fields are those of ConfirmDialog.
  view.m_CloseBtn = dialog.closeButton;
  AddPicture(dialog.body, "picture/clear_data");
  AddParagraph(dialog.body, "k_clear_data_des");
  view.m_ConfirmBtn = AddButton(In(dialog.body, "m_ConfirmBtn"), kCoral, "k_reset");
}

ProfileBarItem& BuildProfileBarItem(Node& parent) {
  // Three tabs of 300 take 900 of the 924 left inside the tab well, and their height of 96 fits
  // its inner 100.
  const TabParts tab = AddRaisedTab(In(parent, "ProfileBarItem").Size(300, 96));
  auto& bar = tab.node.Add<ProfileBarItem>();
  bar.m_Btn = &tab.button;
  // Selected and unselected looks are separate nodes, each with its own label.
  // ProfileBarItem::ShowUI shows one and hides the other, and Init writes the mode's name to both.
  bar.m_SelectedObj = &tab.selected;
  bar.m_SelectedText = &tab.selectedText;
  bar.m_UnselectedObj = &tab.unselected;
  bar.m_UnselectedText = &tab.unselectedText;
  return bar;
}

ModeDataItem& BuildModeDataItem(Node& parent) {
  Node& card = AddGroup(In(parent, "ModeDataItem").Height(274));
  auto& item = card.Add<ModeDataItem>();
  item.m_BGImage = &AddCardBacking(card);
  // All four looks share one card picture, so whichever index ModeDataItem::Show works out, the
  // card looks the same. Different pictures per look need only different entries here.
  item.m_BGSprites.fill(FindSprite("ui/card"));
  item.m_TitleText =
      &AddText(In(card, "m_TitleText").Left(kCardPadding).Top(18).Size(420, 64), kHeading.Sized(48).Left());
  item.m_ResetBtn = &AddQuietButton(In(card, "m_ResetBtn").Right(24).Top(10).Size(260, 80), "k_reset");
  // Five figures of 176 with gaps of 8 take 912 of the page's 936. The row's top lies 274 - 14 -
  // 150 = 110 below the card's top, 20 under the reset button, which ends at 90.
  Node& figures = AddRow(In(card, "Figures").Bottom(14).Height(kFigureSize.y), 8);
  item.m_GameCountText = &AddFigure(figures, "k_games");
  item.m_WinCountText = &AddFigure(figures, "k_wins");
  item.m_WinRatioText = &AddFigure(figures, "k_win_rate");
  item.m_FastTimeText = &AddFigure(figures, "k_best_time");
  item.m_AverageTimeText = &AddFigure(figures, "k_average_time");
  return item;
}

// Each page fills the same area, so pages lie on top of one another and ProfilePanel must keep
// only one of them shown.
template <class Page>
Page& AddPage(Node& pages, const char* name) {
  return AddGroup(In(pages, name).Fill()).Add<Page>();
}

void BuildProfilePanel(Node& root) {
  auto& view = root.Add<ProfilePanel>();
  const PageParts page = BuildPage(view, "k_profile", "m_CloseBtn");
  view.m_CloseBtn = &page.backButton;
  Node& body = page.body;

  // The blocks are placed from the top by hand: this card ends at 8 + 250 = 258, the tabs run from
  // 292 to 404 and the pages start at 436. A change to one height means moving those below it.
  Node& identity = AddCard(In(body, "Identity").Top(8).Width(kPageWidth - 40).Height(250));
  Node& avatar = AddGroup(In(identity, "Avatar").Left(36).Size(200, 200));
  AddCircle(In(avatar, "Disc").Size(200), kSand);
  view.m_AvatarImage = &AddPicture(In(avatar, "m_AvatarImage").Size(188));
  // The negative offsets push the button a little past the avatar's lower right corner.
  view.m_ChangeAvatarBtn =
      AddRoundButton(In(avatar, "m_ChangeAvatarBtn").Right(-14).Bottom(-6).Size(84), "glyph/edit", kTeal);
  // The name stretches between the avatar, which ends at 36 + 200 = 236, and the room kept at the
  // right for the edit button.
  view.m_NameText =
      &AddText(In(identity, "m_NameText").Left(270).Right(150).Height(90), kTitle.Sized(60).Left());
  view.m_ChangeNameBtn = AddRoundButton(In(identity, "m_ChangeNameBtn").Right(36), "glyph/edit");

  Node& tabs = AddWell(In(body, "Tabs").Top(292).Width(kPageWidth - 40).Height(112));
  view.m_ModeBarParent = &AddRow(In(tabs, "m_ModeBarParent").Fill(6), 0);
  // The tabs themselves are made later, by ProfilePanel::InitModeBar, under m_ModeBarParent.
  view.m_BarTemplate = BuildProfileBarItem;

  Node& pages = AddGroup(In(body, "Pages").Top(436).Bottom(40).Width(kPageWidth - 40));
  // InitModeBar maps each mode to one of the three page pointers and hides the page at once, so
  // all three must be set here.
  view.m_CommonUI = &AddPage<AnalyticCommonUI>(pages, "m_CommonUI");
  view.m_CommonUI->m_ModeParent = &AddColumn(In(view.m_CommonUI->GetNode(), "m_ModeParent").Top(0), 22);
  // The cards are made when this page is first shown, one for each level type.
  view.m_CommonUI->m_ItemTemplate = BuildModeDataItem;

  AnalyticDailyUI& daily = *(view.m_DailyUI = &AddPage<AnalyticDailyUI>(pages, "m_DailyUI"));
  // Unlike the main page, this one has a fixed set of rows, so they are built here and ShowUI only
  // fills in their text.
  Node& dailyCard = AddCardColumn(In(daily.GetNode(), "Card").Top(0));
  daily.m_CupCountText = &AddStatRow(dailyCard, "m_CupCountText", "glyph/check", "k_trophies");
  daily.m_GameCountText = &AddStatRow(dailyCard, "m_GameCountText", "glyph/play", "k_games");
  daily.m_PerfectWinCountText =
      &AddStatRow(dailyCard, "m_PerfectWinCountText", "glyph/check", "k_perfect_wins");
  daily.m_WinRatioText = &AddStatRow(dailyCard, "m_WinRatioText", "glyph/divide", "k_win_rate");
  daily.m_FastTimeText = &AddStatRow(dailyCard, "m_FastTimeText", "glyph/timer", "k_best_time");
  daily.m_AverageTimeText = &AddStatRow(dailyCard, "m_AverageTimeText", "glyph/timer", "k_average_time");

  AnalyticBattleUI& battle = *(view.m_BattleUI = &AddPage<AnalyticBattleUI>(pages, "m_BattleUI"));
  Node& battleCard = AddCardColumn(In(battle.GetNode(), "Card").Top(0));
  battle.m_HighestLevelText = &AddStatRow(battleCard, "m_HighestLevelText", "glyph/next", "k_highest_level");
  battle.m_LongestWinStreakText =
      &AddStatRow(battleCard, "m_LongestWinStreakText", "glyph/restart", "k_best_streak");
  battle.m_GameCountText = &AddStatRow(battleCard, "m_GameCountText", "glyph/play", "k_games");
  battle.m_WinCountText = &AddStatRow(battleCard, "m_WinCountText", "glyph/check", "k_wins");
  battle.m_WinRatioText = &AddStatRow(battleCard, "m_WinRatioText", "glyph/divide", "k_win_rate");
  battle.m_FastTimeText = &AddStatRow(battleCard, "m_FastTimeText", "glyph/timer", "k_best_time");
  battle.m_AverageTimeText = &AddStatRow(battleCard, "m_AverageTimeText", "glyph/timer", "k_average_time");
}

// Gives no size or position, as ModeBarItem::Init sets both from the width of the strip.
ModeBarItem& BuildModeBarItem(Node& parent) {
  const TabParts tab = AddTab(In(parent, "ModeBarItem"));
  auto& bar = tab.node.Add<ModeBarItem>();
  bar.m_Btn = &tab.button;
  bar.m_SelectedText = &tab.selectedText;
  bar.m_UnselectedText = &tab.unselectedText;
  return bar;
}

// A cell of a year's grid, hanging from the grid's top left.
Node& AddMonthCell(Node& parent, const char* name) {
  // Must match YearItem::Interval, the step between months, or cells would overlap or stand apart.
  // YearItem::Show counts x to the right and y downwards from the grid's corner, hence the top
  // left anchors and pivot.
  constexpr Vec2 kCell{323, 324};
  Node& cell = AddGroup(In(parent, name).Size(kCell.x, kCell.y));
  return cell.SetAnchors(Anchor::kTopLeft, Anchor::kTopLeft).SetPivot(Anchor::kTopLeft).SetSize(kCell);
}

MonthCupItem& BuildMonthCupItem(Node& parent) {
  Node& cell = AddMonthCell(parent, "MonthCupItem");
  auto& item = cell.Add<MonthCupItem>();
  // The node of this button is also where the enlarged cup starts from and returns to, because
  // MonthCupItem passes on its world position. The stamp sits inside it, so the picture and the
  // touch area stay together.
  Node& cup = AddGroup(In(cell, "m_Btn").Top(10).Size(300, 240));
  item.m_Btn = &MakeButton(cup);
  item.m_StampUI = &BuildStampUI(cup);
  item.m_MonthText = &AddText(In(cell, "m_MonthText").Bottom(14).Height(56), kBody.Sized(38));
  return item;
}

BattleMonthItem& BuildBattleMonthItem(Node& parent) {
  Node& cell = AddMonthCell(parent, "BattleMonthItem");
  auto& item = cell.Add<BattleMonthItem>();
  // BattleMonthItem has no button: a season's badge is only shown, not opened.
  item.m_BadgeUI = &BuildBadgeUI(AddGroup(In(cell, "Badge").Top(0).Height(260)));
  item.m_MonthText = &AddText(In(cell, "m_MonthText").Bottom(14).Height(56), kBody.Sized(38));
  return item;
}

// Builds a year without months, for either kind of data. The block is just the banner's height and
// the grid has height 0 until YearItem::Show sets both from the number of rows.
template <class Year>
Year& BuildYearItem(Node& parent, auto monthTemplate) {
  constexpr float kHeader = 96;
  Node& block = AddGroup(In(parent, "YearItem").Size(Year::Width, kHeader));
  auto& year = block.Add<Year>();
  year.m_YearText = &AddRibbon(In(block, "m_YearText").Top(0).Width(520), kGold).label;
  Node& grid = AddGroup(In(block, "m_MonthParent").Top(kHeader).Size(Year::Width, 0));
  // Anchored and pivoted at the top, the grid grows downwards when Show gives it a height, and its
  // upper edge stays under the banner.
  year.m_MonthParent =
      &grid.SetAnchors(Anchor::kTop, Anchor::kTop).SetPivot(Anchor::kTop).SetSize({Year::Width, 0});
  year.m_MonthTemplate = monthTemplate;
  return year;
}

void BuildCollectionPanel(Node& root) {
  auto& view = root.Add<CollectionPanel>();
  const PageParts page = BuildPage(view, "k_collection", "m_CloseBtn");
  view.m_CloseBtn = &page.backButton;
  Node& body = page.body;
  // ModeBarItem widths follow from this one: InitModeBar divides the strip's 760 by its two modes,
  // giving 380 each.
  const TabStripParts strip = AddTabStrip(In(body, "m_ModeContent").Top(8).Width(760).Height(104), 2);
  view.m_ModeContent = &strip.node;
  view.m_SelectedRect = &strip.highlight;
  view.m_ModeBarParent = &strip.tabs;
  view.m_BarTemplate = BuildModeBarItem;

  const auto addPage = [&](const char* name) -> Node& {
    // Returns the scrolling content, to which the years are added. The page starts at 136, 24
    // below the strip's end at 8 + 104 = 112.
    return AddScrollColumn(In(body, name).Top(136).Bottom(0), 20).content;
  };
  view.m_YearParent = &addPage("m_DailyUIObj");
  // The content's parent is what the tabs switch on and off, so the area around the years goes
  // with them.
  view.m_DailyUIObj = view.m_YearParent->Parent();
  // Binds the month builder, since the template is called with a parent only. The written return
  // type matters: without it the lambda would return the year by value instead of the node's own
  // component.
  view.m_DailyYearTemplate = [](Node& parent) -> DailyYearItem& {
    return BuildYearItem<DailyYearItem>(parent, BuildMonthCupItem);
  };
  view.m_BattleYearParent = &addPage("m_BattleUIObj");
  view.m_BattleUIObj = view.m_BattleYearParent->Parent();
  view.m_BattleYearTemplate = [](Node& parent) -> BattleYearItem& {
    return BuildYearItem<BattleYearItem>(parent, BuildBattleMonthItem);
  };
}

void BuildCollectionShowPanel(Node& root) {
  auto& view = root.Add<CollectionShowPanel>();
  Node& body = BuildOverlay(view);
  // The cup rises to a point above the middle of this stage, which starts below the first year's banner, so
  // that the banner still says which year the cup is from.
  Node& stage = AddGroup(In(body, "Stage").Top(kShowStageTop).Bottom(0));
  // Centred at the height where the cup comes to rest. The rays are children of the stage, not of
  // m_ShowRect, so they stay still while the cup moves.
  AddRays(In(stage, "Rays").Y(CollectionShowPanel::kShowPos.y).Size(1000));
  view.m_ShowRect = &AddGroup(In(stage, "m_ShowRect").Size(852, 622));
  // Inside m_ShowRect, so that the stamp follows the tweens that move and scale that node.
  view.m_StampUI = &BuildStampUI(*view.m_ShowRect);
  // The caption under the cup: whose trophy it is.
  const float captionY = CollectionShowPanel::kShowPos.y - 410;
  // captionY is 350 - 410 = -60. The cup at rest reaches down to 350 - 622 / 2 = 39, so the
  // caption's middle lies 99 below its edge, and the line under it is at -144.
  view.m_MonthText = &AddText(In(stage, "m_MonthText").Y(captionY).Width(kContentWidth),
                              kTitle.Sized(72).Outlined(kDarkWood));
  AddText(In(stage, "Challenge").Y(captionY - 84).Width(kContentWidth), kHeading.Colored(kGold.light),
          "k_daily_challenge");
  view.m_ContinueBtn = AddButton(In(body, "m_ContinueBtn").Bottom(260), kTeal, "k_continue");
}

}  // namespace

// Must run before one of these screens is first opened. All the builders have the same signature,
// so the compiler won't notice a path paired with the wrong one.
void RegisterProfileTemplates() {
  Templates::Register(UIPath::GetPath(Dialog::ChangeAvatar), BuildChangeAvatarDialog);
  Templates::Register(UIPath::GetPath(Dialog::ChangeName), BuildChangeNameDialog);
  Templates::Register(UIPath::GetPath(Dialog::ConfirmClearData), BuildConfirmClearDataDialog);
  Templates::Register(UIPath::GetPath(Panel::Profile), BuildProfilePanel);
  Templates::Register(UIPath::GetPath(Panel::Collection), BuildCollectionPanel);
  Templates::Register(UIPath::GetPath(Panel::CollectionShow), BuildCollectionShowPanel);
}

}  // namespace sumweave
