#include "engine/ui/stage_walk.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>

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
// it again allocates nothing. What it found under a node that has not changed since the last walk, and that
// inherits what it did then, it takes from that walk instead of working it out again: on a screen where a
// button pulses, most of the stage.
class Walker {
 public:
  // What the draw list made of a node, kept along with its placement while neither changes.
  struct Drawn {
    std::uint64_t walk = 0;  // the number of the walk that last worked the node out afresh
    std::uint64_t list = 0;  // and of the draw list that holds its commands,
    std::size_t first = 0;   // where they begin there
    std::size_t count = 0;
    bool isKept = false;  // whether they can be taken again while the node is unchanged
  };

  // Valid until the next walk.
  const std::vector<PlacedNode>& Walk() {
    m_Screen = Rect::Around({}, TheStage().CanvasSize());
    m_LastFrame = std::exchange(m_Frame, Engine::Get().FrameCount());
    ++m_Number;
    const bool isInPlace = WalkWhereItStands();
    if (!isInPlace) {
      m_Last.swap(m_Now);
      WalkAll(true);
    }
    if (m_IsChecking && m_ReusedCount > 0) Check();
    m_IsInPlace = isInPlace && !m_HasNewDepths;
    if (m_IsInPlace) return Sorted();
    m_IsInTreeOrder = std::ranges::is_sorted(m_Now.nodes, {}, &PlacedNode::depth);
    if (m_IsInTreeOrder) return m_Now.nodes;

    // A stage has a handful of depths, each in runs of many nodes. So the nodes are counted by depth, and
    // then each moves once, straight to its place, keeping the nodes of one depth in their order.
    m_Buckets.clear();
    std::size_t at = 0;
    for (const PlacedNode& placed : m_Now.nodes) {
      if (m_Buckets.empty() || m_Buckets[at].depth != placed.depth) at = BucketOf(placed.depth);
      ++m_Buckets[at].count;
    }
    std::size_t start = 0;
    for (Bucket& bucket : m_Buckets) start += std::exchange(bucket.count, start);
    m_Sorted.resize(m_Now.nodes.size());
    m_SortedFrom.resize(m_Now.nodes.size());
    m_SortedAt.resize(m_Now.nodes.size());
    for (std::size_t i = 0; i < m_Now.nodes.size(); ++i) {
      const PlacedNode& placed = m_Now.nodes[i];
      if (m_Buckets[at].depth != placed.depth) at = BucketOf(placed.depth);
      m_SortedFrom[m_Buckets[at].count] = i;
      m_SortedAt[i] = m_Buckets[at].count;
      m_Sorted[m_Buckets[at].count++] = placed;
    }
    return m_Sorted;
  }

  std::uint64_t Number() const { return m_Number; }
  // What the draw list made of the node at `index` in the last walk's order.
  Drawn& DrawnAt(std::size_t index) { return m_Now.drawn[m_IsInTreeOrder ? index : m_SortedFrom[index]]; }
  // Whether the last walk found every node where the one before had it, in the same order. Then only the
  // nodes that it worked out afresh can have changed, and AtInOrder of each of Changed says where it lies.
  bool IsInPlace() const { return m_IsInPlace; }
  std::span<const std::size_t> Changed() const { return m_Changed; }
  std::size_t AtInOrder(std::size_t changed) const { return m_IsInTreeOrder ? changed : m_SortedAt[changed]; }

  void SetChecking(bool isChecking) { m_IsChecking = isChecking; }

 private:
  static constexpr std::size_t kNotWalked = std::numeric_limits<std::size_t>::max();

  // The nodes in the tree's order, each with what it inherited and where its subtree ends.
  struct Walked {
    std::vector<PlacedNode> nodes;
    std::vector<PlacedNode> inherited;
    std::vector<std::size_t> ends;
    std::vector<Drawn> drawn;

    void clear() {
      nodes.clear();
      inherited.clear();
      ends.clear();
      drawn.clear();
    }
    void swap(Walked& other) {
      nodes.swap(other.nodes);
      inherited.swap(other.inherited);
      ends.swap(other.ends);
      drawn.swap(other.drawn);
    }
  };

  struct Bucket {
    int depth = 0;
    std::size_t count = 0;  // then where its next node goes
  };

  void WalkAll(bool reuses) {
    m_Now.clear();
    m_ReusedCount = 0;
    std::size_t last = reuses && !m_Last.nodes.empty() ? 0 : kNotWalked;
    for (Node* top : {&TheStage().Root(), &TheStage().Overlay()}) {
      const bool wasWalked = last < m_Last.nodes.size() && m_Last.nodes[last].node == top;
      Visit(*top, {.clip = m_Screen}, wasWalked ? last : kNotWalked);
      if (wasWalked) last = m_Last.ends[last];
    }
  }

