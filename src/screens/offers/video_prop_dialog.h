#pragma once

#include "game/economy/consumable_type.h"
#include "screens/offers/video_offer_dialog.h"

namespace sumweave {

// Offers a player who can't afford a prop either coins or the prop for a video. Parameters: the PropType.
class VideoPropDialog : public VideoOfferDialog {
 public:
  Node* m_PreviewCoinRect = nullptr;  // where the fly-ins start
  ButtonTouchEffect* m_VideoCoinBtn = nullptr;
  Label* m_CurrencyNumText = nullptr;
  ButtonTouchEffect* m_VideoPropBtn = nullptr;
  Label* m_PropNumText = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnGain(const RewardData& reward);

  PropType m_PropType = PropType::Hint;
};

}  // namespace sumweave
