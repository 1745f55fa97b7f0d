#include "engine/platform/render/backdrops.h"

#include <algorithm>
#include <array>

#include "engine/platform/render/damage.h"

namespace sumweave {
namespace {

// What lies under the turning rays of a reward popup, whose bounds sweep a square of about 540 pixels as
// they turn; or a pulsing button's area and a few smaller ones.
constexpr std::size_t kMostBackdropBytes = 1536 * 1024;
constexpr int kGrowthMargin = 8;
// How many times the area, with that margin, a backdrop may grow to take in as its area moves about.
constexpr std::int64_t kMostGrowth = 2;

std::size_t BytesOf(const PixelRect& area) { return static_cast<std::size_t>(area.Area()) * sizeof(Pixel); }

// The layers of the commands before the one at `top`, which come first, since the layers are in the list's
// order.
std::span<const Layer> LayersBelow(const PaintedList& painted, std::size_t top) {
  const auto end = std::ranges::lower_bound(painted.layerCommands, top);
  return painted.layers.first(static_cast<std::size_t>(end - painted.layerCommands.begin()));
}

// What of `outer` lies around `inner`, which lies within it.
std::array<PixelRect, 4> Around(const PixelRect& outer, const PixelRect& inner) {
  return {PixelRect{outer.left, outer.top, outer.right, inner.top},
          PixelRect{outer.left, inner.top, inner.left, inner.bottom},
          PixelRect{inner.right, inner.top, outer.right, inner.bottom},
          PixelRect{outer.left, inner.bottom, outer.right, outer.bottom}};
}

bool Contains(const PixelRect& outer, const PixelRect& inner) { return outer.Intersection(inner) == inner; }

// The largest part of `area` that one of the layers hides; empty where none does.
PixelRect LargestHidden(const PixelRect& area, std::span<const Layer> layers) {
  PixelRect largest;
  for (const Layer& layer : layers) {
    const PixelRect hidden = layer.opaque.Intersection(area);
    if (hidden.Area() > largest.Area()) largest = hidden;
  }
  return largest;
}

}  // namespace

std::span<const std::size_t> Backdrops::Plan(std::span<const PixelRect> damage, const PixelRect& frame,
                                             const PaintedList& commands) {
  m_Plans.clear();
  m_Reach.clear();
  std::vector<std::size_t>& needs = m_Needs;
  needs.clear();
  // One that the frame leaves alone, as a hopping tip's when only the clock ticks, waits for the next.
  for (Backdrop& backdrop : m_Kept) {
    const auto isMet = [&](const PixelRect& area) { return area.Overlaps(backdrop.area); };
    if (std::ranges::none_of(damage, isMet)) backdrop.role = Role::kAside;
  }
  for (const PixelRect& area : damage) {
    AreaPlan& plan = m_Plans.emplace_back(AreaPlan{area});
    const auto kept = std::ranges::find_if(m_Kept, [&](const Backdrop& backdrop) {
      return backdrop.role != Role::kStale && backdrop.area.Overlaps(area);
    });
    // Each backdrop has one part in a frame: painted over, or grown.
    if (kept != m_Kept.end() && Contains(kept->area, area)) {
      plan.top = kept->role == Role::kGrown ? std::nullopt : Top(*kept, commands);
      // Something beneath has changed, or what came above has stopped changing and could lie beneath: the
      // next frame makes a backdrop afresh if the area is still changing.
      if (plan.top && *plan.top < commands.list.size() && commands.IsSteady(*plan.top)) plan.top.reset();
      if (plan.top) {
        plan.kept = static_cast<std::size_t>(kept - m_Kept.begin());
        kept->role = Role::kUsed;
      } else if (kept->role != Role::kGrown) {
        kept->role = Role::kStale;
      }
    } else if (kept != m_Kept.end() ? kept->role == Role::kNone && IsGrowing(*kept, area) : IsStaying(area)) {
      // A little larger than needed, so that an area that grows frame after frame, as a pulse does, takes
      // some frames to outgrow it.
      const bool isGrown = kept != m_Kept.end();
      plan.made = area.Grown(kGrowthMargin).Intersection(frame);
      if (isGrown) plan.made = plan.made.Union(kept->area);
      const std::size_t others = ByteCountBesides(isGrown ? &*kept : nullptr);
      if (BytesOf(plan.made) + others > kMostBackdropBytes) plan.made = area;
      plan.isMade = BytesOf(plan.made) + others <= kMostBackdropBytes;
      if (plan.isMade && isGrown) {
        plan.kept = static_cast<std::size_t>(kept - m_Kept.begin());
        kept->role = Role::kGrown;
      }
      if (plan.isMade) m_Reach.push_back(plan.made);
    }
    needs.push_back(plan.top.value_or(0));
  }
  m_LastAreas.assign(damage.begin(), damage.end());
  return needs;
}

void Backdrops::Repaint(Compositor& frame, std::size_t index, const PaintedList& painted) {
  AreaPlan& plan = m_Plans[index];
  if (plan.isMade) Make(plan, painted);
  if (!plan.top) return frame.Repaint(plan.area, painted.layers);

  const Backdrop& kept = m_Kept[*plan.kept];
  const std::span<const Layer> above = painted.layers.subspan(LayersBelow(painted, *plan.top).size());
  // What an opaque layer above hides, as a pulsing button's face does, it paints whole.
  const PixelRect hidden = LargestHidden(plan.area, above);
  // Rays that turn over the backdrop are laid over it as it is copied, in one pass.
  const bool laysOver = Compositor::CanCopyUnder(plan.area, above);
  const std::span<const Layer> rest = laysOver ? above.subspan(1) : above;
  const auto copy = [&](const PixelRect& part) {
    if (laysOver) return frame.CopyUnder(kept.pixels, kept.area.Corner(), part, above[0]);
    frame.Copy(kept.pixels, kept.area.Corner(), part);
  };
  if (hidden.IsEmpty()) {
    copy(plan.area);
  } else {
    for (const PixelRect& part : Around(plan.area, hidden)) {
      if (!part.IsEmpty()) copy(part);
    }
  }
  frame.PaintOver(plan.area, rest);
}

void Backdrops::Make(AreaPlan& plan, const PaintedList& painted) {
  // The plan kept to the budget, and so does a backdrop made anew over a smaller area.
  const Backdrop* grown =
      plan.kept && Contains(plan.made, m_Kept[*plan.kept].area) ? &m_Kept[*plan.kept] : nullptr;
  std::optional<Backdrop> made = Make(plan.made, painted, grown);
  if (!made) return;

  made->role = Role::kUsed;
  if (plan.kept) {
    m_Kept[*plan.kept] = std::move(*made);
  } else {
    plan.kept = m_Kept.size();
    m_Kept.push_back(std::move(*made));
  }
  plan.top = Top(m_Kept[*plan.kept], painted);
}

void Backdrops::EndFrame() {
  std::erase_if(m_Kept, [](const Backdrop& backdrop) {
    return backdrop.role != Role::kUsed && backdrop.role != Role::kAside;
  });
  // Those set aside give way to those in use.
  if (ByteCount() > kMostBackdropBytes)
    std::erase_if(m_Kept, [](const Backdrop& backdrop) { return backdrop.role == Role::kAside; });
  for (Backdrop& backdrop : m_Kept) backdrop.role = Role::kNone;
  m_Plans.clear();
}

void Backdrops::Forget() {
  m_Kept = {};
  m_Plans = {};
  m_Needs = {};
  m_Reach = {};
  m_LastAreas = {};
}

std::optional<std::size_t> Backdrops::Top(const Backdrop& backdrop, const PaintedList& painted) {
  std::size_t matched = 0;
  for (std::size_t i = 0; i < painted.list.size(); ++i) {
    if (!painted.reaches[i].Overlaps(backdrop.area)) continue;
    if (matched == backdrop.beneath.size()) return i;
    if (!LooksSame(painted.list[i], backdrop.beneath[matched++])) return std::nullopt;
  }
  if (matched < backdrop.beneath.size()) return std::nullopt;
  return painted.list.size();
}

std::optional<Backdrops::Backdrop> Backdrops::Make(const PixelRect& area, const PaintedList& painted,
                                                   const Backdrop* grown) {
  // The steady commands that come first in the area, up to the first that moves.
  std::vector<std::size_t> beneath;
  std::optional<std::size_t> top;
  for (std::size_t i = 0; i < painted.list.size() && !top; ++i) {
    if (!painted.reaches[i].Overlaps(area)) continue;
    if (painted.IsSteady(i)) {
      beneath.push_back(i);
    } else {
      top = i;
    }
  }
  if (beneath.empty() || !top) return std::nullopt;
  // What the grown one holds is kept if it was painted by the same commands.
  if (grown) {
    std::size_t matched = 0;
    for (const std::size_t i : beneath) {
      if (!painted.reaches[i].Overlaps(grown->area)) continue;
      if (matched == grown->beneath.size() || !LooksSame(painted.list[i], grown->beneath[matched++])) {
        grown = nullptr;
        break;
      }
    }
    if (grown && matched < grown->beneath.size()) grown = nullptr;
  }

  Backdrop made{area, {}, Bitmap(area.Size())};
  Compositor compositor(made.pixels.View(), area.Corner());
  const std::span<const Layer> below = LayersBelow(painted, *top);
  if (grown) {
    compositor.Copy(grown->pixels, grown->area.Corner(), grown->area);
    for (const PixelRect& part : Around(area, grown->area)) {
      if (!part.IsEmpty()) compositor.Repaint(part, below);
    }
  } else {
    compositor.Repaint(area, below);
  }
  made.beneath.reserve(beneath.size());
  for (const std::size_t i : beneath) made.beneath.push_back(painted.list[i]);
  return made;
}

bool Backdrops::IsStaying(const PixelRect& area) const {
  // A pulse grows and shrinks about its middle, while what is carried about doesn't come back.
  constexpr int kSlack = 2;
  return std::ranges::any_of(m_LastAreas, [&](const PixelRect& last) {
    return Contains(last.Grown(kSlack), area) || Contains(area.Grown(kSlack), last);
  });
}

bool Backdrops::IsGrowing(const Backdrop& backdrop, const PixelRect& area) {
  if (Contains(area.Grown(2 * kGrowthMargin), backdrop.area)) return true;
  // What goes to and fro, as a hopping tip does, soon lies within one that takes in the whole of its way;
  // what moves on, as a dragged tile does, would have it grow without end.
  const PixelRect grown = area.Grown(kGrowthMargin);
  return backdrop.area.Overlaps(area) && grown.Union(backdrop.area).Area() <= kMostGrowth * grown.Area();
}

std::size_t Backdrops::ByteCount() const {
  std::size_t bytes = 0;
  for (const Backdrop& kept : m_Kept) bytes += kept.pixels.ByteCount();
  return bytes;
}

std::size_t Backdrops::ByteCountBesides(const Backdrop* backdrop) const {
  std::size_t bytes = 0;
  for (const Backdrop& kept : m_Kept) {
    if (&kept != backdrop && kept.role != Role::kAside) bytes += kept.pixels.ByteCount();
  }
  return bytes;
}

}  // namespace sumweave
