/*
 * Builds animations as handles over shared TweenState records that the engine's runner plays.
 * Making a tween or sequence registers its state at once, and the setters then write fields that a
 * later Seek reads, so copies of a handle configure the same animation. A sequence is the same
 * kind of state with nested tweens in place of an apply function, and its cycle grows to cover
 * what is put in it.
 */
#include "engine/core/tween.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/tween_runner.h"

namespace sumweave {
namespace {

// The runner shares ownership of the state, which is why an animation outlives its handles. A
// state that is nested later is still listed there until the next BeginFrame drops it.
std::shared_ptr<TweenState> MakeState(const Object& owner) {
  auto state = std::make_shared<TweenState>();
  state->owner = owner;
  Engine::Get().Tweens().Add(state);
  return state;
}

template <class T>
Tween TweenMember(Node& node, T (Node::*get)() const, Node& (Node::*set)(T), T to, double duration) {
  // The lambdas hold the node by plain reference. The node is also the owner, and a tween whose
  // owner is gone is silenced before either is called.
  return TweenProperty(
      node, [&node, get] { return (node.*get)(); }, [&node, set](T value) { (node.*set)(value); }, to,
      duration);
}

// Leaves the other axis to whoever else is animating it.
Tween TweenAxis(Node& node, Vec2 (Node::*get)() const, Node& (Node::*set)(Vec2), float Vec2::*axis, float to,
                double duration) {
  const auto setAxis = [&node, get, set, axis](float value) {
    Vec2 whole = (node.*get)();
    whole.*axis = value;
    (node.*set)(whole);
  };
  return TweenProperty(
      node, [&node, get, axis] { return (node.*get)().*axis; }, setAxis, to, duration);
}

}  // namespace

Tween::Tween(const Object& owner, double duration, Action begin, std::function<void(float)> apply,
             std::function<bool()> isStill, std::function<bool(float)> showsAsNow)
    : m_State(MakeState(owner)) {
  // Zero, negative and NaN all become 0, which shows the end value and finishes at the first Seek
  // past the delay.
  m_State->cycle = duration > 0 ? duration : 0;
  m_State->ease = Ease::OutQuad;
  m_State->begin = std::move(begin);
  m_State->apply = std::move(apply);
  m_State->isStill = std::move(isStill);
  m_State->showsAsNow = std::move(showsAsNow);
}

Tween& Tween::SetEase(Ease ease) {
  if (m_State) m_State->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (m_State) m_State->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int count) {
  // So -3 loops forever, 0 plays once and 4 plays four times. Nest reads the length when it is
  // called, so loops and delay must be set before that.
  if (m_State) m_State->loops = count < 0 ? kForever : std::max(count, 1);
  return *this;
}

Tween& Tween::StartAhead(double seconds) {
  // Only the runner adds the lead to a tween's time, so it has no effect on a nested one.
  if (m_State) m_State->lead = std::max(seconds, 0.0);
  return *this;
}

Tween& Tween::OnStart(Action callback) {
  if (m_State) m_State->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Action callback) {
  if (m_State) m_State->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Action callback) {
  if (m_State) m_State->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return m_State && !m_State->isFinished && !m_State->IsSilenced(); }

// Infinite for an endless tween; a delay of 0.5 and three loops of 2 give 6.5.
float Tween::Duration() const { return m_State ? static_cast<float>(m_State->Length()) : 0; }

void Tween::Kill() {
  if (m_State) m_State->isKilled = true;
}

void Tween::Complete() {
  // A copy, since a callback on the way may assign to this very reference.
  const std::shared_ptr<TweenState> state = m_State;
  if (!state) return;
  // An endless tween has no end to seek to, so it ends with the present loop: with two loops done,
  // it becomes one of three.
  if (state->loops == kForever) state->loops = state->loopsDone + 1;
  state->Seek(state->Length());
}

Sequence::Sequence(const Object& owner) { m_State = MakeState(owner); }

Sequence& Sequence::Restart(const Object& owner) {
  // Dropping the reference alone would leave the old animation playing, since the runner holds it
  // too.
  Kill();
  return *this = Sequence(owner);
}

Sequence& Sequence::Append(const Tween& tween) {
  if (!m_State) return *this;
  // With a cycle of 0.5, a tween of 0.3 starts at 0.5 and the cycle becomes 0.8; a Join after it
  // starts at 0.5 as well.
  m_State->lastAppendTime = m_State->cycle;
  return Join(tween);
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (!m_State) return *this;
  // A Join after a pause starts with the pause, not after it.
  m_State->lastAppendTime = m_State->cycle;
  m_State->cycle += std::max(seconds, 0.0);
  return *this;
}

Sequence& Sequence::AppendCallback(Action callback) {
  if (!m_State) return *this;
  m_State->lastAppendTime = m_State->cycle;
  m_State->NestCallback(m_State->cycle, std::move(callback));
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (m_State && tween.m_State) m_State->Nest(m_State->lastAppendTime, tween.m_State);
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  // Leaves lastAppendTime alone, so a later Join still goes with what was appended last. Inserting
  // past the end lengthens the sequence.
  if (m_State && tween.m_State) m_State->Nest(std::max(time, 0.0f), tween.m_State);
  return *this;
}

Sequence& Sequence::InsertCallback(float time, Action callback) {
  if (m_State) m_State->NestCallback(std::max(time, 0.0f), std::move(callback));
  return *this;
}

Tween TweenAnchoredPosition(Node& node, Vec2 to, double duration) {
  return TweenMember(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, duration);
}

Tween TweenAnchoredX(Node& node, float to, double duration) {
  return TweenAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x, to, duration);
}

Tween TweenAnchoredY(Node& node, float to, double duration) {
  return TweenAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y, to, duration);
}

Tween TweenLocalPosition(Node& node, Vec2 to, double duration) {
  return TweenMember(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween TweenWorldPosition(Node& node, Vec2 to, double duration) {
  return TweenMember(node, &Node::WorldPosition, &Node::SetWorldPosition, to, duration);
}

Tween TweenSizeDelta(Node& node, Vec2 to, double duration) {
  return TweenMember(node, &Node::SizeDelta, &Node::SetSizeDelta, to, duration);
}

Tween TweenScale(Node& node, Vec2 to, double duration) {
  return TweenMember<Vec2>(node, &Node::Scale, &Node::SetScale, to, duration);
}

Tween TweenScale(Node& node, float to, double duration) { return TweenScale(node, Vec2{to, to}, duration); }

Tween TweenScaleX(Node& node, float to, double duration) {
  return TweenAxis(node, &Node::Scale, &Node::SetScale, &Vec2::x, to, duration);
}

Tween TweenScaleY(Node& node, float to, double duration) {
  return TweenAxis(node, &Node::Scale, &Node::SetScale, &Vec2::y, to, duration);
}

Tween TweenRotation(Node& node, float degrees, double duration) {
  return TweenMember(node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween TweenAlpha(Node& node, float to, double duration) {
  return TweenMember(node, &Node::Alpha, &Node::SetAlpha, to, duration);
}

}  // namespace sumweave
