/*
 * Queues what the platform feeds in and runs it when the stage says that input is due. Press looks
 * upwards from the node it hits for the press, drag and hover targets, Move updates the hover and
 * may begin a drag, and Release ends them all. The targets are kept as handles between events, and
 * Send skips an empty one.
 */
#include "engine/ui/input.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/stage.h"
#include "engine/ui/stage_walk.h"

namespace sumweave {
namespace {

// Returns a list of its own, so that Send doesn't loop over the node's components while a handler
// changes them.
template <class Handler>
std::vector<Component*> HandlersOn(const Node& node) {
  std::vector<Component*> handlers;
  for (const auto& component : node.Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
      handlers.push_back(component.get());
    }
  }
  return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
  while (node && HandlersOn<Handler>(*node).empty()) node = node->Parent();
  return node;
}

// The arguments are copies, and destroyed components outlast the frame, so a handler may do anything.
template <class Handler, class... Params, class... Args>
void Send(const Handle<Node>& target, void (Handler::*method)(Params...), Args... args) {
  if (!target) return;
  for (Component* component : HandlersOn<Handler>(*target)) {
    // Asked again because an earlier handler in this loop may have switched this one off.
    if (component->IsActiveAndEnabled()) (dynamic_cast<Handler*>(component)->*method)(args...);
  }
}

// Pointer positions are kept in world units, but hits are tested on the canvas. At 100 units per
// world unit, a canvas x of 250 becomes 2.5 in ToWorld and 250 again here.
Node* HitAt(Vec2 world) { return HitTest(WalkStage(), world * TheStage().UnitsPerWorldUnit()); }

Vec2 ToWorld(Vec2 canvas) { return canvas / TheStage().UnitsPerWorldUnit(); }

}  // namespace

Node* PressTargetOf(Node* hit) { return NearestWith<PressHandler>(hit); }

Node* PressTargetAt(Vec2 world) { return PressTargetOf(HitAt(world)); }

Input::Input() {
  TheStage().inputDue.Connect(*this, [this] { Dispatch(); });
  // The release that ends a press may never come once the app is in the background.
  Engine::Get().pauseChanged.Connect(*this, [this](bool) { Release(false); });
}

Input& Input::Get() { return PerLaunch<Input>(); }

void Input::FeedDown(Vec2 position) {
  // The position is converted when the event is dispatched, so it uses the stage's scale at that
  // time.
  m_Pending.push_back({[=, this] { Press(ToWorld(position)); }, true});
}

void Input::FeedMove(Vec2 position) {
  m_Pending.push_back({[=, this] { Move(ToWorld(position)); }});
}

void Input::FeedUp() {
  m_Pending.push_back({[this] { Release(true); }, true});
}

void Input::FeedWheel(Vec2 position, float notches) {
  m_Pending.push_back(
      {[=] { Send(NearestWith<WheelHandler>(HitAt(ToWorld(position))), &WheelHandler::OnWheel, notches); }});
}

void Input::FeedText(std::string text) {
  m_Pending.push_back({[=, this] { Send(TextFocus(), &TextHandler::OnText, text); }});
}

void Input::FeedComposition(std::string text) {
  m_Pending.push_back({[=, this] { Send(TextFocus(), &TextHandler::OnComposition, text); }});
}

void Input::FeedKey(Key key) {
  m_Pending.push_back({[=, this] { Send(TextFocus(), &TextHandler::OnKey, key); }});
}

Node* Input::TextFocus() const {
  // A hidden node keeps its place in m_TextFocus and is only reported as null, so it gets the
  // keyboard back if it is shown again before the focus moves.
  const bool isListening =
      m_TextFocus && m_TextFocus->IsActiveInHierarchy() && Engine::Get().IsRunning(*m_TextFocus);
  return isListening ? m_TextFocus.Get() : nullptr;
}

void Input::SetTextFocus(Node* node) {
  // The new focus is in place before the old one hears of its loss, so a handler that asks for
  // TextFocus no longer finds itself.
  if (m_TextFocus != node) Send(std::exchange(m_TextFocus, node), &TextHandler::OnTextFocusLost);
}

