#pragma once

#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;
struct EventInfo;
struct ProductData;

// Sells the removal of ads. Parameters: 0 from the Home tab or 1 for the sale; optionally, an action to run
// after closing.
class NoAdsDialog : public UIBase {
 public:
  ButtonTouchEffect* m_CloseBtn = nullptr;
  ButtonTouchEffect* m_BuyBtn = nullptr;
  Label* m_PriceText = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnCloseOver() override { CallOnce(m_CloseAction); }
  void OnClickBuyBtn();
  void OnPurchaseSuccess(const EventInfo& info);

  int m_From = 0;
  Action m_CloseAction;
  const ProductData* m_ProductData = nullptr;
};

}  // namespace sumweave