  // Brings the last walk up to date where it stands, when every node that changed still has the children
  // found then: only what changed is written, and nothing else is copied. Where the tree has changed its
  // shape, it gives up, with some of the nodes brought up to date and the rest as they were, each still
  // found from what it inherited.
  bool WalkWhereItStands() {
    m_Changed.clear();
    m_HasNewDepths = false;
    std::size_t at = 0;
    for (Node* top : {&TheStage().Root(), &TheStage().Overlay()}) {
      if (at >= m_Now.nodes.size() || m_Now.nodes[at].node != top) return false;
      if (!Revisit(*top, {.clip = m_Screen}, at, Inherits::Unknown)) return false;
      at = m_Now.ends[at];
    }
    m_ReusedCount = m_Now.nodes.size() - m_Changed.size();
    return at == m_Now.nodes.size();
  }

  // What a node inherits, against what it did in the last walk: the same, something else, or not known yet.
  enum class Inherits { AsBefore, Anew, Unknown };

  // The node lies at `at` in the last walk. False where its children are not the ones found there.
  bool Revisit(Node& node, const PlacedNode& inherited, std::size_t at, Inherits inherits) {
    const bool isInheritedKept = inherits == Inherits::AsBefore;
    const bool isInherited =
        isInheritedKept || (inherits == Inherits::Unknown && m_Now.inherited[at] == inherited);
    if (node.TreeChangedInFrame() < m_LastFrame && isInherited) return true;
    // Only something below has changed: the node stands where it was, and each child inherits from it what
    // it did then. So the node is neither placed nor drawn again, which on a stage where one button pulses
    // spares every node above the button.
    if (node.ChangedInFrame() < m_LastFrame && isInherited) return RevisitChildren(node, at, nullptr);

    if (!isInheritedKept) m_Now.inherited[at] = inherited;
    const PlacedNode placed = Place(node, inherited);
    m_HasNewDepths |= placed.depth != m_Now.nodes[at].depth;
    m_Now.nodes[at] = placed;
    m_Now.drawn[at].walk = m_Number;
    m_Changed.push_back(at);
    const PlacedNode passed = PassedDown(node, placed);
    return RevisitChildren(node, at, &passed);
  }

  // The children of the node at `at`, given what it passes down now, or null where that is what each child
  // inherited in the last walk.
  bool RevisitChildren(Node& node, std::size_t at, const PlacedNode* passed) {
    std::size_t next = at + 1;
    const std::size_t end = m_Now.ends[at];
    // Each child found then inherited the same, so one comparison tells for all, whichever way.
    const bool isPassedKept = next < end && (!passed || m_Now.inherited[next] == *passed);
    const Inherits inherits = isPassedKept ? Inherits::AsBefore : Inherits::Anew;
    // A node that has not changed itself has the children that it had, in their order, and each that has
    // not changed below either is active as it was: found where it was, and kept as it was, without a look
    // at what the walk found there.
    const bool isPassedOver = isPassedKept && node.ChangedInFrame() < m_LastFrame;
    for (int i = 0; i < node.ChildCount(); ++i) {
      Node& child = node.Child(i);
      if (!child.IsActiveSelf()) continue;
      if (next >= end) return false;
      if (isPassedOver && child.TreeChangedInFrame() < m_LastFrame) {
        next = m_Now.ends[next];
        continue;
      }
      if (m_Now.nodes[next].node != &child) return false;
      if (!Revisit(child, passed ? *passed : m_Now.inherited[next], next, inherits)) return false;
      next = m_Now.ends[next];
    }
    return next == end;
  }

  // The walk in order of depth, which has not changed: only the nodes that changed are copied again.
  const std::vector<PlacedNode>& Sorted() {
    if (m_IsInTreeOrder) return m_Now.nodes;
    for (const std::size_t at : m_Changed) m_Sorted[m_SortedAt[at]] = m_Now.nodes[at];
    return m_Sorted;
  }

  // For tests: a walk that took from the last one must find what a fresh one does. It then stands as
  // the walk, with what it kept.
  void Check() {
    Walked reused;
    reused.swap(m_Now);
    WalkAll(false);
    if (reused.nodes != m_Now.nodes) LogError("The stage's walk kept a placement that has changed since");
    m_Now.swap(reused);
  }

