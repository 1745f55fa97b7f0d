/*
 * Builds the node trees of the rank screens and stores their parts in the public fields of the
 * view components. RegisterRankTemplates ties a builder to the path of its screen; such a builder
 * adds the view to the root first, then creates the nodes below it and fills the view's pointers.
 * FillRankRow gives the list rows and the user's own row the same content, and AddRankList sets up
 * the lists of the board and of the rank change with different row widths. Positions are worked
 * out from fixed sizes while building, and the order of the calls matters, since nodes built later
 * lie over earlier ones.
 */
#include "screens/rank/rank_templates.h"

#include <fmt/format.h>

#include "common/templates.h"
#include "common/vertical_loop_scroll_rect.h"
#include "game/frame/ui_path.h"
#include "screens/battle/badge_ui.h"
#include "screens/kit/kit.h"
#include "screens/play/rewards/box_ani.h"
#include "screens/rank/brain_start_dialog.h"
#include "screens/rank/rank_change_panel.h"
#include "screens/rank/rank_panel.h"
#include "screens/rank/rank_reward_panel.h"
#include "screens/rank/rank_tip_panel.h"
#include "screens/rank/rank_user_item.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr Vec2 kRowSize{960, 124};
constexpr float kRowSpacing = 12;
constexpr float kRisingRowWidth = 840;
// A chest's bubble opens from a point this far into the chest, so that its tail ends right above it.
constexpr float kBubbleDrop = RankRewardPreviewUI::kContentY;
constexpr float kFooterHeight = 196;
constexpr float kPodiumTop = 236;
// Six more than a card's width, so the cards at -326, 0 and 326 stand 6 apart and span 972 in all,
// within the rod's 1000.
constexpr float kPodiumStep = 326;
constexpr Vec2 kPodiumCard{320, 620};
// A banner hangs this far below its card, so that the chest at the card's foot rests on cloth, inside the
// stitching and clear of the pointed tip.
constexpr float kPennantTail = 32;
constexpr float kPodiumHeight = kPodiumCard.y + kPennantTail + 12;
// A battle badge is drawn smaller than its own scale says, so that it stands inside its score chip.
constexpr float kPodiumBadgeFit = 0.72f;
constexpr float kRowBadgeFit = 0.86f;
constexpr Color kCardWhite = Color::Hex(0xFFFEF9);
// The podium's banners, from first to third place, and the shade of each for words on it.
constexpr std::array kPodiumTones{kCoral, kSky, kPlum};

// The names count from 1 and the array from 0: "rank/medal_{}" with N = 3 puts rank/medal_1 at
// index 0.
template <size_t N>
std::array<const Sprite*, N> Sprites(std::string_view format) {
  std::array<const Sprite*, N> sprites{};
  for (size_t i = 0; i < N; ++i) sprites[i] = FindSprite(fmt::format(fmt::runtime(format), i + 1));
  return sprites;
}

// The score at the right of a row: hats, or a battle badge with its level.
// Room for a level in the words of every language beside its badge.
constexpr float kScoreChipWidth = 236;

// Hat and badge are both built at the chip's left end, the hat from 14 to 84 and the badge from 10
// to 90, so the text can start at 92 for either. Shown together they would overlap.
void AddRowScore(Node& content, RankRowBase& row) {
  Node& chip = AddPill(In(content, "Score").Right(22).Size(kScoreChipWidth, 82), kSand).GetNode();
  row.m_DoctoralHatObj = &AddGroup(In(chip, "m_DoctoralHatObj").Left(14).Size(70, 70));
  row.m_HatRect = &AddPicture(In(*row.m_DoctoralHatObj, "m_HatRect").Size(70), "reward/hat").GetNode();
  row.m_BadgeObj = &AddGroup(In(chip, "m_BadgeObj").Left(10).Size(80, 82));
  row.m_BadgeObj->SetScale(kRowBadgeFit);
  row.m_BadgeUI = &BuildBadgeUI(*row.m_BadgeObj);
  row.m_ScoreText = &AddText(In(chip, "m_ScoreText").Left(92).Right(18), kNumber.Sized(42).Right());
}

