#pragma once

#include <memory>
#include <vector>

#include "common/object_pool.h"
#include "game/frame/ui_base.h"
#include "game/rank/rank_type.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;
class RankRewardPreviewUI;
class RankUserItem;
class VerticalLoopScrollRect;
struct RankUserData;

// Shows the season's board around the user after a game: the hats just won fly into the user's row, which
// then rises to its new place, and a finished season hands over to its reward. It never changes the board.
// Parameters: the RankType, whether the user rose, whether a finished season's reward is due, and the action
// to run once the panel has closed.
class RankChangePanel : public UIBase {
 public:
  // Set by the template.
  Node* m_UICG = nullptr;
  ButtonTouchEffect* m_CloseBtn = nullptr;
  Label* m_TitleText = nullptr;
  Label* m_CDText = nullptr;
  VerticalLoopScrollRect* m_RankScrollRect = nullptr;
  RankRewardPreviewUI* m_PreviewUI = nullptr;
  Node* m_ContinueText = nullptr;
  Node* m_HatObj = nullptr;
  Node* m_HatContent = nullptr;
  Label* m_HatNumText = nullptr;
  ViewTemplate<Node> m_FlyHatTemplate;
  Node* m_HatFlyParent = nullptr;

 private:
  static constexpr float kHatFlyTime = 0.4f;
  static constexpr float kHatInterval = 0.12f;
  static constexpr float kAutoCloseWait = 1.5f;
  static constexpr int kFullBoard = 100;

  void OnCreate() override;
  void OnStart() override;
  void OnShow(const BoxedList& param) override;
  void OnShowOver() override;
  void OnCloseOver() override;
  void OnUpdate(float deltaTime) override;
  // Only the start of a touch matters, and a touch brings a frame anyway.
  double IdleSeconds() const override;

  void InitUI();
  int RowCount() const;
  bool CanAutoClose() const { return m_IsAutoContinue && !m_HasRankReward; }
  RankUserItem* GetItem(int index) const;
  void UpdateRankUserItem(Node& cell, int showIndex, int index);
  void PlayCollectHatAni();
  void PlayFlyHatAni(RankUserItem& row, int showNum);
  void PlayRankChangeAni();
  void PlayMasterUpAni(Node& cell, float waitTime, float moveTime, float downTime);
  void OnRankChangeOver();
  void ShowRankReward();
  void AutoCloseUI();
  void SetTouchable(bool isTouchable);
  void OnClickCloseBtn();
  Sequence& InitAni();

  RankType m_RankType = RankType::DoctoralHat;
  bool m_IsRankUp = false;
  bool m_HasRankReward = false;
  Action m_CloseAction;
  std::shared_ptr<RankUserData> m_UserData;
  bool m_IsAutoContinue = true;
  bool m_IsInRankUp = false;
  Sequence m_Ani;
  std::vector<Tween> m_HatAniList;
};

}  // namespace sumweave
