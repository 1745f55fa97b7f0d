#pragma once

#include <memory>

#include "common/date_time.h"
#include "common/event_manager.h"
#include "screens/home/mode_ui_base.h"

namespace sumweave {

class BadgeUI;
class BattleSeasonData;
class ButtonTouchEffect;
class GuideHandUI;
class HeartNumBtn;
class Image;
class Label;
class Slider;

// The Battle tab of the Home scene: this month's season, and the way into a battle for a ticket.
class BattleUI : public ModeUIBase {
 public:
  // The Home scene builds the tab from this template.
  static constexpr char TemplatePath[] = "HomeUI/BattleUI";

  using ModeUIBase::InitUI;
  void InitUI(HomeBarType homeType) override;
  void ShowUI() override;
  void HideUI() override;
  void OnShowOver() override;
  void TipPlayBtn(bool isShow) override;
  void FollowCover() override;

  // Set by the template.
  ButtonTouchEffect* m_ProfileBtn = nullptr;
  ButtonTouchEffect* m_CollectionBtn = nullptr;
  ButtonTouchEffect* m_RankBtn = nullptr;
  ButtonTouchEffect* m_ManualBtn = nullptr;
  HeartNumBtn* m_HeartNumBtn = nullptr;
  Label* m_SeasonMonthText = nullptr;
  Label* m_SeasonCDText = nullptr;
  BadgeUI* m_BadgeUI = nullptr;
  Label* m_WinNumText = nullptr;
  Label* m_LostNumText = nullptr;
  Slider* m_LevelProgressSlider = nullptr;
  Label* m_LevelProgressText = nullptr;
  Label* m_TargetLevelText = nullptr;
  ButtonTouchEffect* m_PlayBtn = nullptr;
  Node* m_LockedObj = nullptr;
  Label* m_LockedText = nullptr;
  Node* m_UnlockedObj = nullptr;
  Image* m_HeartImage = nullptr;
  Label* m_SpendNumText = nullptr;
  GuideHandUI* m_GuideHandUI = nullptr;
  Node* m_SparklesObj = nullptr;  // over the pennant

 private:
  void OnStart() override;
  void UpdateSeasonUI();
  void UpdateSeasonTime();
  void PlayBadgeLoopAni();
  void StopBadgeLoopAni();
  void GuideClickPlay();

  void OnClickProfileBtn();
  void OnClickCollectionBtn();
  void OnClickRankBtn();
  void OnClickManualBtn();
  void OnClickPlayBtn();

  bool m_IsUnlocked = false;
  std::shared_ptr<BattleSeasonData> m_SeasonData;
  DateTime m_EndDate;
  Sequence m_BadgeAni;
  bool m_IsBadgeLoopDue = false;  // once the tab is no longer covered
};

}  // namespace sumweave