// If a down, a move and an up arrive together, the down runs and ends the first frame. The move
// runs in the second, where the up has to wait, and the up runs in the third.
void Input::Dispatch() {
  m_WasPressedThisFrame = false;
  bool hasMoved = false;
  while (!m_Pending.empty()) {
    // A release waits a frame after a move, so that whatever follows the pointer in its update has arrived.
    if (m_Pending.front().endsFrame && hasMoved) break;
    const Pending event = std::move(m_Pending.front());
    m_Pending.pop_front();
    const Vec2 before = m_Pointer.position;
    event.dispatch();
    hasMoved |= m_IsPressed && m_Pointer.position != before;
    if (event.endsFrame) break;
  }
}

void Input::Press(Vec2 position) {
  // A second down without an up between them ends the first press without a click.
  Release(false);
  m_Pointer = {position, {}, position, false};
  m_IsPressed = m_WasPressedThisFrame = true;

  const Handle<Node> hit = HitAt(position);
  if (m_TextFocus && !(hit && hit->IsInside(*m_TextFocus))) SetTextFocus(nullptr);
  m_PressTarget = NearestWith<PressHandler>(hit.Get());
  m_DragTarget = NearestWith<DragHandler>(hit.Get());
  Hover(hit.Get());
  Send(m_PressTarget, &PressHandler::OnPointerDown, m_Pointer);
}

void Input::Move(Vec2 position) {
  // Needs the old position, which the exchange returns while it stores the new one: from x 2 to x
  // 5 gives a delta of 3.
  m_Pointer.delta = position - std::exchange(m_Pointer.position, position);
  if (!m_IsPressed) return;

  Hover(HitAt(position));
  // With 100 units per world unit and 0.5 units per pixel, a world unit is 200 pixels, so a
  // threshold of 10 pixels is reached after 0.05 world units.
  const float pixelsPerWorldUnit = TheStage().UnitsPerWorldUnit() / TheStage().UnitsPerPixel();
  const bool isFarEnough =
      Distance(position, m_Pointer.pressPosition) * pixelsPerWorldUnit >= m_DragThresholdPixels;
  if (m_DragTarget && !m_Pointer.isDragging && isFarEnough) BeginDrag();
  // Also runs in the move that began the drag. That first OnDrag has the delta of the last step,
  // not the whole way from the press position.
  if (m_Pointer.isDragging) Send(m_DragTarget, &DragHandler::OnDrag, m_Pointer);
}

// A node that is both press and drag target keeps its press, so it can still get a click after
// being dragged.
void Input::BeginDrag() {
  // A list that starts to scroll takes the press away from the button inside it.
  if (m_PressTarget != m_DragTarget) {
    Send(std::exchange(m_PressTarget, nullptr), &PressHandler::OnPointerUp, m_Pointer);
  }
  m_Pointer.isDragging = true;
  Send(m_DragTarget, &DragHandler::OnBeginDrag, m_Pointer);
}

void Input::Release(bool mayClick) {
  // Does nothing unless a press is under way, so Press and the pause signal can call it at any
  // time.
  if (!std::exchange(m_IsPressed, false)) return;
  // Copied before isDragging is cleared, so that the handlers below can tell a drag from a tap.
  const PointerEvent event = m_Pointer;
  const Handle<Node> pressed = std::exchange(m_PressTarget, nullptr);
  const Handle<Node> dragged = std::exchange(m_DragTarget, nullptr);
  m_Pointer.isDragging = false;

  // Decided before OnPointerUp is sent, as that handler may move or hide the node and so change
  // what lies under the pointer.
  const bool isClick = mayClick && pressed && pressed == PressTargetAt(event.position);
  Send(pressed, &PressHandler::OnPointerUp, event);
  if (isClick) Send(pressed, &PressHandler::OnPointerClick, event);
  if (event.isDragging) Send(dragged, &DragHandler::OnEndDrag, event);
  Hover(nullptr);
}

void Input::Hover(Node* hit) {
  Node* target = NearestWith<HoverHandler>(hit);
  // Moving between children of one hover target finds the same node again and sends nothing.
  if (m_HoverTarget == target) return;
  Send(std::exchange(m_HoverTarget, target), &HoverHandler::OnPointerExit, m_Pointer);
  Send(m_HoverTarget, &HoverHandler::OnPointerEnter, m_Pointer);
}

}  // namespace sumweave
