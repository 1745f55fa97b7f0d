/*
 * Keeps a screen's active flag in step with its node, which is inactive, transparent and not
 * interactable while hidden.
 */
#include "game/frame/scene_ui_base.h"

#include "engine/core/node.h"

namespace sumweave {

void SceneUIBase::Destroy() {
  m_IsActive = false;
  GetNode().Destroy();
}

void SceneUIBase::SetShown(bool isShown) {
  m_IsActive = isShown;
  GetNode().SetActive(isShown).SetAlpha(isShown ? 1 : 0).SetInteractable(isShown);
}

}  // namespace sumweave
