/*
 * Moves the content along one axis by changing its anchored position, the one record of where it
 * stands. While a finger drags, OnDrag sets the position and OnUpdate only measures the speed;
 * after release, Coast spends that speed, the wheel's remaining distance and any overshoot. The
 * ends come from Limits, worked out at each call, so a resized content or viewport counts at once.
 * AnnounceMovement compares positions, so moves made by owners are reported too.
 */
#include "engine/ui/scroll_view.h"

#include <limits>

#include "engine/core/node.h"
#include "engine/core/stage.h"

namespace sumweave {
namespace {

// Rates of exponential decay, per second.
constexpr float kGlideFriction = 2;
constexpr float kOvershootFriction = 30;
constexpr float kSpringBack = 14;
constexpr float kWheelCatchUp = 18;
constexpr float kVelocitySmoothing = 20;

constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;
constexpr float kUnitsPerNotch = 180;
constexpr float kRubberStiffness = 0.55f;

// The share of something decaying at `rate` that goes in `seconds`.
float Decayed(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

Node& ScrollView::Viewport() const { return *m_Content.Parent(); }

void ScrollView::OnCreate() {
  SetUpdating(true);
  TheStage().layoutDue.Connect(*this, [this] { AnnounceMovement(); });
}

void ScrollView::OnDisable() {
  m_IsDragging = false;
  StopMovement();
}

void ScrollView::StopMovement() {
  m_Velocity = 0;
  m_WheelDistance = 0;
}

float ScrollView::Position() const { return Along(m_Content.AnchoredPosition()); }

void ScrollView::SetPosition(float position) {
  Vec2 anchored = m_Content.AnchoredPosition();
  (m_Axis == Axis::Horizontal ? anchored.x : anchored.y) = position;
  m_Content.SetAnchoredPosition(anchored);
}

ScrollView::Range ScrollView::Limits() const {
  const Rect view = Viewport().LocalRect();
  const Rect content = m_Content.LocalRect();
  const float origin = Along(m_Content.LocalPosition() - m_Content.AnchoredPosition());
  // With origin 0, a view from -50 to 50 and a content from -150 to 150, the range is -100 to 100.
  // A content from -20 to 20 gives 30 to -30, the crossed case handled below.
  const Range range{Along(view.max - content.max) - origin, Along(view.min - content.min) - origin};
  if (range.min <= range.max) return range;
  // A content smaller than the viewport rests at the left or the top.
  const float rest = m_Axis == Axis::Horizontal ? range.max : range.min;
  return {rest, rest};
}

float ScrollView::Overshoot(float position) const {
  const Range limits = Limits();
  return position - std::clamp(position, limits.min, limits.max);
}

float ScrollView::NormalizedPosition() const {
  const Range limits = Limits();
  return limits.max > limits.min ? (limits.max - Position()) / (limits.max - limits.min) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
  const Range limits = Limits();
  StopMovement();
  SetPosition(Lerp(limits.max, limits.min, position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  m_IsDragging = true;
  m_PositionLastUpdate = Position();
  // Measured from where the pointer was before its latest move, so that OnDrag makes up that
  // distance too.
  m_GrabOffset = Position() - Along(Viewport().WorldToLocal(event.position - event.delta));
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!m_IsDragging) return;
  const float wanted = Along(Viewport().WorldToLocal(event.position)) + m_GrabOffset;
  const float overshoot = Overshoot(wanted);
  // Past an end it gives ever less, and never more than the viewport's length.
  const float length = std::max(Along(Viewport().Size()), 1.0f);
  // With a length of 400, an overshoot of 200 gives 110 / 1.275, about 86.
  const float give = overshoot * kRubberStiffness / (1 + std::abs(overshoot) * kRubberStiffness / length);
  SetPosition(wanted - overshoot + give);
}

void ScrollView::OnEndDrag(const PointerEvent&) { m_IsDragging = false; }

void ScrollView::OnWheel(float notches) {
  if (m_IsDragging) return;
  m_Velocity = 0;
  const float distance = notches * kUnitsPerNotch * (m_Axis == Axis::Vertical ? -1 : 1);
  const float target = Position() + m_WheelDistance + distance;
  // The target includes what the wheel still has to cover, so quick notches add up, but it stops
  // at the end: from 50, with the end at 100, a step of 180 leaves 50.
  m_WheelDistance = target - Overshoot(target) - Position();
}

void ScrollView::OnUpdate(float deltaTime) {
  if (deltaTime <= 0) return;
  if (m_IsDragging) {
    const float speed = (Position() - m_PositionLastUpdate) / deltaTime;
    // Smoothing keeps one uneven frame from setting the glide, and lets the speed fade while the
    // finger rests before release.
    m_Velocity = Lerp(m_Velocity, speed, Decayed(kVelocitySmoothing, deltaTime));
  } else {
    Coast(deltaTime);
  }
  m_PositionLastUpdate = Position();
}

void ScrollView::Coast(float deltaTime) {
  const auto step = [deltaTime](float distance, float rate) {
    // Near its goal the whole remainder goes at once, since decay alone would never arrive.
    return std::abs(distance) < kRestingDistance ? distance : distance * Decayed(rate, deltaTime);
  };
  const float overshoot = Overshoot(Position());
  const float friction = overshoot == 0 ? kGlideFriction : kOvershootFriction;
  const float slowing = m_Velocity * Decayed(friction, deltaTime);
  const float wheelStep = step(m_WheelDistance, kWheelCatchUp);

  // Slowing over friction is the exact distance covered while the speed decays, whatever the frame
  // length: 1000 units a second at friction 2 would coast 500 in all.
  SetPosition(Position() + slowing / friction + wheelStep - step(overshoot, kSpringBack));
  m_WheelDistance -= wheelStep;
  m_Velocity = std::abs(m_Velocity) < kRestingSpeed ? 0 : m_Velocity - slowing;
}

double ScrollView::IdleSeconds() const {
  const bool isStill = !m_IsDragging && m_Velocity == 0 && m_WheelDistance == 0 &&
                       std::abs(Overshoot(Position())) < kRestingDistance;
  return isStill ? std::numeric_limits<double>::infinity() : 0;
}

void ScrollView::AnnounceMovement() {
  // While the node is inactive the exchange is skipped, so a move made then is announced once it
  // is active again.
  if (GetNode().IsActiveInHierarchy() && std::exchange(m_PositionAnnounced, Position()) != Position()) {
    scrolled.Emit(NormalizedPosition());
  }
}

}  // namespace sumweave
