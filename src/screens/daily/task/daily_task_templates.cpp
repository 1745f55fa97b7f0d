/*
 * Builds the task panel and the compact card that can stand in for it, and stores their nodes in
 * the views. The panel stacks its rows below a head with the title, the countdown, the pips and
 * the chest. The compact block holds such a panel over a card with two faces, and the views'
 * ShowUI methods decide what is visible.
 */
#include "screens/daily/task/complete_daily_task_ui.h"
#include "screens/daily/task/daily_task_item.h"
#include "screens/daily/task/daily_task_ui.h"
#include "screens/kit/kit.h"
#include "screens/play/rewards/box_ani.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr float kHeadHeight = 290;
// A title of two lines keeps clear of the head.
constexpr float kTasksTop = kHeadHeight + 12;
constexpr float kTaskHeight = 132;
constexpr float kMargin = 50;
constexpr float kPipWidth = 170;
constexpr float kPipGap = 12;
// From the head's centre.
constexpr Vec2 kChestCenter{272, 42};

DailyTaskItem& AddTaskItem(const Slot& slot) {
  Node& row = AddGroup(slot);
  auto& item = row.Add<DailyTaskItem>();
  item.m_LineObj = &AddDivider(In(row, "m_LineObj").Top(-3)).GetNode();
  // Measured from the right edge, the ring takes 84, the count runs from 96 to 266 and the title
  // stops at 270, so a long title wraps before it reaches the count.
  item.m_TitleText =
      &AddText(In(row, "m_TitleText").Left(0).Right(270).Height(110), kBody.Sized(42).Left().Wrapped());
  item.m_ProgressText = &AddText(In(row, "m_ProgressText").Right(96).Width(170), kNumber.Sized(38));
  Node& ring = AddPicture(In(row).Right(0).Size(84), "stamp/todo").GetNode();
  item.m_DoneImage = &AddPicture(In(ring, "m_DoneImage").Size(88), "stamp/done");
  return item;
}

// Returns the gold bar and not its groove, as the panel animates the bar's fill amount.
Image& AddPip(const Slot& slot) {
  Node& groove = AddPill(slot, kTeal.dark).GetNode();
  return AddPicture(In(groove, "Pip").Fill(4), "ui/bar_gold").SetSliceScale(0.78f);
}

void FillHead(DailyTaskUI& view, Node& head) {
  AddText(In(head).Left(kMargin).Top(38).Width(500), kHeading.Sized(60).On(kTeal).Left(),
          LanguageKey::k_daily_task);
  view.m_TaskCDText =
      &AddChip(In(head, "m_TaskCDText").Left(kMargin).Top(128), kTeal.dark, "icon/clock").label;
  float left = kMargin;
  // The pips start at 50, 232 and 414, and the last one ends at 584.
  for (Image*& pip : view.m_ProgressImages) {
    pip = &AddPip(In(head).Left(left).Bottom(44).Size(kPipWidth, 44));
    left += kPipWidth + kPipGap;
  }

  AddRays(In(head).At(kChestCenter.x, kChestCenter.y - 24).Size(270), kGold.light.WithAlpha(0.7f));
  // The chest stands at kBoxPos within its holder, so the holder is shifted back by as much:
  // (297.56, -141) brings the chest to (272, 42).
  const Vec2 holder = kChestCenter - DailyTaskUI::kBoxPos;
  view.m_BoxAni = &BuildBoxAni(AddGroup(In(head, "BoxHolder").At(holder.x, holder.y).Size(0)), 250);
  Node& count = AddPill(In(head).X(kChestCenter.x).Bottom(28).Size(124, 52), kTeal.dark).GetNode();
  view.m_BoxProgressText = &AddText(In(count, "m_BoxProgressText"), kNumber.Sized(34).Colored(kWhite));
}

// One face of the compact card: a picture, a message and a figure.
Label& AddNotice(Node& notice, std::string_view picture, const Words& message, std::string name,
                 std::string_view icon) {
  AddPicture(In(notice).Top(30).Height(256), picture);
  AddText(In(notice).Top(304).Left(kMargin).Right(kMargin).Height(108), kBody.Sized(42).Wrapped(), message);
  return AddChip(In(notice, std::move(name)).Bottom(34).Height(64), kSand, icon).label;
}

}  // namespace

DailyTaskUI& BuildDailyTaskUI(Node& parent, float footerHeight) {
  // The footer only lengthens the card; the rows are placed from the top and stay where they are.
  // Three rows of 132 from 302 end at 698, just within the 700 of kSize.
  const Vec2 size = DailyTaskUI::kSize + Vec2{0, footerHeight};
  Node& card = AddCard(In(parent, "m_DailyTaskUI").Size(size.x, size.y));
  auto& view = card.Add<DailyTaskUI>();
  float top = kTasksTop;
  for (DailyTaskItem*& item : view.m_TaskItems) {
    item =
        &AddTaskItem(In(card, "DailyTaskItem").Left(kMargin).Right(kMargin - 8).Top(top).Height(kTaskHeight));
    top += kTaskHeight;
  }
  FillHead(view, AddCardHead(In(card).Top(0).Height(kHeadHeight)));
  return view;
}

CompleteDailyTaskUI& BuildCompleteDailyTaskUI(Node& parent) {
  constexpr Vec2 kSize = CompleteDailyTaskUI::kCompactSize;
  Node& root = AddGroup(In(parent, "m_TaskUI").Size(kSize.x, kSize.y));
  auto& view = root.Add<CompleteDailyTaskUI>();
  view.m_DisabledObj = &AddCard(In(root, "m_DisabledObj").Fill());
  view.m_LockedObj = &AddGroup(In(*view.m_DisabledObj, "m_LockedObj").Fill());
  view.m_LockProgressText =
      &AddNotice(*view.m_LockedObj, "picture/tasks", "k_tasks_locked", "m_LockProgressText", "icon/lock");
  view.m_CompletedObj = &AddGroup(In(*view.m_DisabledObj, "m_CompletedObj").Fill());
  view.m_CompletedCDText = &AddNotice(*view.m_CompletedObj, "picture/tasks_done", "k_tasks_done",
                                      "m_CompletedCDText", "icon/clock");
  // Added after the card so that it lies over it, and without a footer, so that its size is the
  // one ShowUnlockedUI gives the root.
  view.m_DailyTaskUI = &BuildDailyTaskUI(root);
  return view;
}

}  // namespace sumweave
