/*
 * Fills one calendar page from a month's data and handles taps on its days and its reward box.
 * Init must run before ShowUI, because it makes the fixed set of cells that ShowUI then fills or
 * hides for each month. A tap on a day goes through ClickDayItem, which moves the selection and
 * then tells the owner through the callback given to Init. The box either claims the month's
 * reward or toggles a bubble that previews it, depending on the month's state.
 */
#include "screens/daily/daily_month_item.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/economy/reward_center.h"
#include "game/frame/asset_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/placement.h"
#include "screens/daily/stamp_ui.h"
#include "screens/daily/star_particle.h"

namespace sumweave {

void DailyMonthItem::OnStart() {
  m_BoxBtn->AddListener([this] { OnClickBoxBtn(); });
}

void DailyMonthItem::Init(Vec2 cellSize, DailyDayItem::CheckAction clickDayAction) {
  m_ClickDayAction = std::move(clickDayAction);
  GetNode().SetSize(cellSize);
  InitDayItemList();
  const RewardData& reward = RewardCenter::DailyMonthRewardData;
  m_RewardImage->SetSprite(AssetManager::Instance().GetRewardSprite(reward.Type, 1)).SetNativeSize();
  m_NumText->SetText(fmt::format("×{}", reward.Num));
}

void DailyMonthItem::InitDayItemList() {
  m_DayItemList.clear();
  for (int index = 0; index < DayItemCount; ++index) {
    DailyDayItem& item = m_DayItemTemplate(*m_DayItemParent);
    // Cells start hidden, and ShowUI decides which of them the month needs.
    item.Hide();
    item.Init(index, [this](std::shared_ptr<DailyDayData> dayData) { ClickDayItem(std::move(dayData)); });
    m_DayItemList.push_back(&item);
  }
}

void DailyMonthItem::ShowUI(std::shared_ptr<DailyMonthData> monthData, int index,
                            std::shared_ptr<DailyDayData> checkDayData) {
  m_MonthData = std::move(monthData);
  // The number of blank cells before the 1st. Both ShowUI and CellIndex build on it, so it must be
  // set before any cell is looked up.
  m_StartIndex = m_MonthData->GetStartIndex();
  m_CheckedDayData = std::move(checkDayData);
  GetNode().SetActive(true);
  // A page can be shown again for another month, so a bubble left open or half animated is put
  // away first.
  InitPreviewAni();
  GetNode().SetAnchoredPosition({GetNode().Width() * static_cast<float>(index), 0});
  UpdateProgressUI(m_MonthData->GetDoneNum());
  m_MonthText->SetText(fmt::format("{:02}-{}", m_MonthData->Date.Month(), m_MonthData->Date.Year()));
  m_StampUI->Show(*m_MonthData, StampUI::kOnMonthPage);

  const int dayCount = static_cast<int>(m_MonthData->DayList.size());
  for (int cell = 0; cell < DayItemCount; ++cell) {
    DailyDayItem& item = *m_DayItemList[cell];
    // Zero-based place in DayList, negative before the 1st. With a start index of 3, cell 3 gives
    // 0, the 1st; in a month of 31 days cell 33 gives 30, the last, and cells 34 to 36 are hidden.
    const int day = cell - m_StartIndex;
    if (day < 0 || day >= dayCount) {
      item.Hide();
      continue;
    }
    const auto& dayData = m_MonthData->DayList[day];
    // Days are matched by date, so the selection may be a different object from the one in
    // DayList.
    item.Show(dayData, m_CheckedDayData && dayData->Date == m_CheckedDayData->Date);
  }
}

void DailyMonthItem::UpdateProgressUI(int doneNum) {
  const int dayCount = static_cast<int>(m_MonthData->DayList.size());
  m_ProgressSlider->SetMaxValue(static_cast<float>(dayCount));
  m_ProgressSlider->SetValue(static_cast<float>(doneNum));
  // "0/31", but "07/31".
  m_ProgressText->SetText(doneNum == 0 ? fmt::format("0/{:02}", dayCount)
                                       : fmt::format("{:02}/{:02}", doneNum, dayCount));
  const DailyMonthState state = m_MonthData->MonthState;
  // The state serves as the index, so m_BoxSprites must keep the order of DailyMonthState.
  m_BoxImage->SetSprite(m_BoxSprites[static_cast<int>(state)]).SetNativeSize();
  m_BoxBtn->SetEnable(state != DailyMonthState::Rewarded, true);
  if (state == DailyMonthState::Passed) {
    m_BoxStarParticle->Show(true);
  } else {
    m_BoxStarParticle->Hide();
  }
}

int DailyMonthItem::CellIndex(const DailyDayData& dayData) const {
  // The inverse of the sum in ShowUI: with a start index of 3, the 1st is in cell 1 + 3 - 1 = 3.
  return dayData.Date.Day() + m_StartIndex - 1;
}

int DailyMonthItem::GetShowIndex() const { return m_CheckedDayData ? CellIndex(*m_CheckedDayData) : -1; }

DailyDayItem* DailyMonthItem::GetDayItem(const DailyDayData& dayData) const {
  // CellIndex looks only at the day of the month, so without this check a date from another month
  // would land on a cell of this one.
  if (!m_MonthData || !m_MonthData->IsInMonth(dayData.Date)) return nullptr;
  const int cell = CellIndex(dayData);
  return cell >= 0 && cell < DayItemCount ? m_DayItemList[cell] : nullptr;
}

void DailyMonthItem::ClickDayItem(std::shared_ptr<DailyDayData> dayData) {
  if (!dayData) return;
  if (m_CheckedDayData) {
    // The old cell is cleared before the new one is marked, so tapping the selected day again
    // leaves it selected. A selection from another month has no cell here and is skipped.
    if (DailyDayItem* old = GetDayItem(*m_CheckedDayData)) old->UpdateStateUI(false);
  }
  m_CheckedDayData = dayData;
  if (DailyDayItem* item = GetDayItem(*dayData)) item->UpdateStateUI(true);
  if (m_ClickDayAction) m_ClickDayAction(std::move(dayData));
}

void DailyMonthItem::OnClickBoxBtn() {
  switch (m_MonthData->MonthState) {
    case DailyMonthState::Rewarded: return;
    case DailyMonthState::None: return ShowRewardPreview();
    case DailyMonthState::Passed: break;
  }
  DailyChallengeManager::Instance().GainMonthReward(*m_MonthData);
  // The state is read again after the claim, so the picture follows what GainMonthReward left in
  // the month.
  m_BoxImage->SetSprite(m_BoxSprites[static_cast<int>(m_MonthData->MonthState)]).SetNativeSize();
  m_BoxBtn->SetEnable(false, true);
  AudioManager::Instance().PlayAudioEffect("treasure_open");
  UIManager::Instance().ShowUI(
      Panel::VideoReward,
      {Placement::Rewarded::DailyMonthReward, HintFrom::kMonthVideo, m_BoxImage->GetNode().WorldPosition()});
}

void DailyMonthItem::ShowRewardPreview() {
  // Taps during the 0.3 second animation are ignored, so the flag cannot flip against a running
  // tween.
  if (m_PreviewAni.IsActive()) return;
  m_IsRewardPreview = !m_IsRewardPreview;
  // OnUpdate is needed only to catch the press that closes the bubble, so updating follows the
  // flag.
  SetUpdating(m_IsRewardPreview);
  m_PreviewObj->SetActive(true);
  m_PreviewAni.Restart(*this);
  if (m_IsRewardPreview) {
    m_PreviewRect->SetScale(0);
    m_PreviewAni.Append(TweenScale(*m_PreviewRect, 1, PreviewTime).SetEase(Ease::OutBack));
  } else {
    m_PreviewAni.Append(TweenScale(*m_PreviewRect, 0, PreviewTime).SetEase(Ease::InBack))
        .AppendCallback([this] { m_PreviewObj->SetActive(false); });
  }
}

void DailyMonthItem::InitPreviewAni() {
  // Killed before the bubble is reset, so that a running tween does not go on changing its scale.
  m_PreviewAni.Kill();
  m_IsRewardPreview = false;
  SetUpdating(false);
  m_PreviewRect->SetScale(0);
  m_PreviewObj->SetActive(false);
}

// While the bubble is open, a press anywhere puts it away.
void DailyMonthItem::OnUpdate(float /*deltaTime*/) {
  if (m_IsRewardPreview && Input::Get().WasPressedThisFrame()) ShowRewardPreview();
}

}  // namespace sumweave
