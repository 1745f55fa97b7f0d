#pragma once

#include <string>

#include "common/boxed_value.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/core/tween.h"
#include "game/frame/dialog_background.h"
#include "game/frame/popup_animation.h"

namespace sumweave {

enum class UIType { Dialog, Panel };

// The base of every dialog and panel, on the root of its template. That node is also the popup's group: its
// alpha fades the whole, and it is interactable only between the show and the close animation.
class UIBase : public Component {
 public:
  // The way a popup closes itself. A second close is ignored.
  void CloseSelf();
  bool IsClosing() const { return m_IsClosing; }
  // A page with a title bar hides the whole screen from the end of its show until its close or another show
  // begins, and an opaque card what lies within it. `margin` widens the node's rectangle on every side, in
  // its own units.
  bool Hides(const Node& node, float margin = 0) const;
  const std::string& PanelPath() const { return m_PanelPath; }

  // Each is emitted once and then cleared.
  Signal<> OnShowOverEvent;
  Signal<> OnCloseOverEvent;

  // Set by the template. Without a body, the popup shows and closes without animation.
  PanelShowType ShowType = PanelShowType::None;
  PanelCloseType CloseType = PanelCloseType::None;
  UIType UiType = UIType::Dialog;
  // A page whose title stands in a bar along the top of the screen.
  bool HasTitleBar = false;
  // An opaque card, which hides what lies wholly within its rectangle; may be left out.
  Node* m_Card = nullptr;
  DialogBackground* m_DialogBackground = nullptr;
  Node* m_Content = nullptr;

 protected:
  // On every show, also of a popup that is open already, before its animation.
  virtual void OnShow(const BoxedList& /*param*/) {}
  // Skipped when the popup is closed before its show animation ends.
  virtual void OnShowOver() {}
  // May add to the close animation; `sequence` is null when there is none.
  virtual void OnClose(Sequence* /*sequence*/) {}
  // Just before the popup is destroyed.
  virtual void OnCloseOver() {}

 private:
  friend class UIManager;

  void Show(const std::string& path, bool isPreload, const BoxedList& parms);
  void DoShow();
  void Close();
  void CloseImmediate();
  bool BeginClosing();
  void SetInPlace(bool isInPlace);
  void DoClose();

  std::string m_PanelPath;
  Sequence m_ShowAni;
  Vec2 m_RestPosition;
  bool m_IsClosing = false;
  bool m_IsInPlace = false;  // a page or a card, from the end of its show until its close begins
};

}  // namespace sumweave
