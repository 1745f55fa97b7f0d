#include <fmt/format.h>

#include "common/flip_page_scroll_rect.h"
#include "common/templates.h"
#include "engine/ui/button.h"
#include "screens/daily/daily_challenge_ui.h"
#include "screens/daily/daily_month_item.h"
#include "screens/daily/daily_templates.h"
#include "screens/daily/stamp_ui.h"
#include "screens/daily/star_particle.h"
#include "screens/guide/guide_hand_ui.h"
#include "screens/home/tab_frame.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

using namespace Kit;

// On a month page, from its top. A taller page shares what it has beyond kTabPageHeight evenly among the room
// above the trophy's scene, between it and the calendar, between the calendar and Play, and below Play.
constexpr float kSceneShare = 1.0f / 4;
constexpr float kCalendarShare = 2.0f / 4;
constexpr float kPlayShare = 3.0f / 4;
constexpr Vec2 kSceneSize{880, 486};
// The scene's card with its frame, whose width the bar and the rule below it keep.
constexpr float kSceneCardWidth = kSceneSize.x + 24;
constexpr float kSceneTop = 30;
constexpr float kProgressTop = kSceneTop + kSceneSize.y + 30;
constexpr float kProgressHeight = 86;
constexpr float kBoxSide = 120;
// The box ends the bar inside the scene card's width.
constexpr float kBoxInset = 10;
constexpr float kBoxCentre = -kBoxInset - kBoxSide / 2;
constexpr float kWeekTop = kProgressTop + kProgressHeight + 4;
constexpr float kWeekHeight = 54;
constexpr float kGridTop = kWeekTop + kWeekHeight + 14;
constexpr float kGridWidth = 7 * DailyDayItem::Width;
constexpr Vec2 kPreviewSize{220, 116};

constexpr float kArrowSide = 88;
// Over the scene, this far inside its picture.
constexpr float kArrowInset = 22;
constexpr float kArrowX = kSceneSize.x / 2 - kArrowInset - kArrowSide / 2;
constexpr Vec2 kPlaySize{440, 136};
// Beside the sixth week, which holds no more than its Sunday and Monday, or under it on a tall page.
constexpr float kPlayTop = kGridTop + 5 * DailyDayItem::Height;

constexpr float kStampSide = 96;

// "k_week_0" is Sunday.
std::string WeekdayTerm(int weekday) { return fmt::format("k_week_{}", weekday); }

// The trophy of the month stands in a meadow, with the month on a tag above it.
void AddScene(Node& page, DailyMonthItem& view) {
  Node& card = AddCard(In(page, "Scene").Top(kSceneTop).Size(kSceneSize.x + 24, kSceneSize.y + 24));
  LowerBySpare(card, kTabPageHeight, kSceneShare);
  AddPicture(In(card).Fill(12), "scenery/daily_page");
  view.m_StampUI = &BuildStampUI(AddGroup(In(card, "Trophy").Y(-40).Size(0)));
  const ChipParts month = AddNumberChip(In(card, "Month").Top(34).Height(72), kPaper);
  view.m_MonthText = &month.label;
}

// The bar of solved days ends in the month's box, which tells what it holds when it is still shut.
void AddProgress(Node& page, DailyMonthItem& view) {
  Node& row = AddGroup(In(page, "Progress").Top(kProgressTop).Width(kSceneCardWidth).Height(kProgressHeight));
  LowerBySpare(row, kTabPageHeight, kCalendarShare);
  const BarParts bar = AddBar(In(row, "m_ProgressSlider").Left(0).Right(kBoxInset + kBoxSide / 2));
  view.m_ProgressSlider = &bar.slider;
  view.m_ProgressText = &bar.label;

  Node& box = AddGroup(In(row, "m_BoxBtn").Right(kBoxInset).Size(kBoxSide));
  view.m_BoxBtn = &MakeButton(box);
  view.m_BoxImage = &AddPicture(In(box, "m_BoxImage"), "chest/month_none");
  view.m_BoxSprites = {FindSprite("chest/month_none"), FindSprite("chest/month_passed"),
                       FindSprite("chest/month_rewarded")};
  view.m_BoxStarParticle = &BuildStarParticle(box, kBoxSide * 1.5f);

  // Its tail on the box's lid, leaning left to keep within the page.
  Node& bubble = AddBubble(In(row, "m_PreviewObj").Size(kPreviewSize.x, kPreviewSize.y).Hidden());
  bubble.SetAnchors(Anchor::kRight, Anchor::kRight).SetAnchoredPosition({kBoxCentre - 40, kBoxSide / 2 - 6});
  view.m_PreviewObj = &bubble;
  view.m_PreviewRect = &bubble;
  Node& reward = AddRow(In(bubble, "Reward"), 10);
  view.m_RewardImage = &AddPicture(In(reward, "m_RewardImage"));
  view.m_NumText = &AddInlineText(In(reward, "m_NumText"), kBigNumber.Sized(56).Colored(kInk));
}

void AddWeekdays(Node& page) {
  Node& row = AddGroup(In(page, "Weekdays").Top(kWeekTop).Size(kGridWidth, kWeekHeight));
  LowerBySpare(row, kTabPageHeight, kCalendarShare);
  for (int weekday = 0; weekday < 7; ++weekday) {
    AddText(In(row).Left(weekday * DailyDayItem::Width).Size(DailyDayItem::Width, kWeekHeight),
            kCaption.Heavy(), WeekdayTerm(weekday).c_str());
  }
  Node& divider = AddDivider(In(page).Top(kWeekTop + kWeekHeight + 4).Width(kSceneCardWidth)).GetNode();
  LowerBySpare(divider, kTabPageHeight, kCalendarShare);
}

}  // namespace

