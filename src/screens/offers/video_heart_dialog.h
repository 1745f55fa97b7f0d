#pragma once

#include "game/economy/consumable_type.h"
#include "screens/offers/video_offer_dialog.h"

namespace sumweave {

class Image;
struct HeartConfig;

// Offers tickets for a video or for coins. Parameters: the HeartType; whether the ticket counter opened it;
// and, optionally, an action to run after closing if the player got tickets.
class VideoHeartDialog : public VideoOfferDialog {
 public:
  Image* m_HeartImage = nullptr;
  ButtonTouchEffect* m_VideoBtn = nullptr;
  Image* m_VideoHeartImage = nullptr;
  Label* m_VideoToNumText = nullptr;
  ButtonTouchEffect* m_BuyBtn = nullptr;
  Image* m_CurrencyImage = nullptr;
  Label* m_PriceText = nullptr;
  Image* m_BuyHeartImage = nullptr;
  Label* m_BuyNumText = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnCloseOver() override;
  void OnClickVideoBtn();
  void OnClickBuyBtn();
  void OnGetHeart(int num);

  HeartType m_HeartType = HeartType::Ticket;
  const HeartConfig* m_HeartConfig = nullptr;
  bool m_IsEntrance = false;
  Action m_DoneAction;
  bool m_HasGet = false;
};

}  // namespace sumweave
