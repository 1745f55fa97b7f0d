/*
 * Gives the video dialogs their close button, their way of writing amounts and one route to a
 * rewarded ad.
 */
#include "screens/offers/video_offer_dialog.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "game/frame/button_touch_effect.h"

namespace sumweave {

void VideoOfferDialog::ShowAmount(Label& label, int num) { label.SetText(fmt::format("×{}", num)); }

void VideoOfferDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
}

void VideoOfferDialog::ShowVideo(std::string_view placement, int from, RewardCenter::GainAction gainAction,
                                 bool isUpdateUI) {
  // The gain action calls into the dialog, so it goes out wrapped in Guard and not bare.
  RewardCenter::ShowRewardedAd(placement, Guard(std::move(gainAction)), from, isUpdateUI);
}

}  // namespace sumweave
