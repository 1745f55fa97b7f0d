#include "game/frame/dialog_background.h"

#include "game/frame/audio_manager.h"

namespace sumweave {

void DialogBackground::OnClickBgBtn() {
  if (!m_ClickBgClose) return;
  AudioManager::Instance().PlayClickSound();
  Call(m_ClickAction);
}

// A popup that is still opening has no action yet, so a tap then only clicks.
void DialogBackground::OnPointerClick(const PointerEvent&) {
  if (!m_ClickAction || GetNode().IsInteractableInHierarchy()) OnClickBgBtn();
}

bool DialogBackground::AcceptsTouches() const {
  return m_ClickBgClose && GetNode().IsInteractableInHierarchy();
}

}  // namespace sumweave
