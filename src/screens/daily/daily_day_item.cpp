/*
 * Shows one calendar cell from a day's shared record and reports clicks on it. Init places the
 * cell once, Show fills it with a day, Hide empties it, and UpdateStateUI redraws it when the
 * selection changes. The cell does not select itself: the click goes to the callback.
 */
#include "screens/daily/daily_day_item.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/daily/daily_day_data.h"
#include "game/frame/audio_manager.h"

namespace sumweave {

void DailyDayItem::OnStart() {
  m_Btn->clicked.Connect(*this, [this] { OnClickBtn(); });
}

void DailyDayItem::Init(int index, CheckAction checkAction) {
  m_CheckAction = std::move(checkAction);
  // Index 9 is column 2 of row 1, so x is 280 and y is -110; y falls as the rows go down.
  GetNode().SetAnchoredPosition(
      {static_cast<float>(index % 7) * Width, static_cast<float>(index / 7) * -Height});
  GetNode().SetSize(Size);
}

void DailyDayItem::Show(std::shared_ptr<DailyDayData> data, bool isChecked) {
  m_Data = std::move(data);
  GetNode().SetActive(true);
  m_DayText->SetText(fmt::format("{}", m_Data->Date.Day()));
  m_Btn->SetEnabled(m_Data->State != DailyDayState::None);
  m_Content->SetScale(1);
  m_CompleteImage->SetSprite(m_CompleteSprites[m_Data->Date.DayOfWeek()]);
  UpdateStateUI(isChecked);
}

void DailyDayItem::Hide() {
  // Without data UpdateStateUI takes the state as None, so it can still be called on a hidden
  // cell.
  m_Data = nullptr;
  GetNode().SetActive(false);
}

void DailyDayItem::UpdateStateUI(bool isChecked) {
  const DailyDayState state = m_Data ? m_Data->State : DailyDayState::None;
  const bool isOpen = state == DailyDayState::Unlocked;
  // A solved day can be selected too, and then shows both the mark and the stamp. Its number
  // disappears, as DoneTextColor has an alpha of 0.
  m_CheckedObj->SetActive(state != DailyDayState::None && isChecked);
  m_CompleteImage->GetNode().SetActive(state == DailyDayState::Passed);
  m_CanClickObj->SetActive(isOpen && !isChecked);
  switch (state) {
    case DailyDayState::None: m_DayText->SetColor(LockedTextColor); break;
    case DailyDayState::Passed: m_DayText->SetColor(DoneTextColor); break;
    case DailyDayState::Unlocked: m_DayText->SetColor(isChecked ? SelectedTextColor : CommonTextColor); break;
  }
}

void DailyDayItem::OnClickBtn() {
  AudioManager::Instance().PlayClickSound();
  if (m_CheckAction) m_CheckAction(m_Data);
}

}  // namespace sumweave
