#pragma once

#include <memory>

#include "common/date_time.h"
#include "game/daily/daily_challenge_manager.h"
#include "screens/home/mode_ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class DailyMonthItem;
class FlipPageScrollRect;
class GuideHandUI;
class Label;

// The Daily tab of the Home scene: the calendar of the daily challenge, a month to a page, and the way into
// the day picked on it.
class DailyChallengeUI : public ModeUIBase {
 public:
  // The Home scene builds the tab from this template.
  static constexpr char TemplatePath[] = "HomeUI/DailyChallengeUI";

  using ModeUIBase::InitUI;
  void InitUI(HomeBarType homeType) override;
  void ShowUI() override;
  void HideUI() override;
  void OnShowOver() override;
  void TipPlayBtn(bool isShow) override;
  void UpdatePlayBtnState();
  void UpdateMonthUI();
  void ClickDayItem(std::shared_ptr<DailyDayData> dayData);

  int ShowIndex() const { return m_ShowIndex; }
  const std::shared_ptr<DailyDayData>& CheckedDayData() const { return m_CheckedDayData; }

  // Set by the template.
  ButtonTouchEffect* m_ProfileBtn = nullptr;
  ButtonTouchEffect* m_CollectionBtn = nullptr;
  ButtonTouchEffect* m_SettingBtn = nullptr;
  ButtonTouchEffect* m_LeftBtn = nullptr;
  ButtonTouchEffect* m_RightBtn = nullptr;
  FlipPageScrollRect* m_ScrollRect = nullptr;
  ButtonTouchEffect* m_PlayBtn = nullptr;
  Node* m_LockedObj = nullptr;
  Label* m_LockedText = nullptr;
  Node* m_UnlockedObj = nullptr;
  Label* m_PlayText = nullptr;
  Node* m_PassedBtnObj = nullptr;
  GuideHandUI* m_GuideHandUI = nullptr;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  // Rebuilds the months and the selection from the calendar.
  void ShowCalendar();
  // Picks the page and the day that the tab opens on.
  void ChooseShowMonth();
  DailyMonthItem& MonthItem(Node& page) const;

  void OnItemCreate(Node& page, Vec2 size);
  void OnItemShow(bool isInit, Node& page, int index);
  void OnUpdateNow(Node& page, int index);

  void OnClickProfileBtn();
  void OnClickCollectionBtn();
  void OnClickSettingBtn();
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void OnClickPlayBtn();

  DateTime m_EnterDate;
  std::shared_ptr<DailyDayData> m_EnterDayData;
  DailyChallengeManager::Months m_MonthDataList;
  int m_ShowIndex = 0;
  std::shared_ptr<DailyMonthData> m_MonthData;
  std::shared_ptr<DailyDayData> m_CheckedDayData;
};

}  // namespace sumweave
