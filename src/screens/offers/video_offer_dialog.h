#pragma once

#include <string_view>

#include "game/economy/reward_center.h"
#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;

// The base of the dialogs that trade a video for a reward. A video that ends after its dialog has begun to
// close pays nothing.
class VideoOfferDialog : public UIBase {
 public:
  ButtonTouchEffect* m_CloseBtn = nullptr;

 protected:
  // "×3"
  static void ShowAmount(Label& label, int num);

  void OnCreate() override;
  // `gainAction` hears of the reward just before it is granted.
  void ShowVideo(std::string_view placement, int from, RewardCenter::GainAction gainAction,
                 bool isUpdateUI = false);

 private:
  void OnClose(Sequence*) override { RewardCenter::ClearRewardedHandler(); }
};

}  // namespace sumweave