// A chest to tap for what the place wins, with the point that the bubble opens from above it.
void AddRowBox(Node& content, RankRowBase& row) {
  // Counted from the right, the score chip reaches 22 + 236 = 258, so the chest, from 274 to 378,
  // stands 16 clear of it.
  row.m_BoxObj = &AddGroup(In(content, "m_BoxObj").Right(kScoreChipWidth + 38).Size(104, 104));
  row.m_BoxBtn = &MakeButton(*row.m_BoxObj);
  row.m_CommonBoxObj = &AddPicture(In(*row.m_BoxObj, "m_CommonBoxObj").Size(92), "chest/small_0").GetNode();
  row.m_TopBoxImage = &AddPicture(In(*row.m_BoxObj, "m_TopBoxImage").Size(92));
  row.m_TopBoxSprites = Sprites<3>("chest/small_{}");
  row.m_PreviewRect = &AddGroup(In(*row.m_BoxObj, "m_PreviewRect").Top(kBubbleDrop - 6).Size(0, 0));
}

// Everything of a row but its card.
void FillRankRow(Node& content, RankRowBase& row, const Type& rankType) {
  row.m_RankText = &AddText(In(content, "m_RankText").Left(16).Size(104, 70), rankType);
  row.m_RankImage = &AddPicture(In(content, "m_RankImage").Left(26).Size(84));
  row.m_RankSprites = Sprites<3>("rank/medal_{}");
  row.m_AvatarImage = &AddPicture(In(content, "m_AvatarImage").Left(128).Size(96));

  // The name and the user's mark grow from the left, and shrink together rather than reach the chest, or the
  // score where there is no chest.
  constexpr float kWhoLeft = 244, kBoxLeft = kScoreChipWidth + 156, kScoreLeft = kScoreChipWidth + 50;
  row.m_WhoRow = &AddRow(In(content, "Who").Left(kWhoLeft), 16, Anchor::kLeft);
  row.m_NameText = &AddInlineText(In(*row.m_WhoRow, "m_NameText"), kBody.Sized(42).Heavy(), {}, 250);
  row.m_MasterImage = &AddChip(In(*row.m_WhoRow, "m_MasterImage").Height(50), kTeal.base, "", "k_you").node;
  // Two limits, with a chest and without: a row of 960 leaves 960 - 244 - 392 = 324 or 960 - 244 -
  // 286 = 430, a row of 840 leaves 204 or 310. The width is read at once, so the content must have
  // its size before this function runs.
  row.m_WhoRoom = {content.Width() - kWhoLeft - kBoxLeft, content.Width() - kWhoLeft - kScoreLeft};
  // Starts with the narrower limit, which fits with or without a chest.
  LimitWidth(*row.m_WhoRow, row.m_WhoRoom.x);
  AddRowBox(content, row);
  AddRowScore(content, row);
}

}  // namespace

Node& BuildRankUserItem(Node& parent, float width) {
  Node& cell = AddGroup(In(parent, "RankUserItem").Size(width, kRowSize.y));
  auto& row = cell.Add<RankUserItem>();
  row.m_Content = &AddGroup(In(cell, "m_Content").Fill());
  row.m_BGImage = &AddCardBacking(*row.m_Content);
  row.m_BGSprites = {FindSprite("ui/card"), FindSprite("ui/card_gold")};
  FillRankRow(*row.m_Content, row, kNumber.Sized(46).Colored(kSoftInk));
  return cell;
}

// Takes its position from the caller's slot but sets its own size on a copy, so a size given in
// the slot does not count.
RankMasterItem& BuildRankMasterItem(const Slot& slot) {
  Node& node = Slot(slot).Size(kRowSize.x, kRowSize.y).Make("m_RankMasterItem", kRowSize);
  auto& row = node.Add<RankMasterItem>();
  row.m_ToMasterBtn = &MakeButton(node);
  row.m_UserContent = &AddGroup(In(node, "m_UserContent").Fill());
  AddCardBacking(*row.m_UserContent, CardLook::Gold);
  FillRankRow(*row.m_UserContent, row, kNumber.Sized(46));
  row.m_RewardParticleObj = &AddBurst(In(node, "m_RewardParticleObj"), 200);
  return row;
}

