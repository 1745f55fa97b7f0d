#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/input.h"

namespace sumweave {

enum class Axis { Horizontal, Vertical };

// Scrolls a content node along one axis behind the viewport, which is the content's parent and should have a
// Mask. It follows the finger, glides on after it, springs back from the ends, and obeys the wheel. Owners
// may also set the content's anchored position themselves.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  ScrollView(Node& content, Axis axis) : m_Content(content), m_Axis(axis) {}

  Node& Content() const { return m_Content; }
  Node& Viewport() const;
  Axis GetAxis() const { return m_Axis; }

  // Of the content, in units a second; positive is to the right or upwards.
  float Velocity() const { return m_Velocity; }
  void StopMovement();
  // 0 shows the content's left or bottom end, 1 its right or top end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

  // With the normalised position, in each frame in which the content has moved.
  Signal<float> scrolled;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnUpdate(float deltaTime) override;
  double IdleSeconds() const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  // The content's positions with its near end, and its far end, at the viewport's edge.
  struct Range {
    float min;
    float max;
  };

  float Along(Vec2 v) const { return m_Axis == Axis::Horizontal ? v.x : v.y; }
  float Position() const;
  void SetPosition(float position);
  Range Limits() const;
  float Overshoot(float position) const;
  void Coast(float deltaTime);
  void AnnounceMovement();

  Node& m_Content;
  Axis m_Axis;
  float m_Velocity = 0;
  float m_WheelDistance = 0;  // still to be covered
  float m_GrabOffset = 0;     // from the pointer to the content
  float m_PositionLastUpdate = 0;
  float m_PositionAnnounced = 0;
  bool m_IsDragging = false;
};

}  // namespace sumweave
