/*
 * Runs one popup from show to destruction. Show calls OnShow, plays the show animation and ends in
 * DoShow, which makes the popup interactable. Both ways of closing pass through BeginClosing and
 * end in DoClose, which destroys the node.
 */
#include "game/frame/ui_base.h"

#include "common/event_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/ui_manager.h"

namespace sumweave {

void UIBase::Show(const std::string& path, bool isPreload, const BoxedList& parms) {
  AudioManager::Instance().PlayAudioEffect("dialog_on");
  // The old path is empty only on the first show, so showing a preloaded popup later does not
  // count as one.
  const bool isFirstShow = std::exchange(m_PanelPath, path).empty();
  GetNode().SetActive(!isPreload);
  if (isFirstShow) GetNode().SetInteractable(false).SetBlocksTouches(true);
  OnShow(parms);
  if (isPreload || m_IsClosing) return;
  if (!m_Content) return DoShow();

  // In the middle of an earlier show, the body is not where it rests.
  if (!m_ShowAni.IsActive()) m_RestPosition = m_Content->AnchoredPosition();
  AppendShowAnimation(m_ShowAni.Restart(*this), ShowType, GetNode(), *m_Content, m_RestPosition);
  m_ShowAni.OnComplete([this] { DoShow(); });
}

void UIBase::DoShow() {
  GetNode().SetInteractable(true);
  SetInPlace(HasTitleBar || m_Card);
  if (m_DialogBackground) m_DialogBackground->SetClickAction([this] { CloseSelf(); });
  OnShowOver();
  // Emptied before it is emitted, so a listener connected during the emission waits for the next
  // show.
  std::exchange(OnShowOverEvent, {}).Emit();
}

void UIBase::CloseSelf() { UIManager::Instance().CloseUI(this); }

void UIBase::Close() {
  if (!m_Content || CloseType == PanelCloseType::None) return CloseImmediate();
  if (!BeginClosing()) return;
  AudioManager::Instance().PlayAudioEffect("dialog_off");
  Sequence sequence(*this);
  AppendCloseAnimation(sequence, CloseType, GetNode(), *m_Content);
  OnClose(&sequence);
  sequence.OnComplete([this] { DoClose(); });
}

void UIBase::CloseImmediate() {
  if (!BeginClosing()) return;
  OnClose(nullptr);
  DoClose();
}

bool UIBase::BeginClosing() {
  // A second close stops here, so OnClose and DoClose run once.
  if (std::exchange(m_IsClosing, true)) return false;
  // Otherwise its completion would call DoShow on a closing popup.
  m_ShowAni.Kill();
  GetNode().SetInteractable(false);
  SetInPlace(false);
  return true;
}

void UIBase::SetInPlace(bool isInPlace) {
  if (std::exchange(m_IsInPlace, isInPlace) != isInPlace)
    EventManager::Instance().TriggerEvent(EventName::CoverChanged);
}

bool UIBase::Hides(const Node& node, float margin) const {
  if (!m_IsInPlace) return false;
  if (HasTitleBar) return true;
  // SetInPlace(true) needs a title bar or a card, so without the bar m_Card is set.
  const Rect card = m_Card->LocalToCanvas().Bounds(m_Card->LocalRect());
  // A negative inset widens the rectangle.
  const Rect shown = node.LocalToCanvas().Bounds(node.LocalRect().Inset(Edges::All(-margin)));
  return card.Contains(shown.min) && card.Contains(shown.max);
}

void UIBase::DoClose() {
  EventManager::Instance().TriggerEvent(EventName::DialogList);
  OnCloseOver();
  std::exchange(OnCloseOverEvent, {}).Emit();
  GetNode().Destroy();
}

}  // namespace sumweave
