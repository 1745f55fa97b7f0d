#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "common/insertion_map.h"
#include "common/object_pool.h"
#include "game/frame/ui_base.h"
#include "game/rank/i_rank_panel.h"
#include "game/rank/rank_type.h"
#include "screens/home/common_ui_base.h"

namespace sumweave {

class BadgeUI;
class ButtonTouchEffect;
class Image;
class Label;
class RankMasterItem;
class RankRewardPreviewUI;
class VerticalLoopScrollRect;
struct EventInfo;
struct RankUserData;
struct Sprite;

// The tab of one board.
class RankBarItem : public CommonUIBase {
 public:
  void Init(RankType rankType, std::function<void(RankType)> clickAction);
  void ShowUI(bool isSelected);
  RankType Type() const { return m_RankType; }

  // Set by the template.
  Label* m_SelectedText = nullptr;
  Label* m_UnselectedText = nullptr;
  ButtonTouchEffect* m_Btn = nullptr;

 private:
  std::function<void(RankType)> m_ClickAction;
  RankType m_RankType = RankType::DoctoralHat;
};

// The switch between a board's season and its all-time ranking. The season's shows the time left.
class RankSeasonBarItem : public CommonUIBase {
 public:
  void Init(bool isSeason, std::function<void(bool)> clickAction);
  void ShowUI(RankType rankType, bool isSelected);
  void HideUI() override;

  // Set by the template.
  ButtonTouchEffect* m_Btn = nullptr;
  Node* m_SelectedObj = nullptr;
  Label* m_SelectedText = nullptr;
  Node* m_UnselectedObj = nullptr;
  Label* m_UnselectedText = nullptr;
  Node* m_CDObj = nullptr;
  Label* m_CDText = nullptr;

 private:
  void UpdateCDUI();

  RankType m_RankType = RankType::DoctoralHat;
  bool m_IsSeason = false;
  bool m_IsListening = false;
  std::function<void(bool)> m_ClickAction;
};

// A card of the podium, for one of the first three places.
class RankTopThreeItem : public CommonUIBase {
 public:
  void ShowUI(std::shared_ptr<RankUserData> userData);
  void HideUI() override;

  std::function<void(const std::shared_ptr<RankUserData>&, Vec2)> m_ClickBoxAction;

  // Set by the template.
  Node* m_Rect = nullptr;
  Node* m_AvatarContent = nullptr;
  Image* m_AvatarImage = nullptr;
  Label* m_NameText = nullptr;
  Node* m_ScoreParent = nullptr;
  Node* m_BoxContent = nullptr;
  ButtonTouchEffect* m_BoxBtn = nullptr;
  Image* m_BoxImage = nullptr;
  std::array<const Sprite*, 3> m_BoxSprites{};
  Node* m_PreviewRect = nullptr;
  Node* m_DoctoralHatObj = nullptr;
  Label* m_DoctoralHatScoreText = nullptr;
  Node* m_BattleObj = nullptr;
  BadgeUI* m_BadgeUI = nullptr;
  Label* m_LevelText = nullptr;
  Label* m_ScoreText = nullptr;
  Image* m_BGImage = nullptr;
  std::array<const Sprite*, 3> m_BGSprites{};
  Image* m_RankImage = nullptr;
  std::array<const Sprite*, 3> m_RankSprites{};

 private:
  void OnStart() override;

  std::shared_ptr<RankUserData> m_UserData;
};

// The leaderboards. Parameter: the RankType to show first. It also shows the rewards of seasons that have
// ended, one after another, and then moves each board on to its new season.
class RankPanel : public UIBase, public IRankPanel {
 public:
  static constexpr std::array RankTypeList{RankType::DoctoralHat, RankType::Battle};

  // Shows the season's reward popup once the screen is open and no other is, else queues it, once a board.
  void GetRankReward(RankType rankType, int rank) override;
  // Moves the board on to its new season; without `hasCache`, also shows it and its intro.
  void UpdateNewSeason(RankType rankType, bool hasCache) override;

  // Set by the template.
  ButtonTouchEffect* m_BackBtn = nullptr;
  ButtonTouchEffect* m_TipBtn = nullptr;
  Node* m_ModeContent = nullptr;
  Node* m_SelectedRect = nullptr;
  Node* m_RankBarParent = nullptr;
  ViewTemplate<RankBarItem> m_RankBarTemplate;    // a tab as wide as the strip's share
  std::array<RankSeasonBarItem*, 2> m_BarList{};  // all-time, season
  std::array<RankTopThreeItem*, 3> m_TopThreeItems{};
  VerticalLoopScrollRect* m_RankUserScroll = nullptr;
  RankMasterItem* m_RankMasterItem = nullptr;
  RankRewardPreviewUI* m_PreviewUI = nullptr;

 private:
  static constexpr int kFirstListRank = 4;
  static constexpr int kListRows = 97;

  void OnCreate() override;
  void OnStart() override;
  void OnShow(const BoxedList& param) override;
  void OnShowOver() override;
  void OnUpdate(float deltaTime) override;
  // Only the start of a touch matters, and a touch brings a frame anyway.
  double IdleSeconds() const override;

  void Init();
  void UpdateNowMode(bool selected);
  void ShowRankUI();
  void UpdateRankUI();
  void SelectBoard(RankType rankType);
  void OnClickBar(RankType rankType);
  void OnClickSeasonBar(bool isSeason);
  void OnClickToMasterBtn();
  void OnClickBox(const std::shared_ptr<RankUserData>& row, Vec2 worldPos);
  void OnRewardClose(const EventInfo* info);
  void ShowRankReward(RankType rankType, int rank);

  RankType m_RankType = RankType::DoctoralHat;
  bool m_IsSeason = true;
  std::map<RankType, RankBarItem*> m_RankBarDic;
  int m_UserRankIndex = -1;
  bool m_IsShowOver = false;
  InsertionMap<RankType, int> m_RewardCacheDic;
};

}  // namespace sumweave