  // Where the bucket of `depth` is among the buckets, in order of depth; made if there is none.
  std::size_t BucketOf(int depth) {
    auto found = std::ranges::lower_bound(m_Buckets, depth, {}, &Bucket::depth);
    if (found == m_Buckets.end() || found->depth != depth) found = m_Buckets.insert(found, {depth});
    return static_cast<std::size_t>(found - m_Buckets.begin());
  }

  // `last` is where the last walk found the node, if it did.
  void Visit(Node& node, const PlacedNode& inherited, std::size_t last) {
    if (last != kNotWalked && node.TreeChangedInFrame() < m_LastFrame &&
        m_Last.inherited[last] == inherited) {
      return Reuse(last);
    }
    const std::size_t at = m_Now.nodes.size();
    const PlacedNode& placed = m_Now.nodes.emplace_back(Place(node, inherited));
    m_Now.inherited.push_back(inherited);
    m_Now.ends.push_back(kNotWalked);
    m_Now.drawn.push_back({.walk = m_Number});
    if (node.ChildCount() > 0) VisitChildren(node, PassedDown(node, placed), last);
    m_Now.ends[at] = m_Now.nodes.size();
  }

  PlacedNode Place(Node& node, const PlacedNode& inherited) const {
    PlacedNode placed = inherited;
    placed.node = &node;
    placed.rect = node.LocalRectIn(inherited.rect);
    placed.toCanvas = inherited.toCanvas * node.LocalToParentIn(inherited.rect);
    placed.alpha *= node.Alpha();
    placed.takesTouches &= node.BlocksTouches();
    placed.isRescaling |= node.ScaledInFrame() == m_Frame;
    if (const std::optional<Sorting>& sorting = node.GetSorting()) {
      placed.depth = static_cast<int>(sorting->layer) * kOrdersPerLayer + sorting->order;
      placed.takesTouches &= sorting->takesTouches;
      placed.clip = m_Screen;
      placed.mask.reset();
    }
    return placed;
  }

  // What a node passes down to its children.
  static PlacedNode PassedDown(const Node& node, PlacedNode placed) {
    if (const Mask* mask = MaskOf(node); mask && mask->IsEnabled()) {
      const Rect bounds = placed.toCanvas.Bounds(placed.rect);
      placed.clip = placed.clip.Intersection(bounds);
      if (mask->GetSprite()) placed.mask = SpriteMask{mask->GetSprite(), bounds};
    }
    return placed;
  }

  // `placed` is what the node passes down.
  void VisitChildren(Node& node, const PlacedNode& placed, std::size_t last) {
    // The children that the last walk found, in the same order unless the tree has changed.
    std::size_t lastChild = last == kNotWalked ? kNotWalked : last + 1;
    const std::size_t lastEnd = last == kNotWalked ? 0 : m_Last.ends[last];
    for (int i = 0; i < node.ChildCount(); ++i) {
      Node& child = node.Child(i);
      if (!child.IsActiveSelf()) continue;
      const bool wasWalked = lastChild < lastEnd && m_Last.nodes[lastChild].node == &child;
      Visit(child, placed, wasWalked ? lastChild : kNotWalked);
      if (wasWalked) lastChild = m_Last.ends[lastChild];
    }
  }

  // Takes the subtree found at `last` in the last walk as it was.
  void Reuse(std::size_t last) {
    const std::size_t end = m_Last.ends[last];
    const std::size_t at = m_Now.nodes.size();
    m_Now.nodes.insert(m_Now.nodes.end(), m_Last.nodes.begin() + last, m_Last.nodes.begin() + end);
    m_Now.inherited.insert(m_Now.inherited.end(), m_Last.inherited.begin() + last,
                           m_Last.inherited.begin() + end);
    for (std::size_t i = last; i < end; ++i) m_Now.ends.push_back(m_Last.ends[i] - last + at);
    m_Now.drawn.insert(m_Now.drawn.end(), m_Last.drawn.begin() + last, m_Last.drawn.begin() + end);
    m_ReusedCount += end - last;
  }