DailyDayItem& BuildDailyDayItem(Node& parent) {
  Node& root = parent.AddChild("DailyDayItem");
  root.SetAnchors(Anchor::kTopLeft, Anchor::kTopLeft).SetPivot(Anchor::kTopLeft).SetSize(DailyDayItem::Size);
  auto& view = root.Add<DailyDayItem>();
  root.Add<TouchArea>();
  view.m_Btn = &root.Add<Button>();
  Node& content = AddGroup(In(root, "m_Content"));
  view.m_Content = &content;
  view.m_CanClickObj =
      &AddPicture(In(content, "m_CanClickObj").Size(DailyDayItem::Height - 8), "ui/day_open").GetNode();
  // A solved day that is selected wears the ring behind its stamp.
  view.m_CheckedObj =
      &AddPicture(In(content, "m_CheckedObj").Size(DailyDayItem::Height - 4), "ui/day_selected").GetNode();
  view.m_CompleteImage = &AddPicture(In(content, "m_CompleteImage").Size(kStampSide), "stamp/0");
  for (int weekday = 0; weekday < 7; ++weekday) {
    view.m_CompleteSprites[weekday] = FindSprite(fmt::format("stamp/{}", weekday));
  }
  view.m_DayText =
      &AddText(In(content, "m_DayText").Size(DailyDayItem::Width, 70), kNumber.Sized(46).Heavy());
  root.SetActive(false);
  return view;
}

namespace {

void AddPlayButton(Node& page, DailyChallengeUI& view) {
  Node& holder = AddGroup(In(page, "PlayBtn").Top(kPlayTop).Size(kPlaySize.x + 40, kPlaySize.y + 30));
  LowerBySpare(holder, kTabPageHeight, kPlayShare);
  view.m_PlayBtnContent = &AddGroup(In(holder, "m_PlayBtnContent"));
  Node& button = AddGroup(In(*view.m_PlayBtnContent, "m_PlayBtn").Size(kPlaySize.x, kPlaySize.y));
  view.m_PlayBtn = &MakeButton(button);
  const Face unlocked(In(button, "m_UnlockedObj").Fill(), kCoral);
  view.m_UnlockedObj = &unlocked.node;
  view.m_PlayText = &unlocked.AddLabel(LanguageKey::k_play, "m_PlayText");
  const Face locked(In(button, "m_LockedObj").Fill().Hidden(), kGrey);
  view.m_LockedObj = &locked.node;
  locked.AddIcon("glyph/lock");
  view.m_LockedText = &locked.AddNumber("m_LockedText");

  const ChipParts passed = AddChip(In(holder, "m_PassedBtnObj").Height(96).Hidden(), kTeal.base,
                                   "glyph/check", LanguageKey::k_done);
  view.m_PassedBtnObj = &passed.node;
}

}  // namespace

DailyMonthItem& BuildDailyMonthItem(Node& parent) {
  Node& root = parent.AddChild("DailyMonthItem");
  auto& view = root.Add<DailyMonthItem>();
  AddScene(root, view);
  AddWeekdays(root);
  view.m_DayItemParent =
      &AddGroup(In(root, "m_DayItemParent").Top(kGridTop).Size(kGridWidth, 6 * DailyDayItem::Height));
  LowerBySpare(*view.m_DayItemParent, kTabPageHeight, kCalendarShare);
  view.m_DayItemTemplate = BuildDailyDayItem;
  // Last, so that the bubble lies over the days.
  AddProgress(root, view);
  root.SetActive(false);
  return view;
}

namespace {

void BuildDailyChallengeUI(Node& root) {
  auto& view = root.Add<DailyChallengeUI>();
  const TabFrameParts frame = BuildTabFrame(root);
  view.m_ProfileBtn = &frame.profileButton;
  view.m_SettingBtn = AddHeaderButton(frame.header, "m_SettingBtn", "icon/settings", 0);
  view.m_CollectionBtn = AddHeaderButton(frame.header, "m_CollectionBtn", "icon/collection", 1);
  Node& page = frame.page;
  const ViewportParts pager = AddViewport(In(page, "m_ScrollRect").Fill());
  view.m_ScrollRect = &pager.node.Add<FlipPageScrollRect>(pager.content);

  // Beside the trophy.
  const float arrowTop = kSceneTop + kSceneSize.y / 2 + 12 - kArrowSide / 2;
  const RoundButtonParts left =
      AddRoundButton(In(page, "m_LeftBtn").X(-kArrowX).Top(arrowTop).Size(kArrowSide), "glyph/previous");
  const RoundButtonParts right =
      AddRoundButton(In(page, "m_RightBtn").X(kArrowX).Top(arrowTop).Size(kArrowSide), "glyph/next");
  for (const RoundButtonParts& arrow : {left, right}) LowerBySpare(arrow.node, kTabPageHeight, kSceneShare);
  view.m_LeftBtn = left;
  view.m_RightBtn = right;
  AddPlayButton(page, view);
  view.m_GuideHandUI = &BuildGuideHandUI(root);
}

}  // namespace

void RegisterDailyTabTemplate() {
  Templates::Register(std::string(DailyChallengeUI::TemplatePath), BuildDailyChallengeUI);
}

}  // namespace sumweave
