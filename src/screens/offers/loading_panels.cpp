/*
 * Takes each cover down by a timer, after 0.7 s for an ad and 1.5 s for a purchase, unless a pause
 * event does so first.
 */
#include "screens/offers/loading_panels.h"

namespace sumweave {
namespace {

constexpr float kAdCoverTime = 0.7f;
constexpr float kPurchaseCoverTime = 1.5f;

}  // namespace

void AdLoadingPanel::OnShow(const BoxedList& param) {
  m_OverAction = param.GetAction(0);
  m_WaitAni.Restart(*this).InsertCallback(kAdCoverTime, [this] { CloseSelf(); });
}

void PurchaseLoadingPanel::OnShow(const BoxedList&) {
  m_WaitAni.Restart(*this).InsertCallback(kPurchaseCoverTime, [this] { CloseSelf(); });
}

// Pausing leaves the cover up, and resuming closes it.
void PurchaseLoadingPanel::OnPause(bool paused) {
  if (!paused) CloseSelf();
}

}  // namespace sumweave
