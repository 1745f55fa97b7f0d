#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "common/object_pool.h"
#include "game/frame/ui_base.h"
#include "puzzle/game_mode.h"
#include "screens/home/common_ui_base.h"

namespace sumweave {

class BadgeUI;
class BattleSeasonData;
class ButtonTouchEffect;
class Label;
class StampUI;
struct DailyMonthData;

// The tab of one mode's trophies.
class ModeBarItem : public CommonUIBase {
 public:
  void Init(float width, float height, float x, std::function<void(GameMode)> clickAction);
  void Show(GameMode gameMode, bool isSelected);
  Vec2 GetPos() const { return GetNode().WorldPosition(); }

  // Set by the template.
  Label* m_SelectedText = nullptr;
  Label* m_UnselectedText = nullptr;
  ButtonTouchEffect* m_Btn = nullptr;

 private:
  GameMode m_GameMode = GameMode::Daily;
  std::function<void(GameMode)> m_ClickAction;
};

// A month of the daily challenge: its cup, in colour once won, which can then be looked at closely.
class MonthCupItem : public Component {
 public:
  void Show(std::shared_ptr<DailyMonthData> monthData, Vec2 position);

  // Set by the template.
  ButtonTouchEffect* m_Btn = nullptr;
  StampUI* m_StampUI = nullptr;
  Label* m_MonthText = nullptr;

 private:
  void OnStart() override;
  void OnClickBtn();

  std::shared_ptr<DailyMonthData> m_MonthData;
};

// A battle season: the badge of the level it reached.
class BattleMonthItem : public Component {
 public:
  void Show(const std::shared_ptr<BattleSeasonData>& seasonData, Vec2 position);

  // Set by the template.
  BadgeUI* m_BadgeUI = nullptr;
  Label* m_MonthText = nullptr;
};

// One year of months, newest first, three to a row.
template <class Data, class Item>
class YearItem : public Component {
 public:
  static constexpr int ColumnCount = 3;
  static constexpr Vec2 Interval{323, 324};
  static constexpr float Width = ColumnCount * Interval.x;

  void Show(std::span<const std::shared_ptr<Data>> run);

  // Set by the template.
  Label* m_YearText = nullptr;
  Node* m_MonthParent = nullptr;
  ViewTemplate<Item> m_MonthTemplate;

 private:
  std::vector<Item*> m_MonthList;
};

using DailyYearItem = YearItem<DailyMonthData, MonthCupItem>;
using BattleYearItem = YearItem<BattleSeasonData, BattleMonthItem>;

// The trophies of the daily challenge and the badges of the battle seasons, by year. Parameter: the GameMode
// of the tab to show first.
class CollectionPanel : public UIBase {
 public:
  static constexpr std::array ModeList{GameMode::Daily, GameMode::Battle};

  // Set by the template.
  ButtonTouchEffect* m_CloseBtn = nullptr;
  Node* m_ModeContent = nullptr;
  Node* m_SelectedRect = nullptr;
  Node* m_ModeBarParent = nullptr;
  ViewTemplate<ModeBarItem> m_BarTemplate;
  Node* m_DailyUIObj = nullptr;
  Node* m_YearParent = nullptr;
  ViewTemplate<DailyYearItem> m_DailyYearTemplate;
  Node* m_BattleUIObj = nullptr;
  Node* m_BattleYearParent = nullptr;
  ViewTemplate<BattleYearItem> m_BattleYearTemplate;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnClose(Sequence* sequence) override;

  void UpdateDailyUI();
  void UpdateBattleUI();
  void InitModeBar();
  void UpdateNowMode(bool selected);
  void OnClickBar(GameMode gameMode);

  GameMode m_GameMode = GameMode::Daily;
  std::map<GameMode, ModeBarItem*> m_ModeBarDic;
  std::map<GameMode, Node*> m_ModeUIDic;
};

// One cup, enlarged from where it was tapped. Parameters: the month's date, the world position of the cup
// and its scale there.
class CollectionShowPanel : public UIBase {
 public:
  static constexpr Vec2 kShowPos{0, 350};

  // Set by the template.
  Node* m_ShowRect = nullptr;
  StampUI* m_StampUI = nullptr;
  ButtonTouchEffect* m_ContinueBtn = nullptr;
  Label* m_MonthText = nullptr;  // the caption: the month whose trophy it is

 private:
  static constexpr float kMoveTime = 0.3f;

  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnClose(Sequence* sequence) override;

  Vec2 m_StartPos;
  float m_StartScale = 1;
};

}  // namespace sumweave
