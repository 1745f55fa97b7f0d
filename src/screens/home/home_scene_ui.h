#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/timer.h"
#include "game/frame/home_bar_type.h"
#include "game/frame/scene_ui_base.h"
#include "game/frame/ui_path.h"
#include "game/rank/rank_type.h"

namespace sumweave {

class HomeBarItem;
class HomeUI;
class Input;
class ModeUIBase;
struct EventInfo;

// The hub between levels: three tabs behind bookmarks, which turn the book's page. Each time it is shown it
// hands out the rewards of finished leaderboard seasons and announces new ones, holding announcements back
// while another popup is open.
class HomeSceneUI : public SceneUIBase {
 public:
  static constexpr std::array HomeTypeList{HomeBarType::Home, HomeBarType::Daily, HomeBarType::Battle};
  static constexpr float kTipPlayTime = 10;

  void InitUI() override;
  void ShowUI() override;
  void OnShowOver() override;
  void HideUI() override;

  // Turns to the tab; false when it is open already.
  bool DOFlipPage(HomeBarType barType);
  HomeBarType NowBarType() const { return m_NowBarType; }
  // The idle timer has been started again since it last fired or stopped.
  bool IsTipTimerRunning() const { return m_TipPlayTimer && m_TipPlayTimer->IsPlay(); }

  void StartTipPlayTimer();
  void HideRankUI() { m_IsSceneShow = false; }

  // Set by the template.
  HomeBarItem* m_HomeBar = nullptr;
  HomeBarItem* m_DailyBar = nullptr;
  HomeBarItem* m_BattleBar = nullptr;
  HomeUI* m_HomeUI = nullptr;
  ModeUIBase* m_DailyUI = nullptr;
  ModeUIBase* m_BattleUI = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate(float deltaTime) override;
  double IdleSeconds() const override;

  ModeUIBase* GetPage(HomeBarType barType) const;
  void DOFlipPage(const EventInfo& info);
  void OnClickBar(HomeBarType barType);
  void OnClickDailyPlayBtn();
  void UpdateNewModeRedPoint(const EventInfo& info);
  void ExistShowDialog();
  void CloseAllDialog();
  void CoverChanged();
  void RankSeasonEnd(const EventInfo& info);

  void UpdateRankData(RankType rankType);
  void TryShowDialog(Dialog dialog);
  void ShowCacheDialog();
  void DOTipPlay();
  void StopTipPlay();
  void ShowRankUI();
  void InitRankData();
  void InitCacheDialog() { m_CacheDialogList.clear(); }

  HomeBarType m_NowBarType = HomeBarType::Home;
  std::map<HomeBarType, HomeBarItem*> m_BarDic;
  std::map<HomeBarType, ModeUIBase*> m_UIDic;
  bool m_IsFromLoad = false;
  Timer* m_TipPlayTimer = nullptr;
  // Asked every frame whether a press came, so found once.
  Handle<const Input> m_Input;
  Panel m_RankPanel = Panel::Rank;
  std::vector<std::string> m_RankIgnoreList;
  std::vector<RankType> m_RankCheckList;
  bool m_IsSceneShow = false;
  std::deque<Dialog> m_CacheDialogList;
};

}  // namespace sumweave
