// Node's geometry. Nothing is cached: every answer is worked out from the ancestors, so it is never stale.

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/stage.h"

namespace sumweave {

void Node::NoteChange() {
  Engine& engine = Engine::Get();
  engine.NoteStageChange();
  // An ancestor of a node changed in this frame has been told already, and so have all above it.
  const std::uint64_t frame = engine.FrameCount();
  // Set apart from the loop, which skips this node if a change below it has already stamped it in
  // this frame.
  m_ChangedInFrame = frame;
  for (Node* node = this; node && node->m_TreeChangedInFrame != frame; node = node->m_Parent) {
    node->m_TreeChangedInFrame = frame;
  }
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == m_AnchorMin && max == m_AnchorMax) return *this;
  m_AnchorMin = min;
  m_AnchorMax = max;
  Engine::Get().NoteTreeChange();
  NoteChange();
  return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
  if (std::exchange(m_Pivot, pivot) == pivot) return *this;
  Engine::Get().NoteTreeChange();
  NoteChange();
  return *this;
}

// Moving, like rotating, is noted as a change of the stage but not of the tree, unlike new
// anchors, a new pivot or a new size delta.
Node& Node::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(m_AnchoredPosition, position) != position) NoteChange();
  return *this;
}

Node& Node::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(m_SizeDelta, sizeDelta) == sizeDelta) return *this;
  Engine& engine = Engine::Get();
  // The stamp follows the size delta. A stretched node that grows only because its parent did
  // keeps its old one.
  m_ResizedInFrame = engine.FrameCount();
  engine.NoteTreeChange();
  NoteChange();
  return *this;
}

Node& Node::SetScale(Vec2 scale) {
  if (std::exchange(m_Scale, scale) == scale) return *this;
  Engine& engine = Engine::Get();
  m_ScaledInFrame = engine.FrameCount();
  if (m_IsScaleLaidOut) engine.NoteLayoutChange();
  NoteChange();
  return *this;
}

Node& Node::SetRotation(float degrees) {
  if (std::exchange(m_Rotation, degrees) != degrees) NoteChange();
  return *this;
}

// With both anchors at one point their span is zero, so the size delta is the size itself.
Node& Node::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  return SetAnchors(anchor, anchor).SetAnchoredPosition(position).SetSizeDelta(size);
}

Node& Node::Stretch(const Edges& margins) {
  return SetAnchors({0, 0}, {1, 1})
      .SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Vec2 Node::Size() const {
  // Without a span the parent's size doesn't matter, which spares the climb through the ancestors.
  if (m_AnchorMin == m_AnchorMax) return m_SizeDelta;
  return (m_AnchorMax - m_AnchorMin) * ParentRect().Size() + m_SizeDelta;
}

// Solves Size for the delta: in a parent 200 wide, a node anchored from 0 to 1 gets a delta of -50
// for a width of 150.
Node& Node::SetSize(Vec2 size) {
  return SetSizeDelta(size - (m_AnchorMax - m_AnchorMin) * ParentRect().Size());
}

// The inverse of OffsetMin and OffsetMax. Margins of 10 on the left and 20 on the right give
// offsets 10 and -20, so a delta of -30; with the pivot at 0.5 the anchored position is 10 - 15 =
// -5.
Node& Node::SetOffsets(Vec2 min, Vec2 max) {
  return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * m_Pivot);
}

Vec2 Node::AnchorPointIn(const Rect& parentRect) const {
  return parentRect.At(m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

Vec2 Node::LocalPosition() const { return AnchorPointIn(ParentRect()) + m_AnchoredPosition; }

Node& Node::SetLocalPosition(Vec2 position) {
  return SetAnchoredPosition(position - AnchorPointIn(ParentRect()));
}

// Needs a parent, so it is not for a top node.
Node& Node::SetWorldPosition(Vec2 position) { return SetLocalPosition(m_Parent->WorldToLocal(position)); }

Vec2 Node::LocalToWorld(Vec2 local) const {
  return LocalToCanvas().Point(local) / TheStage().UnitsPerWorldUnit();
}

Vec2 Node::WorldToLocal(Vec2 world) const {
  const std::optional<Affine> canvasToLocal = LocalToCanvas().Inverse();
  // With no inverse, as at a scale of zero, the answer is the pivot.
  return canvasToLocal ? canvasToLocal->Point(world * TheStage().UnitsPerWorldUnit()) : Vec2{};
}

bool Node::ContainsWorldPoint(Vec2 world) const {
  // The inverse is tested first because WorldToLocal would otherwise answer with the pivot, which
  // usually lies inside the rectangle.
  return LocalToCanvas().Inverse() && LocalRect().Contains(WorldToLocal(world));
}

Affine Node::LocalToCanvas() const {
  const Affine toParent = LocalToParentIn(ParentRect());
  // The node's own transform applies first, then those of its ancestors from the nearest up.
  return m_Parent ? m_Parent->LocalToCanvas() * toParent : toParent;
}

Rect Node::LocalRectIn(const Rect& parentRect) const {
  const Vec2 size = (m_AnchorMax - m_AnchorMin) * parentRect.Size() + m_SizeDelta;
  // The pivot is the origin of local space: a width of 100 with the pivot at 0.25 runs from -25 to
  // 75.
  const Vec2 min = -(size * m_Pivot);
  return {min, min + size};
}

Affine Node::LocalToParentIn(const Rect& parentRect) const {
  return Affine::From(AnchorPointIn(parentRect) + m_AnchoredPosition, m_Rotation, m_Scale);
}

}  // namespace sumweave