// The root is a point without size, to be put where the bubble should open, and the bubble hangs
// from it. A panel builds one for all its chests, hidden at first.
RankRewardPreviewUI& BuildRankRewardPreviewUI(Node& parent) {
  Node& root = AddGroup(In(parent, "m_PreviewUI").Size(0, 0).Hidden());
  auto& bubble = root.Add<RankRewardPreviewUI>();
  Node& body = AddBubble(In(root, "m_Content").Size(340, 110));
  bubble.m_Content = &body;
  Node& items = AddRow(In(body, "Items").Fill(), 24);
  const auto addItem = [&](const char* name, std::string_view sprite, Label*& amount) -> Node& {
    Node& item = AddRow(In(items, name), 8);
    AddPicture(In(item, "Icon").Height(64), sprite);
    // Made a std::string because == on two char pointers would compare addresses, not letters.
    amount = &AddInlineText(In(item, std::string(name) == "m_CoinObj" ? "m_CoinNumText" : "m_HintNumText"),
                            kNumber.Sized(40));
    return item;
  };
  bubble.m_CoinObj = &addItem("m_CoinObj", "reward/coin", bubble.m_CoinNumText);
  bubble.m_HintObj = &addItem("m_HintObj", "reward/hint", bubble.m_HintNumText);
  return bubble;
}