  Rect m_Screen;
  std::uint64_t m_Frame = 0;
  std::uint64_t m_LastFrame = 0;
  std::uint64_t m_Number = 0;
  Walked m_Now;
  Walked m_Last;
  std::size_t m_ReusedCount = 0;
  bool m_IsChecking = false;
  bool m_IsInTreeOrder = true;
  bool m_HasNewDepths = false;
  bool m_IsInPlace = false;
  std::vector<std::size_t> m_Changed;  // where the nodes that a walk in place wrote lie
  std::vector<PlacedNode> m_Sorted;
  std::vector<std::size_t> m_SortedFrom;  // where each sorted node lies in the tree's order
  std::vector<std::size_t> m_SortedAt;    // and the other way round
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

void CheckStageWalks(bool isChecking) { PerLaunch<Walker>().SetChecking(isChecking); }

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

bool IsShown(const PlacedNode& placed) { return placed.alpha > 0 && !placed.clip.IsEmpty(); }

// Calls `draw` with each graphic of the node that draws, in their order.
template <typename Draw>
void ForEachGraphic(const PlacedNode& placed, Draw draw) {
  for (const auto& component : placed.node->Components()) {
    if (component->Draws() && component->IsActiveAndEnabled()) draw(static_cast<const Graphic&>(*component));
  }
}

// Fills draw lists for the frame, taking from the last list the commands of every node that the walk found
// unchanged since then, neither placed anew nor with a graphic whose look has changed: on a screen where one
// button pulses, nearly all of them. Those nodes and their graphics are not even looked at, which after a
// sleep, with the caches cold, is what asking them would cost most. While the tree keeps its shape and each
// node that changed draws as many commands as before, the list is changed where it stands, and what it costs
// goes with what changed rather than with the size of the stage.
class DrawListKeeper {
 public:
  DrawListEdits Build(DrawList& list) {
    const bool hasLast = IsLast(list);
    Walker& walker = m_Walker;
    const bool isNextWalk = walker.Number() == m_Walk;
    const std::vector<PlacedNode>& walk = walker.Walk();
    ++m_Filled;
    m_Edited.clear();
    const bool isInPlace = hasLast && isNextWalk && walker.IsInPlace() && Patch(list, walk, walker);
    if (!isInPlace) Fill(list, walk, walker);
    m_Walk = walker.Number();
    if (m_IsChecking && (isInPlace || m_KeptCount > 0)) Check(walk, list);
    m_Last = {&list, list.data(), list.size()};
    return {.list = m_Filled, .isInPlace = isInPlace, .edited = m_Edited};
  }

  void SetChecking(bool isChecking) { m_IsChecking = isChecking; }

 private:
  // Which list was filled last, to be told from any other.
  struct Filled {
    const DrawList* list = nullptr;
    const DrawCommand* data = nullptr;
    std::size_t size = 0;

    bool operator==(const Filled&) const = default;
  };

  // A run of commands of the last list.
  struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  // Commands drawn again, to go where the node's commands lie in the list.
  struct Redrawn {
    std::size_t into = 0;
    std::size_t from = 0;  // in m_Redrawn
    std::size_t count = 0;
  };

  // The list given is the one filled last, left as it was, so that what it holds can be taken again.
  bool IsLast(const DrawList& list) const {
    return m_Filled > 0 && m_Last == Filled{&list, list.data(), list.size()};
  }

  // Fills the list anew, in the order of the walk.
  void Fill(DrawList& list, const std::vector<PlacedNode>& walk, Walker& walker) {
    const bool hasLast = IsLast(list);
    ++m_Number;
    m_Next.clear();
    m_Unkept.clear();
    m_KeptCount = 0;
    for (std::size_t i = 0; i < walk.size(); ++i) {
      Walker::Drawn& drawn = walker.DrawnAt(i);
      if (hasLast && drawn.isKept && drawn.list == m_Number - 1 && drawn.walk <= m_Walk) {
        Take(drawn, list);
      } else if (IsShown(walk[i])) {
        TakeFrom(list);
        Draw(walk[i], drawn);
        if (!drawn.isKept && drawn.count > 0) m_Unkept.push_back(i);
      }
    }
    TakeFrom(list);
    list.swap(m_Next);
  }

