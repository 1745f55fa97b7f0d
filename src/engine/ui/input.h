#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace sumweave {

struct PointerEvent {
  Vec2 position;       // world units, like the next two
  Vec2 delta;          // since the previous event
  Vec2 pressPosition;  // where the pointer went down
  bool isDragging = false;
};

// Makes its node's rectangle stop touches, as a handler does, and can extend it for the finger's sake.
class TouchArea : public Component {
 public:
  explicit TouchArea(float margin = 0) : m_Margin(margin) {}
  float Margin() const { return m_Margin; }
  void SetMargin(float margin) { m_Margin = margin; }

 private:
  float m_Margin;
};

// A component takes part in input by also deriving from the handlers below. A touch hits the topmost node
// that has a handler, enabled or not, or a TouchArea; pictures and texts let it through. Each event then goes
// to the nearest node from there upwards with an enabled handler of its kind, and to all such handlers on it.

// The node that gets the press also gets the release, wherever that happens and even if it is reparented.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, if the pointer is still over this node and no other node has begun to drag it.
  virtual void OnPointerClick(const PointerEvent&) {}
  // False while a touch would have no effect, as on a disabled button.
  virtual bool AcceptsTouches() const { return true; }
};

// A drag begins once a pressed pointer has moved by the drag threshold, and ends after OnPointerUp.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// As on a touch screen, only a pressed pointer enters and leaves.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  // Positive notches scroll towards the top.
  virtual void OnWheel(float notches) = 0;
};

enum class Key { Backspace, Enter };

// Gets the keyboard after Input::SetTextFocus.
class TextHandler {
 public:
  virtual ~TextHandler() = default;
  virtual void OnText(const std::string& text) = 0;
  // What an input method has composed so far and not yet committed.
  virtual void OnComposition(const std::string& text) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnTextFocusLost() = 0;
};

// The one pointer and the keyboard. The platform feeds in events, which are dispatched in the next frame.
class Input : public Object {
 public:
  Input();
  static Input& Get();

  // Positions fed in are on the canvas.
  void FeedDown(Vec2 position);
  void FeedMove(Vec2 position);
  void FeedUp();
  void FeedWheel(Vec2 position, float notches);
  void FeedText(std::string text);
  void FeedComposition(std::string text);
  void FeedKey(Key key);
  // A frame takes at most one press or release, so that a quick tap is seen in both states.
  bool HasPendingEvents() const { return !m_Pending.empty(); }

  // In world units.
  Vec2 PointerPosition() const { return m_Pointer.position; }
  bool IsPressed() const { return m_IsPressed; }
  bool WasPressedThisFrame() const { return m_WasPressedThisFrame; }
  void SetDragThreshold(int pixels) { m_DragThresholdPixels = pixels; }

  // The node whose TextHandler gets the keyboard, if any. It loses it when hidden, or on a press elsewhere.
  Node* TextFocus() const;
  void SetTextFocus(Node* node);

 private:
  struct Pending {
    Action dispatch;
    bool endsFrame = false;
  };

  void Dispatch();
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(bool mayClick);
  void BeginDrag();
  void Hover(Node* hit);

  std::deque<Pending> m_Pending;
  PointerEvent m_Pointer;
  Handle<Node> m_PressTarget;
  Handle<Node> m_DragTarget;
  Handle<Node> m_HoverTarget;
  Handle<Node> m_TextFocus;
  int m_DragThresholdPixels = 10;
  bool m_IsPressed = false;
  bool m_WasPressedThisFrame = false;
};

// The node that a press at a world position would go to now, if any.
Node* PressTargetAt(Vec2 world);

}  // namespace sumweave