namespace {

VerticalLoopScrollRect& AddRankList(const ViewportParts& viewport, float rowWidth) {
  // rowWidth is captured by value, as the list may call this function after AddRankList has
  // returned.
  auto& list = viewport.node.Add<VerticalLoopScrollRect>(
      viewport.content, [rowWidth](Node& parent) -> Node& { return BuildRankUserItem(parent, rowWidth); });
  list.m_Spacing = kRowSpacing;
  list.m_Top = 10;
  list.m_Bottom = 10;
  // Equal margins centre the rows: a viewport of 1000 with rows of 840 gets 80 on each side.
  list.m_Left = list.m_Right = (viewport.node.Width() - rowWidth) / 2;
  return list;
}

RankBarItem& BuildRankBarItem(Node& parent) {
  const TabParts tab = AddTab(In(parent, "RankBarItem"));
  auto& bar = tab.node.Add<RankBarItem>();
  bar.m_Btn = &tab.button;
  bar.m_SelectedText = &tab.selectedText;
  bar.m_UnselectedText = &tab.unselectedText;
  return bar;
}

RankSeasonBarItem& AddSeasonBar(Node& row, const char* name, float width, bool hasCountdown) {
  const TabParts tab = AddPillTab(In(row, name).Size(width, 70));
  auto& bar = tab.node.Add<RankSeasonBarItem>();
  bar.m_Btn = &tab.button;
  bar.m_SelectedObj = &tab.selected;
  bar.m_SelectedText = &tab.selectedText;
  bar.m_UnselectedObj = &tab.unselected;
  bar.m_UnselectedText = &tab.unselectedText;
  // The countdown lies in the selected face, so it goes when that face is hidden. It is built for
  // both bars, which keeps m_CDObj and m_CDText set even where hasCountdown is false.
  bar.m_CDObj = &AddRow(In(tab.selected, "m_CDObj").Hidden(), 8);
  AddPicture(In(*bar.m_CDObj, "Clock").Size(40), "icon/clock");
  bar.m_CDText = &AddInlineText(In(*bar.m_CDObj, "m_CDText"), kNumber.Sized(32).Colored(kGold.light));
  bar.m_CDObj->SetActive(hasCountdown);
  return bar;
}

// The place must be 1, 2 or 3, as it indexes kPodiumTones and names the ring's sprite. First place
// stands in the middle, second to its left at -326, third to its right at 326.
RankTopThreeItem& AddPodiumCard(Node& podium, int place) {
  const float x = place == 1 ? 0 : place == 2 ? -kPodiumStep : kPodiumStep;
  Node& card = AddGroup(
      In(podium, fmt::format("RankTopThreeItem{}", place)).Top(0).X(x).Size(kPodiumCard.x, kPodiumCard.y));
  auto& item = card.Add<RankTopThreeItem>();
  const Tone& tone = kPodiumTones[place - 1];
  item.m_Rect = &card;
  item.m_BGImage = &AddPicture(In(card, "m_BGImage").Left(0).Right(0).Top(0).Bottom(-kPennantTail));
  item.m_BGSprites = Sprites<3>("rank/podium_{}");

  item.m_AvatarContent = &AddGroup(In(card, "m_AvatarContent").Y(130).Size(240, 240));
  // Built before the ring and the avatar, so that the laurel lies behind them.
  if (place == 1) AddPicture(In(*item.m_AvatarContent, "Laurel").Y(-40).Size(330, 220), "rank/laurel");
  AddPicture(In(*item.m_AvatarContent, "Ring").Size(240), fmt::format("rank/ring_{}", place));
  item.m_AvatarImage = &AddPicture(In(*item.m_AvatarContent, "m_AvatarImage").Size(196));
  item.m_RankImage = &AddPicture(In(*item.m_AvatarContent, "m_RankImage").Y(128).Size(88));
  item.m_RankSprites = Sprites<3>("rank/medal_{}");

  item.m_NameText = &AddText(In(card, "m_NameText").Width(290).Height(64), kHeading.Sized(46).On(tone));
  item.m_ScoreParent = &AddGroup(In(card, "m_ScoreParent").Size(210, 72));
  Node& chip = AddPill(In(*item.m_ScoreParent, "Chip").Fill(), kCardWhite).GetNode();
  // Three forms of the score are built over one another in the chip: hats with a number, a badge
  // with a level, and a bare number. They take up the same space, so two shown at once would
  // overlap.
  item.m_DoctoralHatObj = &AddRow(In(chip, "m_DoctoralHatObj").Fill(), 10);
  AddPicture(In(*item.m_DoctoralHatObj, "Hat").Size(60), "reward/hat");
  item.m_DoctoralHatScoreText =
      &AddInlineText(In(*item.m_DoctoralHatObj, "m_DoctoralHatScoreText"), kNumber.Sized(40));
  item.m_BattleObj = &AddGroup(In(chip, "m_BattleObj").Fill());
  // A node of its own carries the fit, so the badge's own scale stays untouched and the two
  // multiply.
  Node& badgeFit = AddGroup(In(*item.m_BattleObj, "BadgeFit").Fill());
  badgeFit.SetScale(kPodiumBadgeFit);
  item.m_BadgeUI = &BuildBadgeUI(badgeFit);
  item.m_LevelText = &AddText(In(*item.m_BattleObj, "m_LevelText").Size(120, 56), kNumber.Sized(36));
  item.m_ScoreText = &AddText(In(chip, "m_ScoreText").Fill(), kNumber.Sized(40));

  item.m_BoxContent = &AddGroup(In(card, "m_BoxContent").Size(120, 110));
  item.m_BoxBtn = &MakeButton(*item.m_BoxContent);
  item.m_BoxImage = &AddPicture(In(*item.m_BoxContent, "m_BoxImage").Size(92));
  item.m_BoxSprites = Sprites<3>("chest/small_{}");
  item.m_PreviewRect = &AddGroup(In(*item.m_BoxContent, "m_PreviewRect").Top(kBubbleDrop - 4).Size(0, 0));
  return item;
}

// Stacks the board from the top: mode tabs from 8 to 112, season bars from 132 to 206, the podium
// from 236 to 900, then the list down to the footer. The list follows kPodiumTop and
// kPodiumHeight, but the tabs and bars have fixed places, so making one taller means moving what
// is below it.
void BuildRankPanel(Node& root) {
  auto& view = root.Add<RankPanel>();
  const PageParts page = BuildPage(view, "k_leaderboard");
  view.m_BackBtn = &page.backButton;
  view.m_TipBtn = AddRoundButton(In(page.header, "m_TipBtn").Right(34).Y(2), "glyph/help");
  Node& body = page.body;

  const TabStripParts strip = AddTabStrip(In(body, "m_ModeContent").Top(8).Width(920).Height(104), 2);
  view.m_ModeContent = &strip.node;
  view.m_SelectedRect = &strip.highlight;
  view.m_RankBarParent = &strip.tabs;
  view.m_RankBarTemplate = BuildRankBarItem;

  Node& seasons = AddRow(In(body, "m_SeasonBarParent").Top(132).Height(74), 20);
  view.m_BarList[0] = &AddSeasonBar(seasons, "m_TotalBar", 260, false);
  view.m_BarList[1] = &AddSeasonBar(seasons, "m_SeasonBar", 430, true);

  Node& podium = AddGroup(In(body, "m_TopThree").Top(kPodiumTop).Height(kPodiumHeight));
  // First place is built last, to lie over its neighbours; the array is filled by place, so the
  // order changes nothing there.
  for (int place : {2, 3, 1}) view.m_TopThreeItems[place - 1] = &AddPodiumCard(podium, place);
  // Built after the cards so that it covers their upper edges: it spans 222 to 248, and they start
  // at 236.
  AddPicture(In(body, "Rod").Top(kPodiumTop - 14).Size(1000, 26), "rank/rod");

  const ViewportParts list =
      AddViewport(In(body, "m_RankUserScroll").Top(kPodiumTop + kPodiumHeight - 4).Bottom(kFooterHeight + 4));
  view.m_RankUserScroll = &AddRankList(list, kRowSize.x);

  Node& footer = AddFooter(body, kFooterHeight);
  view.m_RankMasterItem = &BuildRankMasterItem(In(footer).Y(6));
  // Built last and directly in the view, outside the list, so that the bubble lies over rows,
  // podium and footer.
  view.m_PreviewUI = &BuildRankRewardPreviewUI(view.GetNode());
}

// The rules on a card, zigzagging: a picture on one side and its words on the other, and a drawn arrow from
// each rule's words towards the next one's.
void BuildRankTipPanel(Node& root) {
  constexpr float kRuleHeight = 300;
  constexpr float kWordsWidth = 430;
  auto& view = root.Add<RankTipPanel>();
  // Darker than other overlays: the rules are read over a busy board.
  Node& body = BuildOverlay(view, kDarkScrim.WithAlpha(1));
  view.m_BgImage = &view.m_DialogBackground->GetNode();
  // A tap on the card closes the panel too, as its label says.
  const DialogParts card = AddDialogFrame(body, {}, Leaving::ByChoice);
  // Without a touch area of its own the card lets a tap through to the overlay behind it.
  // AddDialogFrame has to have given the card one for this line to work.
  card.body.Get<TouchArea>()->Remove();
  view.m_CardObj = &card.body;
  view.m_TitleText = &card.title;
  constexpr std::array kHatRules{"picture/rule_hats", "picture/rule_climb", "picture/rule_chests"};
  constexpr std::array kBattleRules{"picture/rule_race", "picture/rule_climb", "picture/rule_chests"};
  for (int i = 0; i < RankTipPanel::kRules; ++i) {
    // The first rule's words are on the left.
    const float side = i % 2 == 0 ? -1 : 1;
    Node& rule = AddGroup(In(card.body, fmt::format("Rule{}", i + 1)).Height(kRuleHeight));
    view.m_RuleImages[i] =
        &AddPicture(In(rule, fmt::format("m_RuleImage{}", i + 1)).X(side * -200).Size(260));
    view.m_RuleSprites[i] = {FindSprite(kHatRules[i]), FindSprite(kBattleRules[i])};
    // For i = 0 the words span -400 to 30 and the picture 70 to 330; for i = 1 both are mirrored.
    Node& words = AddGroup(In(rule, "Words").X(side * 185).Size(kWordsWidth, kRuleHeight));
    view.m_RuleTexts[i] = &AddParagraph(In(words, fmt::format("m_RuleText{}", i + 1)).Width(kWordsWidth), {},
                                        kHeading.Sized(46).Wrapped());
    // The last rule has none after it, so there is one arrow fewer than there are rules.
    if (i + 1 == RankTipPanel::kRules) continue;
    // From below these words, bending over to the side where the next rule's words are.
    const bool bulgesLeft = side > 0;
    view.m_ArrowRects[i] =
        &AddBentArrow(In(rule, fmt::format("m_ArrowRect{}", i + 1)).X(side * 110).Y(-kRuleHeight / 2 - 10),
                      bulgesLeft, RankTipPanel::kArrowEndAngles[i], side * -35);
  }
  view.m_TapText = &AddText(In(card.body, "m_TapText").Height(60), kCaption, "k_tap_close").GetNode();
}

void BuildRankChangePanel(Node& root) {
  auto& view = root.Add<RankChangePanel>();
  Node& body = BuildOverlay(view);
  view.m_DialogBackground->SetEnable(false);
  Node& column = AddScreenColumn(body);

  Node& head = AddGroup(In(column, "Head").Top(120).Size(kContentWidth, 260));
  view.m_TitleText = &AddRibbon(In(head, "m_TitleText").Top(0).Width(860), kTeal).label;
  const ChipParts countdown = AddNumberChip(In(head, "m_CDObj").Bottom(0), kDarkWood, "icon/clock");
  view.m_CDText = &countdown.label;

  // Starts 40 below the head, which ends at 120 + 260 = 380, and stops where the continue area
  // begins.
  view.m_UICG = &AddGroup(In(column, "m_UICG").Top(420).Bottom(330));
  const ViewportParts list = AddViewport(In(*view.m_UICG, "m_RankScrollRect").Fill());
  // Narrower, so that the rising row still fits the screen while it swells.
  view.m_RankScrollRect = &AddRankList(list, kRisingRowWidth);

  // The button is the whole strip of 330, not just the words in it.
  Node& continueArea = AddGroup(In(column, "m_CloseBtn").Bottom(0).Height(330));
  view.m_CloseBtn = &MakeButton(continueArea);
  view.m_ContinueText = &AddText(In(continueArea, "m_ContinueText").Y(20).Height(90),
                                 kHeading.Colored(kWhite), "k_tap_continue")
                             .GetNode();

  view.m_HatObj = &AddGroup(In(column, "m_HatObj").Y(-60).Size(420, 420).Hidden());
  view.m_HatContent = &AddGroup(In(*view.m_HatObj, "m_HatContent").Fill());
  AddGlow(In(*view.m_HatContent, "Glow").Size(420));
  AddPicture(In(*view.m_HatContent, "Hat").Size(260), "reward/hat");
  view.m_HatNumText =
      &AddText(In(*view.m_HatContent, "m_HatNumText").Bottom(0).Height(100), kBigNumber.Outlined(kGold.dark));
  // In the body rather than the column, and built after it, so that flying hats pass over the list
  // and the title.
  view.m_HatFlyParent = &AddGroup(In(body, "m_HatFlyParent").Fill());
  view.m_FlyHatTemplate = [](Node& parent) -> Node& {
    return AddPicture(In(parent, "FlyHat").Size(90), "reward/hat").GetNode();
  };
  view.m_PreviewUI = &BuildRankRewardPreviewUI(view.GetNode());
}

void BuildRankRewardPanel(Node& root) {
  auto& view = root.Add<RankRewardPanel>();
  Node& body = BuildOverlay(view);
  view.ShowType = PanelShowType::None;
  Node& column = AddScreenColumn(body);
  const RibbonParts ribbon = AddRibbon(In(column, "m_TitleText").Y(640).Width(860), kTeal);
  view.m_TitleText = &ribbon.label;
  // TitleNode picks this over the label, so ribbon and words pop in and fade as one.
  view.m_TitleRibbon = &ribbon.node;

  // The place, between the ribbon and the chest: a medal for the first three, a gold number for the others.
  view.m_PlaceObj = &AddGroup(In(column, "m_PlaceObj").Y(430).Size(200, 160));
  AddGlow(In(*view.m_PlaceObj, "Glow").Size(260));
  view.m_PlaceMedal = &AddPicture(In(*view.m_PlaceObj, "m_PlaceMedal").Size(150));
  // ShowPlace gives a medal to as many places as there are sprites here, so a fourth sprite would
  // give one to rank 4.
  view.m_PlaceSprites = {FindSprite("rank/medal_1"), FindSprite("rank/medal_2"), FindSprite("rank/medal_3")};
  // ShowPlace hides the label's parent, so the label must stay directly inside its chip.
  view.m_PlaceText = &AddNumberChip(In(*view.m_PlaceObj, "m_PlaceText").Height(96), kGold.base).label;

  // Has no size because only its position counts: both chests stand in it, and OnShow starts the
  // rewards there.
  view.m_BoxContent = &AddGroup(In(column, "m_BoxContent").Y(150).Size(0, 0));
  // Built before the chest that opens, to lie beneath it, and with the same 380, so that the size
  // holds when one gives way to the other.
  view.m_OpenBoxAni = &BuildBoxAni(*view.m_BoxContent, 380);
  view.m_OpenBoxAni->GetNode().SetName("m_OpenBoxAni");
  view.m_BoxAni = &BuildBoxAni(*view.m_BoxContent, 380);

  view.m_RewardCG = &AddGroup(In(column, "m_RewardCG").Y(-130).Size(kContentWidth, 260));
  const auto addItem = [&](const char* name, float x, std::string_view sprite, const char* amountName,
                           Label*& amount) -> Node& {
    Node& item = AddGroup(In(*view.m_RewardCG, name).X(x).Size(300, 260));
    view.m_PropParticleObjs.push_back(&AddSparkles(In(item, "Particles").Size(300, 260)));
    AddGlow(In(item, "Glow").Y(30).Size(260));
    AddPicture(In(item, "Icon").Y(30).Size(180), sprite);
    amount = &AddText(In(item, amountName).Bottom(0).Height(80), kBigNumber.Sized(64).Outlined(kDarkWood));
    return item;
  };
  // OnCreate takes these places as the ends of the leap. At -170 and 170, with a width of 300, the
  // rewards stand 40 apart.
  view.m_HintRect = &addItem("m_HintRect", -170, "reward/hint", "m_HintNumText", view.m_HintNumText);
  view.m_CoinRect = &addItem("m_CoinRect", 170, "reward/coin_pile", "m_CoinNumText", view.m_CoinNumText);

  // Both buttons hang from here, so one switch hides them together once the user has claimed or
  // seen the video. The claim button sits 180 below the other, which leaves 180 - 70 - 54 = 56
  // between them.
  view.m_BtnContentObj = &AddGroup(In(column, "m_BtnContentObj").Y(-480).Size(kScreenWidth, 0));
  view.m_VideoContent = &AddGroup(In(*view.m_BtnContentObj, "m_VideoContent"));
  const ButtonParts video =
      AddVideoButton(In(*view.m_VideoContent, "m_VideoBtn").Size(620, 140), kVideoOffer, "k_claim");
  view.m_VideoBtn = video;
  view.m_VideoText = &video.face.AddNumber("m_VideoText");
  view.m_ClaimContent = &AddGroup(In(*view.m_BtnContentObj, "m_ClaimContent").Y(-180).Height(0));
  view.m_ClaimBtn = AddButton(In(*view.m_ClaimContent, "m_ClaimBtn").Size(420, 108), kCream, "k_claim");
  // The end of the flight: PlayFlyAni moves a reward under this point and flies it to the point's
  // origin.
  view.m_FlyContent = &AddGroup(In(column, "m_FlyContent").Top(80).Right(120).Size(0, 0));
}

void BuildBrainStartDialog(Node& root) {
  auto& view = root.Add<BrainStartDialog>();
  const DialogParts dialog = BuildDialog(view, "k_brain");
  view.m_CloseBtn = dialog.closeButton;
  AddPicture(dialog.body, "picture/hat_season");
  AddParagraph(dialog.body, "k_brain_start_des");
  view.m_CDText = &AddNumberChip(In(dialog.body, "m_CDObj"), kDarkWood, "icon/clock").label;
  view.m_StartBtn = AddButton(In(dialog.body, "m_StartBtn"), kCoral, "k_go");
}

}  // namespace

// Has to run before the first of these screens is opened, since the builders are found by path. A
// new screen needs a builder and a line here.
void RegisterRankTemplates() {
  Templates::Register(UIPath::GetPath(Panel::Rank), BuildRankPanel);
  Templates::Register(UIPath::GetPath(Panel::RankTip), BuildRankTipPanel);
  Templates::Register(UIPath::GetPath(Panel::RankChange), BuildRankChangePanel);
  Templates::Register(UIPath::GetPath(Panel::RankReward), BuildRankRewardPanel);
  Templates::Register(UIPath::GetPath(Dialog::BrainStart), BuildBrainStartDialog);
}

}  // namespace sumweave
