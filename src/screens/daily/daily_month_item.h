#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "common/object_pool.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"
#include "game/daily/daily_month_data.h"
#include "screens/daily/daily_day_item.h"

namespace sumweave {

class ButtonTouchEffect;
class Image;
class Label;
class Slider;
class StampUI;
class StarParticle;
struct Sprite;

// One month of the calendar: its trophy, its progress, its box and its days.
class DailyMonthItem : public Component {
 public:
  // Six weeks: enough for a month of 31 days that begins on a Saturday.
  static constexpr int DayItemCount = 37;
  static constexpr float PreviewTime = 0.3f;

  void Init(Vec2 cellSize, DailyDayItem::CheckAction clickDayAction);
  // `index` is the page's place in the pager.
  void ShowUI(std::shared_ptr<DailyMonthData> monthData, int index,
              std::shared_ptr<DailyDayData> checkDayData);
  void HideUI() { GetNode().SetActive(false); }
  void UpdateProgressUI(int doneNum);
  void ClickDayItem(std::shared_ptr<DailyDayData> dayData);
  // The cell of the selected day, or of any day of the month.
  int GetShowIndex() const;
  DailyDayItem* GetDayItem(const DailyDayData& dayData) const;
  const std::shared_ptr<DailyMonthData>& MonthData() const { return m_MonthData; }
  bool IsRewardPreview() const { return m_IsRewardPreview; }

  // Set by the template.
  Label* m_MonthText = nullptr;
  StampUI* m_StampUI = nullptr;
  Label* m_ProgressText = nullptr;
  Slider* m_ProgressSlider = nullptr;
  ButtonTouchEffect* m_BoxBtn = nullptr;
  Image* m_BoxImage = nullptr;
  std::array<const Sprite*, 3> m_BoxSprites{};  // by DailyMonthState
  StarParticle* m_BoxStarParticle = nullptr;
  Node* m_PreviewObj = nullptr;
  Node* m_PreviewRect = nullptr;
  Image* m_RewardImage = nullptr;
  Label* m_NumText = nullptr;
  Node* m_DayItemParent = nullptr;
  ViewTemplate<DailyDayItem> m_DayItemTemplate;  // makes a cell in the parent

 private:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void InitDayItemList();
  void OnClickBoxBtn();
  void ShowRewardPreview();
  // Closes the bubble at once.
  void InitPreviewAni();
  int CellIndex(const DailyDayData& dayData) const;

  DailyDayItem::CheckAction m_ClickDayAction;
  std::shared_ptr<DailyMonthData> m_MonthData;
  int m_StartIndex = 0;
  std::shared_ptr<DailyDayData> m_CheckedDayData;
  std::vector<DailyDayItem*> m_DayItemList;
  bool m_IsRewardPreview = false;
  Sequence m_PreviewAni;
};

// Adds a page, hidden.
DailyMonthItem& BuildDailyMonthItem(Node& parent);

}  // namespace sumweave
