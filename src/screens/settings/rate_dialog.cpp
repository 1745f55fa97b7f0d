/*
 * Collects a star rating and hands the result to the rate manager and to analytics. Pressing or
 * sliding over a star calls back into the dialog, which stores the count and redraws the whole
 * row. Submit and close both end in Answer, with different results.
 */
#include "screens/settings/rate_dialog.h"

#include "engine/ui/image.h"
#include "game/economy/player_module.h"
#include "game/frame/button_touch_effect.h"
#include "game/publishing/analytic_tools.h"
#include "nuvolo/rate/rate_manager.h"

namespace sumweave {
namespace {

using Nuvolo::RateResult;

// Records the answer together with the number of completed games. A starNum of 0 means the dialog
// was closed, since a submitted rating has at least 1.
void Answer(RateResult result, int starNum) {
  Nuvolo::RateManager::SetRated(result, PlayerModule::TotalCompleteNum(), true);
  AnalyticTools::RateConfirm(starNum);
}

}  // namespace

void RateStarItem::Init(int index, std::function<void(int)> enterAction) {
  m_Index = index;
  m_EnterAction = std::move(enterAction);
}

// The comparison picks the sprite, false for unlit and true for lit: with 3 stars, indexes 0 to 2
// light up.
void RateStarItem::Show(int starNum) { m_StarImage->SetSprite(m_StarSprites[m_Index < starNum]); }

void RateStarItem::OnPointerEnter(const PointerEvent&) {
  if (AcceptsTouches()) Call(m_EnterAction, m_Index);
}

void RateDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { OnClickCloseBtn(); });
  m_SubmitBtn->AddListener([this] { OnClickSubmitBtn(); });
  for (int i = 0; i < kStarCount; ++i) m_StarItems[i]->Init(i, [this](int index) { EnterStarItem(index); });
}

// Opens with five stars lit, so submitting at once counts as a full rating.
void RateDialog::OnShow(const BoxedList&) {
  EnterStarItem(kStarCount - 1);
  AnalyticTools::ShowRate();
}

void RateDialog::EnterStarItem(int index) {
  m_StarNum = index + 1;
  for (RateStarItem* star : m_StarItems) star->Show(m_StarNum);
}

void RateDialog::OnClickSubmitBtn() {
  CloseSelf();
  Answer(m_StarNum >= kStarCount ? RateResult::FullStar : RateResult::NotFullStar, m_StarNum);
}

void RateDialog::OnClickCloseBtn() {
  CloseSelf();
  Answer(RateResult::Skip, 0);
}

}  // namespace sumweave
