#include "engine/ui/stage_walk.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/stage.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/mask.h"

namespace sumweave {
namespace {

constexpr int kOrdersPerLayer = 1 << 16;

const Mask* MaskOf(const Node& node) {
  for (const auto& component : node.Components()) {
    if (component->Confines()) return static_cast<const Mask*>(component.get());
  }
  return nullptr;
}

// Walks the stage into buffers that it keeps for the launch, so that once a screen has been shown, walking
// it again allocates nothing.
class Walker {
 public:
  // Valid until the next walk.
  const std::vector<PlacedNode>& Walk() {
    m_Nodes.clear();
    m_Screen = Rect::Around({}, TheStage().CanvasSize());
    m_Frame = Engine::Get().FrameCount();
    for (Node* top : {&TheStage().Root(), &TheStage().Overlay()}) Visit(*top, {.clip = m_Screen});
    if (std::ranges::is_sorted(m_Nodes, {}, &PlacedNode::depth)) return m_Nodes;

    // A stage has a handful of depths, each in runs of many nodes. So the nodes are counted by depth, and
    // then each moves once, straight to its place, keeping the nodes of one depth in their order.
    m_Buckets.clear();
    std::size_t at = 0;
    for (const PlacedNode& placed : m_Nodes) {
      if (m_Buckets.empty() || m_Buckets[at].depth != placed.depth) at = BucketOf(placed.depth);
      ++m_Buckets[at].count;
    }
    std::size_t start = 0;
    for (Bucket& bucket : m_Buckets) start += std::exchange(bucket.count, start);
    m_Sorted.resize(m_Nodes.size());
    for (const PlacedNode& placed : m_Nodes) {
      if (m_Buckets[at].depth != placed.depth) at = BucketOf(placed.depth);
      m_Sorted[m_Buckets[at].count++] = placed;
    }
    return m_Sorted;
  }

 private:
  struct Bucket {
    int depth = 0;
    std::size_t count = 0;  // then where its next node goes
  };

  // Where the bucket of `depth` is among the buckets, in order of depth; made if there is none.
  std::size_t BucketOf(int depth) {
    auto found = std::ranges::lower_bound(m_Buckets, depth, {}, &Bucket::depth);
    if (found == m_Buckets.end() || found->depth != depth) found = m_Buckets.insert(found, {depth});
    return static_cast<std::size_t>(found - m_Buckets.begin());
  }

  void Visit(Node& node, const PlacedNode& parent) {
    PlacedNode& placed = m_Nodes.emplace_back(parent);
    placed.node = &node;
    placed.rect = node.LocalRectIn(parent.rect);
    placed.toCanvas = parent.toCanvas * node.LocalToParentIn(parent.rect);
    placed.alpha *= node.Alpha();
    placed.takesTouches &= node.BlocksTouches();
    placed.isRescaling |= node.ScaledInFrame() == m_Frame;
    if (const std::optional<Sorting>& sorting = node.GetSorting()) {
      placed.depth = static_cast<int>(sorting->layer) * kOrdersPerLayer + sorting->order;
      placed.takesTouches &= sorting->takesTouches;
      placed.clip = m_Screen;
      placed.mask.reset();
    }
    if (node.ChildCount() == 0) return;

    // What the children inherit; `placed` itself moves as the list grows.
    PlacedNode inherited = placed;
    if (const Mask* mask = MaskOf(node); mask && mask->IsEnabled()) {
      const Rect bounds = inherited.toCanvas.Bounds(inherited.rect);
      inherited.clip = inherited.clip.Intersection(bounds);
      if (mask->GetSprite()) inherited.mask = SpriteMask{mask->GetSprite(), bounds};
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
      if (node.Child(i).IsActiveSelf()) Visit(node.Child(i), inherited);
    }
  }

  Rect m_Screen;
  std::uint64_t m_Frame = 0;
  std::vector<PlacedNode> m_Nodes;
  std::vector<PlacedNode> m_Sorted;
  std::vector<Bucket> m_Buckets;
};

const std::vector<PlacedNode>& WalkInPlace() { return PerLaunch<Walker>().Walk(); }

bool IsHit(const PlacedNode& placed, Vec2 position) {
  const Node& node = *placed.node;
  if (!placed.takesTouches || node.Components().empty() || !placed.clip.Contains(position)) return false;
  const std::optional<Affine> toLocal = placed.toCanvas.Inverse();
  if (!toLocal) return false;

  const Vec2 local = toLocal->Point(position);
  if (const TouchArea* area = node.Get<TouchArea>()) {
    return placed.rect.Inset(Edges::All(-area->Margin())).Contains(local);
  }
  return placed.rect.Contains(local) && (node.Get<PressHandler>() || node.Get<DragHandler>() ||
                                         node.Get<HoverHandler>() || node.Get<WheelHandler>());
}

}  // namespace

std::vector<PlacedNode> WalkStage() { return WalkInPlace(); }

Node* HitTest(const std::vector<PlacedNode>& nodes, Vec2 position) {
  for (auto placed = nodes.rbegin(); placed != nodes.rend(); ++placed) {
    if (IsHit(*placed, position)) return Engine::Get().IsRunning(*placed->node) ? placed->node : nullptr;
  }
  return nullptr;
}

namespace {

bool IsWithin(const Node* node, const Node& root) {
  for (; node; node = node->Parent()) {
    if (node == &root) return true;
  }
  return false;
}

void Paint(DrawList& list, const Node* within) {
  list.clear();
  for (const PlacedNode& placed : WalkInPlace()) {
    if (placed.alpha <= 0 || placed.clip.IsEmpty()) continue;
    if (within && !IsWithin(placed.node, *within)) continue;
    for (const auto& component : placed.node->Components()) {
      if (!component->Draws() || !component->IsActiveAndEnabled()) continue;
      static_cast<const Graphic&>(*component).Draw(Painter(list, placed));
    }
  }
}

}  // namespace

void BuildDrawList(DrawList& list) { Paint(list, nullptr); }

std::shared_ptr<const Snapshot> TakeSnapshot(const Node& root) {
  auto snapshot = std::make_shared<Snapshot>();
  Paint(snapshot->list, &root);
  // Whatever it showed is at rest in the picture.
  for (DrawCommand& command : snapshot->list) command.isResizing = false;
  return snapshot;
}

}  // namespace sumweave
