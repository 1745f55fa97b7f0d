#pragma once

#include <array>
#include <functional>
#include <map>

#include "common/object_pool.h"
#include "game/frame/ui_base.h"
#include "puzzle/game_mode.h"
#include "screens/home/common_ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class Image;
class Label;
struct EventInfo;
struct Sprite;

// The tab of one mode's statistics.
class ProfileBarItem : public CommonUIBase {
 public:
  void Init(GameMode gameMode, std::function<void(GameMode)> clickAction);
  void ShowUI(bool isSelected);

  // Set by the template.
  Node* m_SelectedObj = nullptr;
  Label* m_SelectedText = nullptr;
  Node* m_UnselectedObj = nullptr;
  Label* m_UnselectedText = nullptr;
  ButtonTouchEffect* m_Btn = nullptr;

 private:
  GameMode m_GameMode = GameMode::Main;
  std::function<void(GameMode)> m_ClickAction;
};

// The figures of one level type of the main modes, which can be reset.
class ModeDataItem : public Component {
 public:
  void Show(int levelType);
  void UpdateUI();

  // Set by the template.
  Image* m_BGImage = nullptr;
  std::array<const Sprite*, 4> m_BGSprites{};  // easy to expert
  Label* m_TitleText = nullptr;
  ButtonTouchEffect* m_ResetBtn = nullptr;
  Label* m_GameCountText = nullptr;
  Label* m_WinCountText = nullptr;
  Label* m_WinRatioText = nullptr;
  Label* m_FastTimeText = nullptr;
  Label* m_AverageTimeText = nullptr;

 private:
  void OnStart() override;
  void OnClickResetBtn();
  void ResetData();

  int m_LevelType = 0;
};

// The main modes' page: a row for each level type.
class AnalyticCommonUI : public TabUIBase {
 public:
  void ShowUI() override;

  // Set by the template.
  Node* m_ModeParent = nullptr;
  ViewTemplate<ModeDataItem> m_ItemTemplate;

 private:
  std::map<int, ModeDataItem*> m_ModeItemDic;
};

class AnalyticDailyUI : public TabUIBase {
 public:
  void ShowUI() override;

  // Set by the template.
  Label* m_CupCountText = nullptr;
  Label* m_GameCountText = nullptr;
  Label* m_PerfectWinCountText = nullptr;
  Label* m_WinRatioText = nullptr;
  Label* m_FastTimeText = nullptr;
  Label* m_AverageTimeText = nullptr;
};

class AnalyticBattleUI : public TabUIBase {
 public:
  void ShowUI() override;

  // Set by the template.
  Label* m_HighestLevelText = nullptr;
  Label* m_LongestWinStreakText = nullptr;
  Label* m_GameCountText = nullptr;
  Label* m_WinCountText = nullptr;
  Label* m_WinRatioText = nullptr;
  Label* m_FastTimeText = nullptr;
  Label* m_AverageTimeText = nullptr;
};

// The user's avatar and name, and a page of statistics for each mode. Parameter: the GameMode to show first.
class ProfilePanel : public UIBase {
 public:
  static constexpr std::array ModeList{GameMode::Main, GameMode::Daily, GameMode::Battle};

  // Selects the current tab again.
  void UpdateModeUI() { UpdateNowMode(true); }

  // Set by the template.
  ButtonTouchEffect* m_CloseBtn = nullptr;
  Image* m_AvatarImage = nullptr;
  ButtonTouchEffect* m_ChangeAvatarBtn = nullptr;
  Label* m_NameText = nullptr;
  ButtonTouchEffect* m_ChangeNameBtn = nullptr;
  Node* m_ModeBarParent = nullptr;
  ViewTemplate<ProfileBarItem> m_BarTemplate;
  AnalyticCommonUI* m_CommonUI = nullptr;
  AnalyticDailyUI* m_DailyUI = nullptr;
  AnalyticBattleUI* m_BattleUI = nullptr;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnShow(const BoxedList& param) override;

  void UpdatePlayerData();
  void UpdateAvatar(const EventInfo& info);
  void UpdateName(const EventInfo& info);
  void InitModeBar();
  void UpdateNowMode(bool selected);
  void OnClickBar(GameMode gameMode);

  GameMode m_GameMode = GameMode::Main;
  std::map<GameMode, ProfileBarItem*> m_ModeBarDic;
  std::map<GameMode, CommonUIBase*> m_ModeUIDic;
};

}  // namespace sumweave