  // Draws again the nodes that the walk worked out afresh, and those whose graphics move by themselves, and
  // puts what changed of their commands where those lay. False, with the list untouched, when one of them
  // now draws more or fewer commands, or starts or stops keeping its look.
  bool Patch(DrawList& list, const std::vector<PlacedNode>& walk, Walker& walker) {
    m_Redrawn.clear();
    m_Places.clear();
    const auto redraw = [&](std::size_t index) {
      const Walker::Drawn& drawn = walker.DrawnAt(index);
      const std::size_t count = drawn.list == m_Number ? drawn.count : 0;
      const std::size_t from = m_Redrawn.size();
      bool isKept = true;
      if (IsShown(walk[index])) {
        ForEachGraphic(walk[index], [&](const Graphic& graphic) {
          graphic.Draw(Painter(m_Redrawn, walk[index]));
          isKept &= graphic.KeepsLook();
        });
      }
      if (m_Redrawn.size() - from != count || (count > 0 && isKept != drawn.isKept)) return false;
      if (count > 0) m_Places.push_back({drawn.first, from, count});
      return true;
    };
    for (const std::size_t changed : walker.Changed()) {
      if (!redraw(walker.AtInOrder(changed))) return false;
    }
    for (const std::size_t unkept : m_Unkept) {
      if (walker.DrawnAt(unkept).walk != walker.Number() && !redraw(unkept)) return false;
    }
    for (const auto& [into, from, count] : m_Places) {
      for (std::size_t i = 0; i < count; ++i) {
        if (list[into + i] == m_Redrawn[from + i]) continue;
        list[into + i] = std::move(m_Redrawn[from + i]);
        m_Edited.push_back(into + i);
      }
    }
    std::ranges::sort(m_Edited);
    return true;
  }

  // Neighbours in the last list are mostly neighbours in this one, and are taken together.
  void Take(Walker::Drawn& drawn, const DrawList& last) {
    if (m_Taking.end != drawn.first) TakeFrom(last);
    if (m_Taking.begin == m_Taking.end) m_Taking = {drawn.first, drawn.first};
    drawn.list = m_Number;
    drawn.first = m_Next.size() + (m_Taking.end - m_Taking.begin);
    m_Taking.end += drawn.count;
  }

  // Adds the commands of the last list that are being taken.
  void TakeFrom(const DrawList& last) {
    if (m_Taking.begin == m_Taking.end) return;
    const auto begin = last.begin() + static_cast<std::ptrdiff_t>(m_Taking.begin);
    m_Next.insert(m_Next.end(), begin, begin + static_cast<std::ptrdiff_t>(m_Taking.end - m_Taking.begin));
    m_KeptCount += m_Taking.end - m_Taking.begin;
    m_Taking = {};
  }

  void Draw(const PlacedNode& placed, Walker::Drawn& drawn) {
    const std::size_t first = m_Next.size();
    bool isKept = true;
    ForEachGraphic(placed, [&](const Graphic& graphic) {
      graphic.Draw(Painter(m_Next, placed));
      isKept &= graphic.KeepsLook();
    });
    drawn.list = m_Number;
    drawn.first = first;
    drawn.count = m_Next.size() - first;
    drawn.isKept = isKept;
  }

  // For tests: a list that took from the last one must equal one drawn afresh.
  static void Check(const std::vector<PlacedNode>& walk, const DrawList& list) {
    DrawList fresh;
    for (const PlacedNode& placed : walk) {
      if (!IsShown(placed)) continue;
      ForEachGraphic(placed, [&](const Graphic& graphic) { graphic.Draw(Painter(fresh, placed)); });
    }
    if (fresh != list) LogError("The draw list kept commands of a node that has changed since");
  }

  // Older, so it lasts as long; found once rather than every frame.
  Walker& m_Walker = PerLaunch<Walker>();
  std::uint64_t m_Filled = 0;  // lists filled, each changed in place or filled anew
  std::uint64_t m_Number = 0;  // lists filled anew: the one that each node's commands lie in
  std::uint64_t m_Walk = 0;    // the number of the walk that the last list was drawn from
  Filled m_Last;
  Run m_Taking;
  DrawList m_Next;
  DrawList m_Redrawn;
  std::vector<Redrawn> m_Places;
  // Where the nodes whose graphics don't keep their look lie in the walk.
  std::vector<std::size_t> m_Unkept;
  std::vector<std::size_t> m_Edited;
  std::size_t m_KeptCount = 0;
  bool m_IsChecking = false;
};

}  // namespace

DrawListEdits BuildDrawList(DrawList& list) { return PerLaunch<DrawListKeeper>().Build(list); }

void CheckDrawLists(bool isChecking) { PerLaunch<DrawListKeeper>().SetChecking(isChecking); }

std::shared_ptr<const Snapshot> TakeSnapshot(const Node& root) {
  auto snapshot = std::make_shared<Snapshot>();
  for (const PlacedNode& placed : WalkInPlace()) {
    if (!IsShown(placed) || !IsWithin(placed.node, root)) continue;
    ForEachGraphic(placed, [&](const Graphic& graphic) { graphic.Draw(Painter(snapshot->list, placed)); });
  }
  // Whatever it showed is at rest in the picture.
  for (DrawCommand& command : snapshot->list) command.isResizing = false;
  return snapshot;
}

}  // namespace sumweave
