#pragma once

#include "engine/core/component.h"

namespace sumweave {

// The base of the four screens, on the root of its template. That node is the one shown and hidden.
class SceneUIBase : public Component {
 public:
  // Once, after the screen is built.
  virtual void InitUI() = 0;
  virtual void ShowUI() { SetShown(true); }
  // When the transition to this screen has ended.
  virtual void OnShowOver() = 0;
  virtual void HideUI() { SetShown(false); }
  virtual void Destroy();

  bool IsActive() const { return m_IsActive; }

 private:
  void SetShown(bool isShown);

  bool m_IsActive = false;
};

}  // namespace sumweave
