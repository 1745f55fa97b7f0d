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
// How many sorting depths a stage shows at most, as a rule.
constexpr std::size_t kUsualDepths = 8;

const Mask* MaskOf(const Node& node) {
  for (const auto& component : node.Components()) {
    if (component->Confines()) return static_cast<const Mask*>(component.get());
  }
  return nullptr;
}

class Walker {
 public:
  std::vector<PlacedNode> Walk() {
    // As many as the last walk found, which is most likely what this one will.
    m_Nodes.reserve(s_LastCount);
    for (Node* top : {&TheStage().Root(), &TheStage().Overlay()}) Visit(*top, {.clip = m_Screen});
    s_LastCount = m_Nodes.size();
    if (std::ranges::is_sorted(m_Nodes, {}, &PlacedNode::depth)) return std::move(m_Nodes);

    // A stage has a handful of depths, each in runs of many nodes. So the nodes are counted by depth, and
    // then each moves once, straight to its place, keeping the nodes of one depth in their order.
    std::vector<Bucket> buckets;
    buckets.reserve(kUsualDepths);
    std::size_t at = 0;
    for (const PlacedNode& placed : m_Nodes) {
      if (buckets.empty() || buckets[at].depth != placed.depth) at = BucketOf(buckets, placed.depth);
      ++buckets[at].count;
    }
    std::size_t start = 0;
    for (Bucket& bucket : buckets) start += std::exchange(bucket.count, start);
    std::vector<PlacedNode> sorted(m_Nodes.size());
    for (PlacedNode& placed : m_Nodes) {
      if (buckets[at].depth != placed.depth) at = BucketOf(buckets, placed.depth);
      sorted[buckets[at].count++] = std::move(placed);
    }
    return sorted;
  }

 private:
  struct Bucket {
    int depth = 0;
    std::size_t count = 0;  // then where its next node goes
  };

  // Where the bucket of `depth` is among the buckets, in order of depth; made if there is none.
  static std::size_t BucketOf(std::vector<Bucket>& buckets, int depth) {
    auto found = std::ranges::lower_bound(buckets, depth, {}, &Bucket::depth);
    if (found == buckets.end() || found->depth != depth) found = buckets.insert(found, {depth});
    return static_cast<std::size_t>(found - buckets.begin());
  }

  void Visit(Node& node, const PlacedNode& parent) {
    PlacedNode placed = parent;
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
    m_Nodes.push_back(placed);
    if (node.ChildCount() == 0) return;

    if (const Mask* mask = MaskOf(node); mask && mask->IsEnabled()) {
      const Rect bounds = placed.toCanvas.Bounds(placed.rect);
      placed.clip = placed.clip.Intersection(bounds);
      if (mask->GetSprite()) placed.mask = SpriteMask{mask->GetSprite(), bounds};
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
      if (node.Child(i).IsActiveSelf()) Visit(node.Child(i), placed);
    }
  }

  const Rect m_Screen = Rect::Around({}, TheStage().CanvasSize());
  inline static std::size_t s_LastCount = 0;
  const std::uint64_t m_Frame = Engine::Get().FrameCount();
  std::vector<PlacedNode> m_Nodes;
};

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

std::vector<PlacedNode> WalkStage() { return Walker().Walk(); }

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
  for (const PlacedNode& placed : WalkStage()) {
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
