#pragma once

#include <string>

#include "screens/offers/reward_panel.h"

namespace sumweave {

// The reward popup with an offer to multiply the reward by watching a video. Parameters: the video's
// placement, its source code, and the world position that the reward comes out of.
class VideoRewardPanel : public RewardPanel {
 public:
  Node* m_BtnContentObj = nullptr;
  Node* m_VideoContent = nullptr;
  ButtonTouchEffect* m_VideoBtn = nullptr;
  Label* m_VideoText = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnShowOver() override;
  void OnClose(Sequence* sequence) override;
  void OnGain();

  std::string m_Placement;
  int m_From = 0;
  int m_VideoRatio = 1;
};

}  // namespace sumweave
