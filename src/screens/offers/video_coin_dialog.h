#pragma once

#include "screens/offers/video_offer_dialog.h"

namespace sumweave {

class Image;

// Offers coins for a video. Parameters: a `CoinFrom` code.
class VideoCoinDialog : public VideoOfferDialog {
 public:
  Label* m_NumText = nullptr;
  Image* m_CoinImage = nullptr;
  ButtonTouchEffect* m_VideoBtn = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnGain(const RewardData& reward);

  int m_From = CoinFrom::kCounterVideo;
};

}  // namespace sumweave
