#pragma once

#include "game/frame/ui_base.h"

namespace sumweave {

// Covers the screen while an interstitial starts. Parameters, optionally: an action to run after closing.
class AdLoadingPanel : public UIBase {
 private:
  void OnShow(const BoxedList& param) override;
  void OnPause(bool) override { CloseSelf(); }
  void OnCloseOver() override { CallOnce(m_OverAction); }

  Action m_OverAction;
  Sequence m_WaitAni;
};

// Covers the screen while the store opens.
class PurchaseLoadingPanel : public UIBase {
 private:
  void OnShow(const BoxedList& param) override;
  void OnPause(bool paused) override;

  Sequence m_WaitAni;
};

}  // namespace sumweave
